#include "OperationsFigures.h"

#include "Purses.h"
#include "Remainder.h"
#include "Sums.h"

#include "data/Values.h"

#include <QDate>

namespace saldiro::books {

double bankFigure(double remainder, double purseTotal)
{
    return data::roundAmount(remainder - purseTotal);
}

double bankFigure(const data::Opening& db)
{
    return bankFigure(remainder(db), purseTotal(db));
}

MonthStatistics monthStatistics(const data::Opening& db, const QDate& today)
{
    const Period month{today.month(), today.year()};
    const DateRange current = monthRange(month);
    const DateRange before = monthRange(previousMonth(month));
    // Sums of doubles carry noise below the cent.
    return {data::roundAmount(bankSum(db, current)), data::roundAmount(expenseSum(db, current)),
            data::roundAmount(bankSum(db, before)), data::roundAmount(expenseSum(db, before))};
}

}  // namespace saldiro::books
