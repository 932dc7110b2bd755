#include "ChartFigures.h"

#include "data/Opening.h"
#include "data/Values.h"

#include <cmath>
#include <optional>

namespace saldiro::books {
namespace {

constexpr double kCurrencyRange = 1e14;

}  // namespace

double chartedExpense(double total, data::Currency threshold)
{
    // Compared as currency amounts, so that cents summed in floating point do not pass a
    // threshold they equal; totals beyond the currency's range compare as they are.
    const bool above = std::fabs(total) < kCurrencyRange
                           ? data::Currency::fromDouble(total).tenThousandths() > threshold.tenThousandths()
                           : total > threshold.toDouble();
    return above ? 0.0 : total;
}

QList<AccountExpense> expensesByAccount(const data::Opening& db, const DateRange& range)
{
    QList<AccountExpense> expenses;
    data::Statement rows = db.select(
        "SELECT Bills_Dict.F0 || ' - ' || COALESCE(Bills_Dict.F1, '') AS Bill, SUM(Bills.F3) AS Ras1, "
        "MIN(Bills_Dict.F0) AS Code "
        "FROM Bills INNER JOIN Bills_Dict ON Bills.F2 = Bills_Dict.F0 "
        "WHERE Bills.F1 >= ? AND Bills.F1 < ? "
        "GROUP BY Bill ORDER BY Bill",
        {range.from, range.to});
    while (rows.next()) {
        const QVariant sum = rows.value("Ras1");
        expenses.append({rows.value("Bill").toString(), sum.isNull() ? 0.0 : sum.toDouble(), rows.value("Code").toLongLong()});
    }
    return expenses;
}

QString monthItem(const data::Opening& db, int month)
{
    // The last row of the month, as a lookup of the month list reads it.
    data::Statement rows = db.select("SELECT F1 FROM Mon WHERE F0 = ?", {month});
    std::optional<QVariant> name;
    while (rows.next())
        name = rows.value(0);
    return name ? data::codeNameItem(month, *name) : QString();
}

}  // namespace saldiro::books
