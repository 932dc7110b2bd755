#pragma once
// What the charts window draws: the expenses of a period per account, and the month's item
// that the analytics window writes into the charts' period box.

#include "Period.h"

#include <QList>
#include <QString>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

struct AccountExpense {
    QString label;     // "12 - Продукты"; an account without a name gives "12 - "
    double sum = 0.0;  // 0 when the amounts are all empty
};
// The expenses of the registered accounts in `range`, one per account text, ordered by that
// text (so code 10 comes before code 2).
QList<AccountExpense> expensesByAccount(const data::Opening& db, const DateRange& range);

// The month's item of the month list ("3 - Март"); empty when the list has no such month.
QString monthItem(const data::Opening& db, int month);

}  // namespace saldiro::books
