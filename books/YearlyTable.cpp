/*
 * Runs one grouped query over the year's bills and spreads its rows over twelve month slots per
 * account, adding each amount to the month totals in the same pass. A map keyed by code gathers
 * the rows of one account, which may arrive in any order. Its entries are then moved into the
 * list.
 */
#include "YearlyTable.h"

#include "Period.h"

#include "data/Opening.h"

#include <map>

namespace saldiro::books {

YearlyTable yearlyTable(const data::Opening& db, int year)
{
    // Codes are kept whatever their range; the map orders them numerically (2 before 10).
    std::map<qint64, AccountYear> accounts;
    YearlyTable table;

    // One statement for the twelve months, grouped by account and month.
    const DateRange range = yearRange(year);
    data::Statement st = db.select(
        "SELECT Bills_Dict.F0 AS NCod, Bills_Dict.F1 AS Name, CAST(substr(Bills.F1, 6, 2) AS INTEGER) AS M, "
        "Sum(Bills.F3) AS Ras1 "
        "FROM Bills INNER JOIN Bills_Dict ON Bills.F2 = Bills_Dict.F0 "
        "WHERE Bills.F1 >= ? AND Bills.F1 < ? "
        "GROUP BY Bills_Dict.F0, Bills_Dict.F1, M",
        {range.from, range.to});
    while (st.next()) {
        const int month = st.value("M").toInt();
        // A malformed stored date can give 0 or 13 here, and month - 1 must stay an index from 0
        // to 11.
        if (month < 1 || month > 12)
            continue;
        const qint64 code = st.value("NCod").toLongLong();
        AccountYear& account = accounts[code];
        account.code = code;
        const QVariant name = st.value("Name");
        account.name = name.isNull() ? QString() : name.toString();
        const QVariant sum = st.value("Ras1");
        // SQL gives a null sum when none of the group's bills has an amount; the account is still
        // listed, since its map entry already exists.
        if (sum.isNull()) {
            account.months[month - 1].reset();
            continue;
        }
        const data::Money amount = data::Money::fromStored(sum);
        account.months[month - 1] = amount;
        std::optional<data::Money>& total = table.monthTotals[month - 1];
        // The first amount replaces the missing value, so a month without amounts stays distinct
        // from a month that sums to 0.
        total = total ? *total + amount : amount;
    }
    for (auto& [code, account] : accounts)
        table.accounts.append(std::move(account));
    return table;
}

data::Money yearTotal(const MonthAmounts& months)
{
    data::Money total;
    for (const std::optional<data::Money>& month : months) {
        if (month)
            total += *month;
    }
    return total;
}

}  // namespace saldiro::books
