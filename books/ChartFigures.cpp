#include "ChartFigures.h"

#include "data/Opening.h"
#include "data/Values.h"

#include <optional>

namespace saldiro::books {
data::Money chartedExpense(data::Money total, data::Currency threshold)
{
    // Kopecks against ten-thousandths without multiplying the total, which may be any sum the
    // file holds: above when its kopecks exceed the threshold's whole kopecks, or equal them
    // and the threshold has a negative remainder below the kopeck.
    const qint64 thresholdKopecks = threshold.tenThousandths() / 100;
    const bool above = total.kopecks() > thresholdKopecks
                       || (total.kopecks() == thresholdKopecks && threshold.tenThousandths() % 100 < 0);
    return above ? data::Money() : total;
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
        expenses.append({rows.value("Bill").toString(), rows.money("Ras1"), rows.value("Code").toLongLong()});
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
