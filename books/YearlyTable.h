#pragma once
// The yearly table: each account's expenses month by month, and the month totals over all
// accounts.

#include "data/Money.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

// January first; no value for a month without expenses (or whose expenses have no amount).
using MonthAmounts = std::array<std::optional<data::Money>, 12>;

struct AccountYear {
    qint64 code = 0;
    QString name;  // empty for an account without a name
    MonthAmounts months;
};

struct YearlyTable {
    QList<AccountYear> accounts;  // the registered accounts with expenses in the year, by code
    MonthAmounts monthTotals;     // over those accounts
};

YearlyTable yearlyTable(const data::Opening& db, int year);

// The sum of the months that have a value (0 when none has).
data::Money yearTotal(const MonthAmounts& months);

}  // namespace saldiro::books
