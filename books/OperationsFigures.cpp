/*
 * Works out the window's figures from the stored data at each call and keeps nothing between
 * calls.
 */
#include "OperationsFigures.h"

#include "Purses.h"
#include "Remainder.h"
#include "Sums.h"


#include <QDate>

namespace saldiro::books {

data::Money bankFigure(data::Money remainder, data::Money purseTotal)
{
    return remainder - purseTotal;
}

data::Money bankFigure(const data::Opening& db)
{
    return bankFigure(remainder(db), purseTotal(db));
}

MonthStatistics monthStatistics(const data::Opening& db, const QDate& today)
{
    const Period month{today.month(), today.year()};
    const DateRange current = monthRange(month);
    // On 15 January 2025 this runs from 2024-12-01 to 2025-01-01, the day the current month's
    // range begins.
    const DateRange before = monthRange(previousMonth(month));
    return {bankSum(db, current), expenseSum(db, current), bankSum(db, before), expenseSum(db, before)};
}

}  // namespace saldiro::books
