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

// The conditions of one table's part: its date, amount and text columns.
std::string conditions(const JournalFilter& filter, const char* amount, std::initializer_list<const char*> texts,
                       std::vector<QVariant>& params)
{
    std::string where;
    auto add = [&](const std::string& condition, const QVariant& value) {
        where += (where.empty() ? " WHERE " : " AND ") + condition;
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
            any += (any.empty() ? "(" : " OR ") + std::string("Folded(") + column + ") LIKE ? ESCAPE '\\'";
            params.push_back(likePattern(filter.text));
        }
        where += (where.empty() ? " WHERE " : " AND ") + any + ")";
    }
    return where;
}

JournalQuery partsOf(const JournalFilter& filter, const std::string& bankColumns, const std::string& expenseColumns)
{
    JournalQuery query;
    const bool bank = filter.kind != JournalKind::Expense && !filter.account && !filter.purse;
    const bool expenses = filter.kind != JournalKind::Bank;
    if (bank)
        query.sql = "SELECT " + bankColumns + " FROM Bank" + conditions(filter, "F2", {"F3"}, query.params);
    if (expenses) {
        std::string where = conditions(filter, "F3", {"F4", "F5"}, query.params);
        auto add = [&](const char* condition, qint64 value) {
            where += (where.empty() ? " WHERE " : " AND ") + std::string(condition);
            query.params.emplace_back(value);
        };
        if (filter.account)
            add("F2 = ?", *filter.account);
        if (filter.purse)
            add("F6 = ?", *filter.purse);
        query.sql += std::string(query.sql.empty() ? "" : " UNION ALL ") + "SELECT " + expenseColumns + " FROM Bills" + where;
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
    JournalQuery query = partsOf(filter,
                                 "0 AS K, F0 AS N, F1 AS D, F2 AS A, NULL AS AC, NULL AS P, F3 AS NM, NULL AS NT, "
                                 "ifnull((SELECT o.F0 FROM EntryOrder AS o WHERE o.F1 = 1 AND o.F2 = Bank.F0), 0) AS E",
                                 "1 AS K, F0 AS N, F1 AS D, F3 AS A, F2 AS AC, F6 AS P, F4 AS NM, F5 AS NT, "
                                 "ifnull((SELECT o.F0 FROM EntryOrder AS o WHERE o.F1 = 2 AND o.F2 = Bills.F0), 0) AS E");
    if (query.sql.empty())
        return rows;
    // Ordered by date, the engine walks the date indexes and sorts only the rows of one day:
    // within a day by the order of entry, then (those without a place) by their numbers.
    const std::string direction = sort.descending ? " DESC" : "";
    query.sql += std::string(" ORDER BY ") + orderColumn(sort.column) + direction;
    if (sort.column != JournalColumn::Date)
        query.sql += ", D" + direction;
    query.sql += ", E" + direction + ", N" + direction + ", K LIMIT ? OFFSET ?";
    query.params.emplace_back(limit);
    query.params.emplace_back(offset);
    data::Statement st = prepared(db, query);
    while (st.next()) {
        rows.append({st.value(0).toLongLong() == 1, st.value(1).toLongLong(), data::storedDate(st.value(2)),
                     st.money(3), codeOf(st.value(4)), codeOf(st.value(5)),
                     textOf(st.value(6)), textOf(st.value(7))});
    }
    return rows;
}

JournalTotals journalTotals(const data::Opening& db, const JournalFilter& filter)
{
    JournalTotals totals;
    const JournalQuery query = partsOf(filter, "0 AS K, count(*), total(F2)", "1, count(*), total(F3)");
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

}  // namespace saldiro::books
