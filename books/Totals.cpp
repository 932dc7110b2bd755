/*
 * Turns the period into a month range and a year range and takes both sums over each.
 */
#include "Totals.h"

#include "Sums.h"


namespace saldiro::books {

Totals monthAndYearTotals(const data::Opening& db, const Period& period)
{
    const DateRange month = monthRange(period);
    const DateRange year = yearRange(period.year);
    return {bankSum(db, month), bankSum(db, year), expenseSum(db, month), expenseSum(db, year)};
}

}  // namespace saldiro::books
