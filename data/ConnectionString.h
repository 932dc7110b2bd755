#pragma once
// A libpq connection string made from its fields and read back into them. Each value is
// quoted by libpq's keyword=value rules, so no value (a space, a quote, a backslash, an `=`)
// can end itself early and name another keyword.

#include <QList>
#include <QPair>
#include <QString>

namespace saldiro::data {

// One field of a connection string: libpq's keyword ("host") and its value.
using ConnectionField = QPair<QString, QString>;

// `value` as one libpq value: in single quotes, with `\` and `'` escaped by a backslash.
QString quotedConnectionValue(const QString& value);

// "keyword='value' ..." of the fields with a value; empty values are left out (libpq's
// defaults stand for them).
QString connectionString(const QList<ConnectionField>& fields);

// The fields the string sets, as libpq itself reads it (a keyword=value string or a URI), in
// libpq's order. `error` (when given) gets libpq's reason when the string is unreadable; the
// list is then empty.
QList<ConnectionField> connectionFields(const QString& conninfo, QString* error = nullptr);

}  // namespace saldiro::data
