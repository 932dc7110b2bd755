#include "Journal.h"

#include "data/Opening.h"
#include "data/Values.h"

#include <QVariant>

#include <string>
#include <vector>

namespace saldiro::books {
namespace {

// One statement of both tables, with its parameters in order.
struct JournalQuery {
    std::string sql;
    std::vector<QVariant> params;
};

QString likePattern(const QString& text)
{
    QString escaped = text.toCaseFolded();
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// The conditions of one table's part: its date, amount and text columns, each after `prefix`.
std::string conditions(const JournalFilter& filter, const std::string& prefix, const char* amount,
                       std::initializer_list<const char*> texts, std::vector<QVariant>& params)
{
    std::string where;
    auto add = [&](const std::string& condition, const QVariant& value) {
        where += (where.empty() ? " WHERE " : " AND ") + prefix + condition;
        params.push_back(value);
    };
    if (filter.from.isValid())
        add("F1 >= ?", filter.from.toString(Qt::ISODate));
    if (filter.to.isValid())
        add("F1 <= ?", filter.to.toString(Qt::ISODate));
    if (filter.amountFrom)
        add(std::string(amount) + " >= ?", filter.amountFrom->stored());
    if (filter.amountTo)
        add(std::string(amount) + " <= ?", filter.amountTo->stored());
    if (!filter.text.isEmpty()) {
        std::string any;
        for (const char* column : texts) {
            any += (any.empty() ? "(" : " OR ") + std::string("Folded(") + prefix + column + ") LIKE ? ESCAPE '\\'";
            params.push_back(likePattern(filter.text));
        }
        where += (where.empty() ? " WHERE " : " AND ") + any + ")";
    }
    return where;
}

// The expenses' conditions: those of every table, the account, the purse and the tag.
std::string expenseConditions(const JournalFilter& filter, const std::string& prefix, std::vector<QVariant>& params)
{
    std::string where = conditions(filter, prefix, "F3", {"F4", "F5"}, params);
    auto add = [&](const std::string& condition) { where += (where.empty() ? " WHERE " : " AND ") + condition; };
    if (filter.account) {
        add(prefix + "F2 = ?");
        params.emplace_back(*filter.account);
    }
    if (filter.purse) {
        add(prefix + "F6 = ?");
        params.emplace_back(*filter.purse);
    }
    if (!filter.tag.isEmpty()) {
        add("(HasTag(" + prefix + "F4, ?) = 1 OR HasTag(" + prefix + "F5, ?) = 1)");
        params.emplace_back(filter.tag);
        params.emplace_back(filter.tag);
    }
    return where;
}

// Who entered the operation `row` ("Bank.F0") of `table` (1 Bank, 2 Bills): one look-up in
// EntryOrder's index; empty for one without a place.
std::string whoOf(int table, const std::string& row)
{
    return "coalesce((SELECT o.F3 FROM EntryOrder AS o WHERE o.F1 = " + std::to_string(table) + " AND o.F2 = " + row
           + "), '')";
}

void addWho(const JournalFilter& filter, int table, const std::string& row, std::string& where, std::vector<QVariant>& params)
{
    if (!filter.who)
        return;
    where += (where.empty() ? " WHERE " : " AND ") + whoOf(table, row) + " = ?";
    params.emplace_back(*filter.who);
}

// What the journal shows of the expenses: `plainColumns` of each expense, or, with
// `receiptColumns`, the plain expenses and one row per receipt of the parts the filter keeps
// (over the derived table G: R the receipt, D, A the sum, AC and P the account and purse when
// all its parts share them, C the parts).
JournalQuery partsOf(const JournalFilter& filter, const std::string& bankColumns, const std::string& plainColumns,
                     const std::string& receiptColumns = {})
{
    JournalQuery query;
    const bool bank = filter.kind != JournalKind::Expense && !filter.account && !filter.purse && filter.tag.isEmpty();
    const bool expenses = filter.kind != JournalKind::Bank;
    if (bank) {
        std::string where = conditions(filter, {}, "F2", {"F3"}, query.params);
        addWho(filter, 1, "Bank.F0", where, query.params);
        query.sql = "SELECT " + bankColumns + " FROM Bank" + where;
    }
    if (!expenses)
        return query;
    std::string where = expenseConditions(filter, {}, query.params);
    addWho(filter, 2, "Bills.F0", where, query.params);
    if (!receiptColumns.empty())
        where += (where.empty() ? " WHERE " : " AND ") + std::string("NOT EXISTS (SELECT 1 FROM ReceiptPart AS r WHERE r.F0 = Bills.F0)");
    query.sql += std::string(query.sql.empty() ? "" : " UNION ALL ") + "SELECT " + plainColumns + " FROM Bills" + where;
    if (!receiptColumns.empty()) {
        // The parts are read from ReceiptPart outwards (CROSS JOIN keeps the engine from
        // walking every expense instead): a file with few receipts pays nothing for them.
        std::string parts = expenseConditions(filter, "b.", query.params);
        addWho(filter, 2, "b.F0", parts, query.params);
        parts += (parts.empty() ? " WHERE " : " AND ") + std::string("b.F0 = r.F0");
        query.sql += " UNION ALL SELECT " + receiptColumns +
                     " FROM (SELECT r.F1 AS R, min(b.F1) AS D, coalesce(sum(b.F3), 0) AS A, "
                     "CASE WHEN min(b.F2) = max(b.F2) THEN min(b.F2) END AS AC, "
                     "CASE WHEN min(b.F6) = max(b.F6) THEN min(b.F6) END AS P, count(*) AS C "
                     "FROM ReceiptPart AS r CROSS JOIN Bills AS b" + parts + " GROUP BY r.F1) AS G";
    }
    return query;
}

const char* orderColumn(JournalColumn column)
{
    switch (column) {
    case JournalColumn::Date: return "D";
    case JournalColumn::Kind: return "K";
    case JournalColumn::Amount: return "A";
    case JournalColumn::Account: return "AC";
    case JournalColumn::Purse: return "P";
    case JournalColumn::Name: return "NM";
    case JournalColumn::Note: return "NT";
    case JournalColumn::Number: return "N";
    case JournalColumn::Who: return "W";
    }
    return "D";
}

data::Statement prepared(const data::Opening& db, const JournalQuery& query)
{
    data::Statement st = db.select(query.sql);
    int index = 1;
    for (const QVariant& param : query.params)
        st.bind(index++, param);
    return st;
}

QString textOf(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

std::optional<qint64> codeOf(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong();
}

}  // namespace

QList<JournalRow> journalRows(const data::Opening& db, const JournalFilter& filter, const JournalSort& sort,
                              qint64 offset, int limit)
{
    QList<JournalRow> rows;
    // E, the place of entry, is one look-up in EntryOrder's index per row read; 0 for an
    // operation entered before the file kept the order (older than every one that has a place).
    // A receipt is one row: its number, the first part's name and place of entry.
    JournalQuery query = partsOf(filter,
                                 "0 AS K, F0 AS N, F1 AS D, F2 AS A, NULL AS AC, NULL AS P, F3 AS NM, NULL AS NT, "
                                 "coalesce((SELECT o.F0 FROM EntryOrder AS o WHERE o.F1 = 1 AND o.F2 = Bank.F0), 0) AS E, 0 AS C, "
                                     + whoOf(1, "Bank.F0") + " AS W",
                                 "1 AS K, F0 AS N, F1 AS D, F3 AS A, F2 AS AC, F6 AS P, F4 AS NM, F5 AS NT, "
                                 "coalesce((SELECT o.F0 FROM EntryOrder AS o WHERE o.F1 = 2 AND o.F2 = Bills.F0), 0) AS E, 0 AS C, "
                                     + whoOf(2, "Bills.F0") + " AS W",
                                 "2 AS K, R AS N, D, A, AC, P, (SELECT x.F4 FROM Bills AS x WHERE x.F0 = G.R) AS NM, NULL AS NT, "
                                 "coalesce((SELECT o.F0 FROM EntryOrder AS o WHERE o.F1 = 2 AND o.F2 = G.R), 0) AS E, C, "
                                     + whoOf(2, "G.R") + " AS W");
    if (query.sql.empty())
        return rows;
    // Ordered by date, the engine walks the date indexes and sorts only the rows of one day:
    // within a day by the order of entry, then (those without a place) by their numbers.
    // A missing value (the account of a bank operation, a note, a date) sorts below every value
    // on both engines.
    const data::Connection& connection = db.connection();
    const std::string direction = sort.descending ? " DESC" : "";
    query.sql += " ORDER BY " + connection.orderTerm(orderColumn(sort.column), sort.descending);
    if (sort.column != JournalColumn::Date)
        query.sql += ", " + connection.orderTerm("D", sort.descending);
    query.sql += ", E" + direction + ", N" + direction + ", K LIMIT ? OFFSET ?";
    query.params.emplace_back(limit);
    query.params.emplace_back(offset);
    data::Statement st = prepared(db, query);
    while (st.next()) {
        rows.append({st.value(0).toLongLong() != 0, st.value(1).toLongLong(), data::storedDate(st.value(2)),
                     st.money(3), codeOf(st.value(4)),
                     codeOf(st.value(5)), textOf(st.value(6)), textOf(st.value(7)), static_cast<int>(st.value(9).toLongLong()),
                     textOf(st.value(10))});
    }
    return rows;
}

JournalTotals journalTotals(const data::Opening& db, const JournalFilter& filter)
{
    JournalTotals totals;
    const JournalQuery query = partsOf(filter, "0 AS K, count(*), coalesce(sum(F2), 0)", "1, count(*), coalesce(sum(F3), 0)");
    if (query.sql.empty())
        return totals;
    data::Statement st = prepared(db, query);
    while (st.next()) {
        if (st.value(0).toLongLong() == 1) {
            totals.expenseCount = st.value(1).toLongLong();
            totals.expenseSum = st.money(2);
        } else {
            totals.bankCount = st.value(1).toLongLong();
            totals.bankSum = st.money(2);
        }
    }
    return totals;
}

QStringList journalPeople(const data::Opening& db)
{
    QStringList people;
    data::Statement st = db.select("SELECT DISTINCT F3 FROM EntryOrder ORDER BY F3");
    while (st.next())
        people << textOf(st.value(0));
    return people;
}

}  // namespace saldiro::books
