/*
 * Reads the rows behind one month's figures: the bank operations, and the expenses of one account,
 * latest date first. Both queries take the start of the range and leave out its end, so an
 * operation dated on the end belongs to the next period.
 */
#include "Details.h"

#include "data/Opening.h"
#include "data/Values.h"

namespace saldiro::books {
namespace {

QString textOf(const QVariant& stored)
{
    return stored.isNull() ? QString() : stored.toString();
}

std::optional<data::Money> amountOf(const QVariant& stored)
{
    // An empty amount stays distinct from 0 here, whereas bankRow and expenseRow count it as 0.
    if (stored.isNull() || !stored.isValid())
        return std::nullopt;
    return data::Money::fromStored(stored);
}

}  // namespace

QList<ReceiptRow> receiptsDetails(const data::Opening& db, const Period& period)
{
    QList<ReceiptRow> rows;
    const DateRange range = monthRange(period);
    // The sign of F2 is not tested, so withdrawals are listed along with receipts.
    data::Statement st =
        db.select("SELECT F1, F2, F3, F0 FROM Bank WHERE F1 >= ? AND F1 < ? ORDER BY F1 DESC", {range.from, range.to});
    while (st.next())
        rows.append({data::storedDate(st.value("F1")), amountOf(st.value("F2")), textOf(st.value("F3")),
                     st.value("F0").toLongLong()});
    return rows;
}

QList<ExpenseRow> expenseDetails(const data::Opening& db, const Period& period, qint64 account)
{
    QList<ExpenseRow> rows;
    const DateRange range = monthRange(period);
    // The inner join lists only expenses whose purse is in Purse_Dict. The aliases keep apart the
    // F0 and F1 that both tables have.
    data::Statement st = db.select(
        "SELECT Bills.F0 AS F0A, Bills.F1 AS F1A, Bills.F3 AS F3A, Bills.F4 AS F4A, Bills.F5 AS F5A, "
        "Purse_Dict.F1 AS F1B "
        "FROM Bills INNER JOIN Purse_Dict ON Bills.F6 = Purse_Dict.F0 "
        "WHERE Bills.F2 = ? AND Bills.F1 >= ? AND Bills.F1 < ? "
        "ORDER BY Bills.F1 DESC",
        {account, range.from, range.to});
    while (st.next())
        rows.append({data::storedDate(st.value("F1A")), amountOf(st.value("F3A")), textOf(st.value("F4A")),
                     textOf(st.value("F1B")), st.value("F0A").toLongLong(), textOf(st.value("F5A"))});
    return rows;
}

}  // namespace saldiro::books
