/*
 * Turns rows of the data file into the figures of the analytics window: four sums as text and
 * three MemoryTables built in memory. Each public function opens the data file, binds a date range
 * to a query and copies the results out, so what it returns no longer depends on the opening.
 * Ranges are half-open: the start day is included and the end day is not. Columns are filled by
 * name, so the names in a table's column list and those in its row code must stay the same.
 */
#include "Statistics.h"

#include "data/Opening.h"
#include "data/Values.h"

#include <array>
#include <map>
#include <optional>

namespace saldiro::analytics {
namespace {

// Expects a query that yields its sum as Ras1 and takes two placeholders, the start and the end of
// the range. Sum without GROUP BY gives one row even when nothing matches, with a null in it, and
// that null goes on to NumberText.
QString sumText(const data::Opening& db, const char* sql, const books::DateRange& range)
{
    data::Statement st = db.select(sql, {range.from, range.to});
    QVariant sum;
    if (st.next())
        sum = st.value("Ras1");
    return data::NumberText(sum);  // a null sum shows 0
}

// Adds to an amount that may not exist yet: nothing plus 50 gives 50, and 100 plus 50 gives 150. A
// month without any amount thus stays empty rather than becoming zero.
std::optional<data::Currency> add(std::optional<data::Currency> a, data::Currency b)
{
    return a ? *a + b : b;
}

// The month columns take their names from MonthNames, the same list addYearlyRow uses to address
// them. The account text has two columns, one on each side of the months.
QList<Column> yearlyColumns()
{
    QList<Column> columns{{QStringLiteral("Счет"), ColumnKind::Text, 20}};
    for (const QString& month : data::MonthNames())
        columns.append({month, ColumnKind::Currency});
    columns.append({QStringLiteral("Счета"), ColumnKind::Text, 20});
    columns.append({QStringLiteral("ИТОГО"), ColumnKind::Currency});
    return columns;
}

using MonthAmounts = std::array<std::optional<data::Currency>, 12>;

// Adds one row and works out its total from the months that have a value. With 100 in January, 50
// in March and nothing else, the other ten months stay blank and the total is 150. The total
// starts at zero, so it is filled even when all the months are empty.
void addYearlyRow(MemoryTable& table, const QString& text, const MonthAmounts& months)
{
    MemoryTable::Row row = table.newRow();
    row.setText(QStringLiteral("Счет"), text).setText(QStringLiteral("Счета"), text);
    data::Currency total;
    for (int m = 0; m < 12; ++m) {
        row.setCurrency(data::MonthNames()[m], months[m]);
        if (months[m])
            total = total + *months[m];
    }
    row.setCurrency(QStringLiteral("ИТОГО"), total);
    table.save(std::move(row));
}

}  // namespace

Totals monthAndYearTotals(const books::Period& period)
{
    data::Opening db;
    const books::DateRange month = books::monthRange(period);
    const books::DateRange year = books::yearRange(period.year);
    Totals totals;
    totals.expensesMonth = sumText(db, "SELECT Sum(F3) AS Ras1 FROM Bills WHERE F1 >= ? AND F1 < ?", month);
    totals.expensesYear = sumText(db, "SELECT Sum(F3) AS Ras1 FROM Bills WHERE F1 >= ? AND F1 < ?", year);
    totals.receiptsMonth = sumText(db, "SELECT Sum(F2) AS Ras1 FROM Bank WHERE F1 >= ? AND F1 < ?", month);
    totals.receiptsYear = sumText(db, "SELECT Sum(F2) AS Ras1 FROM Bank WHERE F1 >= ? AND F1 < ?", year);
    return totals;
}

// Accounts are gathered in a map first, because the query returns one row per account and month
// while the table needs one row per account. The inner join leaves out expenses whose account code
// is not in Bills_Dict, so the totals row can be lower than expensesYear, which is summed from
// Bills alone.
std::unique_ptr<MemoryTable> yearlyTable(int year)
{
    data::Opening db;
    auto table = std::make_unique<MemoryTable>(yearlyColumns());

    // Codes are kept whatever their range; the map orders them numerically (2 before 10).
    struct Account {
        QString text;
        MonthAmounts months;
    };
    std::map<qint64, Account> accounts;
    MonthAmounts monthTotals;

    // One statement for the twelve months, grouped by account and month.
    const books::DateRange range = books::yearRange(year);
    // The month is cut out of the date text: characters 6 and 7 of 2024-03-15 are 03, which
    // becomes 3 and goes to array index 2.
    data::Statement st = db.select(
        "SELECT Bills_Dict.F0 AS NCod, Bills_Dict.F1 AS Name, CAST(substr(Bills.F1, 6, 2) AS INTEGER) AS M, "
        "Sum(Bills.F3) AS Ras1 "
        "FROM Bills INNER JOIN Bills_Dict ON Bills.F2 = Bills_Dict.F0 "
        "WHERE Bills.F1 >= ? AND Bills.F1 < ? "
        "GROUP BY Bills_Dict.F0, Bills_Dict.F1, M",
        {range.from, range.to});
    while (st.next()) {
        const int month = st.value("M").toInt();
        // Keeps the array index below within 0 to 11; a date text without a valid month is left
        // out of both the account and the totals.
        if (month < 1 || month > 12)
            continue;
        Account& account = accounts[st.value("NCod").toLongLong()];
        account.text = data::CodeNameItem(st.value("NCod"), st.value("Name"));
        const QVariant sum = st.value("Ras1");
        // A null sum leaves the month blank and adds nothing to the totals, yet the account has
        // already entered the map and gets its row.
        if (sum.isNull()) {
            account.months[month - 1].reset();
            continue;
        }
        // The sum is made a currency amount before it is added, so the totals row adds up the same
        // amounts that the account rows hold.
        const data::Currency amount = data::Currency::fromDouble(sum.toDouble());
        account.months[month - 1] = amount;
        monthTotals[month - 1] = add(monthTotals[month - 1], amount);
    }

    for (const auto& [code, account] : accounts)
        addYearlyRow(*table, account.text, account.months);
    // Added after the loop so that it stands last; a year without expenses gives a table with this
    // row alone, its months blank and its total zero.
    addYearlyRow(*table, kTotalsRowText, monthTotals);
    return table;
}

std::unique_ptr<MemoryTable> receiptsDetails(const books::Period& period)
{
    data::Opening db;
    auto table = std::make_unique<MemoryTable>(QList<Column>{
        {QStringLiteral("Дата"), ColumnKind::Date},
        {QStringLiteral("Сумма"), ColumnKind::Currency},
        {QStringLiteral("Комментарий"), ColumnKind::Text, 100},
        {QStringLiteral("N_операции"), ColumnKind::Currency, 0, true},
    });
    const books::DateRange range = books::monthRange(period);
    // Only the date orders the rows; operations of the same day come in no promised order.
    data::Statement st =
        db.select("SELECT F1, F2, F3, F0 FROM Bank WHERE F1 >= ? AND F1 < ? ORDER BY F1 DESC", {range.from, range.to});
    while (st.next()) {
        MemoryTable::Row row = table->newRow();
        row.setDate(QStringLiteral("Дата"), data::StoredDate(st.value("F1")))
            .setCurrency(QStringLiteral("Сумма"), st.value("F2"))
            .setText(QStringLiteral("Комментарий"), st.value("F3"))
            .setCurrency(QStringLiteral("N_операции"), st.value("F0"));
        table->save(std::move(row));
    }
    return table;
}

std::unique_ptr<MemoryTable> expenseDetails(const books::Period& period, qint64 account)
{
    data::Opening db;
    auto table = std::make_unique<MemoryTable>(QList<Column>{
        {QStringLiteral("Дата"), ColumnKind::Date},
        {QStringLiteral("Сумма"), ColumnKind::Currency},
        {QStringLiteral("Комментарий"), ColumnKind::Text, 100},
        {QStringLiteral("Кошелек"), ColumnKind::Text, 100},
        {QStringLiteral("N_операции"), ColumnKind::Currency, 0, true},
        {QStringLiteral("Примечание"), ColumnKind::Text, 100},
    });
    const books::DateRange range = books::monthRange(period);
    // Both tables have columns F0 and F1, so the results are read through aliases. The values are
    // bound in the order of the placeholders: account, start, end.
    data::Statement st = db.select(
        "SELECT Bills.F0 AS F0A, Bills.F1 AS F1A, Bills.F3 AS F3A, Bills.F4 AS F4A, Bills.F5 AS F5A, "
        "Purse_Dict.F1 AS F1B "
        "FROM Bills INNER JOIN Purse_Dict ON Bills.F6 = Purse_Dict.F0 "
        "WHERE Bills.F2 = ? AND Bills.F1 >= ? AND Bills.F1 < ? "
        "ORDER BY Bills.F1 DESC",
        {account, range.from, range.to});
    while (st.next()) {
        MemoryTable::Row row = table->newRow();
        row.setDate(QStringLiteral("Дата"), data::StoredDate(st.value("F1A")))
            .setCurrency(QStringLiteral("Сумма"), st.value("F3A"))
            .setText(QStringLiteral("Комментарий"), st.value("F4A"))
            .setText(QStringLiteral("Кошелек"), st.value("F1B"))
            .setCurrency(QStringLiteral("N_операции"), st.value("F0A"))
            .setText(QStringLiteral("Примечание"), st.value("F5A"));
        table->save(std::move(row));
    }
    return table;
}

}  // namespace saldiro::analytics
