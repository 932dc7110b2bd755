#pragma once
// What the charts window draws: the expenses of a period per account, the threshold above
// which an account is charted as 0, and the month's item that the analytics window writes
// into the charts' period box.

#include "Period.h"

#include "data/Currency.h"
#include "data/Money.h"

#include <QList>
#include <QString>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

struct AccountExpense {
    QString label;     // "12 - Продукты"; an account without a name gives "12 - "
    data::Money sum;  // 0 when the amounts are all empty
    qint64 account = 0;
};
// The expenses of the registered accounts in `range`, one per account text, ordered by that
// text (so code 10 comes before code 2).
QList<AccountExpense> expensesByAccount(const data::Opening& db, const DateRange& range);

// Expenses above this are charted as 0 unless the user names another threshold.
inline constexpr data::Currency kDefaultChartThreshold = data::Currency::fromTenThousandths(100000000LL * 10000);

// What an account's total of a period puts in its chart: the total, or 0 when it lies above
// the threshold (an equal total is charted). The account keeps its place either way.
data::Money chartedExpense(data::Money total, data::Currency threshold);

// The month's item of the month list ("3 - Март"); empty when the list has no such month.
QString monthItem(const data::Opening& db, int month);

}  // namespace saldiro::books
