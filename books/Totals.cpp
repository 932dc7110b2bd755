#include "Totals.h"

#include "Sums.h"

#include "data/Values.h"

namespace saldiro::books {

Totals monthAndYearTotals(const data::Opening& db, const Period& period)
{
    const DateRange month = monthRange(period);
    const DateRange year = yearRange(period.year);
    // Sums of doubles carry noise below the cent; the window shows cents.
    const auto cents = [](double sum) { return data::roundAmount(sum); };
    return {cents(bankSum(db, month)), cents(bankSum(db, year)), cents(expenseSum(db, month)),
            cents(expenseSum(db, year))};
}

}  // namespace saldiro::books
