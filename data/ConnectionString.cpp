/*
 * Values are quoted and joined by hand on the way out, while reading back is left to
 * PQconninfoParse, whose result is copied into Qt strings. Fields come back in libpq's order,
 * without those that were empty.
 */
#include "ConnectionString.h"

#include <QStringList>

#include <libpq-fe.h>

#include <memory>

namespace saldiro::data {
namespace {

struct OptionsDeleter {
    void operator()(PQconninfoOption* o) const { PQconninfoFree(o); }
};

}  // namespace

QString quotedConnectionValue(const QString& value)
{
    QString quoted;
    quoted.reserve(value.size() + 2);
    quoted += QLatin1Char('\'');
    for (const QChar c : value) {
        // With the escapes, a'b becomes 'a\'b'.
        if (c == u'\\' || c == u'\'')
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('\'');
    return quoted;
}

QString connectionString(const QList<ConnectionField>& fields)
{
    QStringList parts;
    for (const ConnectionField& field : fields)
        if (!field.second.isEmpty())
            parts << field.first + QLatin1Char('=') + quotedConnectionValue(field.second);
    return parts.join(QLatin1Char(' '));
}

QList<ConnectionField> connectionFields(const QString& conninfo, QString* error)
{
    char* message = nullptr;
    const std::unique_ptr<PQconninfoOption, OptionsDeleter> options(
        PQconninfoParse(conninfo.toUtf8().constData(), &message));
    if (!options) {
        // libpq leaves the message null only when memory ran out; otherwise the caller owns it and
        // frees it with PQfreemem.
        if (error)
            *error = message ? QString::fromUtf8(message).trimmed() : QStringLiteral("out of memory");
        PQfreemem(message);
        return {};
    }
    QList<ConnectionField> fields;
    // A null keyword ends the array; options the string does not set have a null val.
    for (const PQconninfoOption* o = options.get(); o->keyword; ++o)
        if (o->val)
            fields.append({QString::fromUtf8(o->keyword), QString::fromUtf8(o->val)});
    return fields;
}

}  // namespace saldiro::data
