#pragma once
// The money figures of the operations window: what lies in the bank, and the month
// statistics of the current and the previous month.

#include "Period.h"

#include "data/Money.h"

class QDate;

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

// "В банке": the remainder less the money in the purses.
data::Money bankFigure(data::Money remainder, data::Money purseTotal);
data::Money bankFigure(const data::Opening& db);  // of the stored remainder and purse balances

// What the bank received and what was spent in the month of `today` and in the month before
// it.
struct MonthStatistics {
    data::Money bankOfMonth;
    data::Money expensesOfMonth;
    data::Money bankOfPrevious;
    data::Money expensesOfPrevious;
};
MonthStatistics monthStatistics(const data::Opening& db, const QDate& today);

}  // namespace saldiro::books
