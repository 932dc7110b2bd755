#pragma once
// Reading one value through an opening, for the functions of books/ (not for the windows).

#include "data/Money.h"
#include "data/Opening.h"

#include <QVariant>

#include <initializer_list>
#include <optional>
#include <string_view>

namespace saldiro::books {

// The first column of the last row the query gives; nullopt when it gives none, a null
// QVariant when that column is null (the data file's lookup reads the same way).
inline std::optional<QVariant> lastValue(const data::Opening& db, std::string_view sql,
                                         std::initializer_list<QVariant> params = {})
{
    data::Statement rows = db.select(sql, params);
    std::optional<QVariant> value;
    while (rows.next())
        value = rows.value(0);
    return value;
}

// An amount read as nothing (no row, null) counts as 0.
inline data::Money amountOrZero(const std::optional<QVariant>& value)
{
    return value ? data::Money::fromStored(*value) : data::Money();
}

inline QString textOrEmpty(const std::optional<QVariant>& value)
{
    return value && !value->isNull() ? value->toString() : QString();
}

}  // namespace saldiro::books
