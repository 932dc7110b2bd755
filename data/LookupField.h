#pragma once

#include <QVariant>

#include <optional>
#include <string_view>

namespace saldiro::data {

// The value of `column` in the last row of `table` whose F0 equals `key`.
// std::nullopt: no row matches ("no value"); a null QVariant: the column of that row is null.
// Table and column must be names of the schema; anything else is a fatal error.
// Opens its own (nested) opening of the data file.
std::optional<QVariant> LookupField(std::string_view table, std::string_view column, const QVariant& key);

}  // namespace saldiro::data
