#pragma once
// The money figures of the operations window: what lies in the bank, and the month
// statistics of the current and the previous month.

#include "Period.h"

class QDate;

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

// "В банке": the remainder less the money in the purses, rounded to the cent.
double bankFigure(double remainder, double purseTotal);
double bankFigure(const data::Opening& db);  // of the stored remainder and purse balances

// What the bank received and what was spent in the month of `today` and in the month before
// it, each rounded to the cent.
struct MonthStatistics {
    double bankOfMonth = 0.0;
    double expensesOfMonth = 0.0;
    double bankOfPrevious = 0.0;
    double expensesOfPrevious = 0.0;
};
MonthStatistics monthStatistics(const data::Opening& db, const QDate& today);

}  // namespace saldiro::books
