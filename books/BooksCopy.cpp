#include "BooksCopy.h"

#include "HistoryTables.h"

#include "data/Schema.h"
#include "data/Sqlite.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <string>
#include <vector>

namespace saldiro::books {
namespace {

using data::Connection;
using data::Money;
using data::Statement;

// The tables whose F0 is the rowid itself.
bool numbered(std::string_view table)
{
    for (std::string_view name : {"Bank", "Bills", "ImportRule", "History", "EntryOrder", "Schedule", "ScheduleRule",
                                  "ReceiptPart"})
        if (name == table)
            return true;
    return false;
}

// The tables that never give a number twice, even of a deleted row (the file's AUTOINCREMENT,
// the server's identity of F0): the history may still name a deleted row by it.
bool countsOnF0(std::string_view table)
{
    return numbered(table) && table != "ScheduleRule" && table != "ReceiptPart";
}

std::string name(std::string_view table)
{
    return std::string(table);
}

std::string columnList(const data::SchemaTable& table)
{
    std::string columns;
    for (int i = 0; i < table.columns; ++i)
        columns += (i ? ", F" : "F") + std::to_string(i);
    return columns;
}

// Excludes the login password's row: it locks the file it is in, the books go on without it.
std::string rowsOf(std::string_view table)
{
    return table == "Tech" ? " FROM Tech WHERE (F0 <> 'PW' OR F0 IS NULL)" : " FROM " + name(table);
}

qint64 scalar(const Connection& connection, const std::string& sql, std::initializer_list<QVariant> params = {})
{
    Statement st = connection.prepare(sql);
    st.bindAll(params);
    return st.next() ? st.value(0).toLongLong() : 0;
}

void run(const Connection& connection, const std::string& sql, const QVariantList& params)
{
    Statement st = connection.prepare(sql);
    for (int i = 0; i < params.size(); ++i)
        st.bind(i + 1, params.at(i));
    const data::EngineError e = st.execute();
    if (e.code != 0)
        throw data::FatalError{e.code, e.description};
}

// The rows of one table inserted many to a statement: one round trip to the server for each
// batch, not for each row.
class BatchInsert {
public:
    BatchInsert(const Connection& to, std::string head, int columns)
        : to_(to), head_(std::move(head)), columns_(columns), batch_(std::max(1, 400 / columns))
    {
    }

    void add(QVariantList row)
    {
        rows_.push_back(std::move(row));
        if (int(rows_.size()) == batch_)
            flush();
    }

    void flush()
    {
        if (rows_.empty())
            return;
        std::string one = "(";
        for (int i = 0; i < columns_; ++i)
            one += i ? ", ?" : "?";
        one += ")";
        std::string sql = head_ + " VALUES ";
        QVariantList params;
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            sql += (r ? ", " : "") + one;
            params += rows_[r];
        }
        run(to_, sql, params);
        rows_.clear();
    }

private:
    const Connection& to_;
    std::string head_;
    int columns_;
    int batch_;
    std::vector<QVariantList> rows_;
};

// Copies the rows `select` reads (rowid first, then the table's columns) into `table`.
void copyRows(Statement& select, const Connection& to, const data::SchemaTable& table)
{
    const bool withRowid = !numbered(table.name);
    const std::string head = "INSERT INTO " + name(table.name) + " (" + (withRowid ? "rowid, " : "") + columnList(table) + ")";
    BatchInsert insert(to, head, table.columns + (withRowid ? 1 : 0));
    while (select.next()) {
        QVariantList row;
        for (int i = withRowid ? 0 : 1; i <= table.columns; ++i)
            row << select.value(i);
        insert.add(std::move(row));
    }
    insert.flush();
}

void copyTable(const Connection& from, const Connection& to, const data::SchemaTable& table)
{
    if (table.name != "History_Rows") {
        Statement select = from.prepare("SELECT rowid, " + columnList(table) + rowsOf(table.name) + " ORDER BY rowid");
        copyRows(select, to, table);
        return;
    }
    // The row images keep each column as the engine keeps it (as text on the server): they are
    // read as the column they image, and so land on the other engine in its own form.
    std::string recorded;
    for (std::string_view known : kRecordedTables) {
        const RecordedTable imaged = recordedTable(known);
        std::string images = imageValues(from, imaged);
        for (int i = imaged.columns - (imaged.numbered ? 1 : 0); i < 6; ++i)
            images += images.empty() ? "F" + std::to_string(4 + i) : ", F" + std::to_string(4 + i);
        Statement select = from.prepare("SELECT rowid, F0, F1, F2, F3, " + images + " FROM History_Rows WHERE F1 = ? ORDER BY rowid");
        select.bind(1, QString::fromLatin1(known.data(), qsizetype(known.size())));
        copyRows(select, to, table);
        recorded += (recorded.empty() ? "'" : ", '") + name(known) + "'";
    }
    Statement rest = from.prepare("SELECT rowid, " + columnList(table) + " FROM History_Rows WHERE F1 IS NULL OR F1 NOT IN ("
                                  + recorded + ") ORDER BY rowid");
    copyRows(rest, to, table);
}

// The number the table gave last: on the file the AUTOINCREMENT's, on the server the
// identity's; 0 when it gave none.
qint64 lastNumber(const Connection& connection, std::string_view table)
{
    if (connection.kind() == data::EngineKind::Server) {
        const QString column = countsOnF0(table) ? QStringLiteral("f0") : QStringLiteral("rowid");
        return scalar(connection, "SELECT pg_sequence_last_value(CAST(pg_get_serial_sequence(?, ?) AS regclass))",
                      {QString::fromLatin1(table.data(), qsizetype(table.size())).toLower(), column});
    }
    if (!countsOnF0(table))
        return 0;
    return scalar(connection, "SELECT seq FROM sqlite_sequence WHERE name = ?",
                  {QString::fromLatin1(table.data(), qsizetype(table.size()))});
}

// The next row of the table gets a number after every number the source gave.
void carryNumbering(const Connection& from, const Connection& to, std::string_view table)
{
    const qint64 last = std::max(lastNumber(from, table), scalar(to, "SELECT coalesce(max(rowid), 0) FROM " + name(table)));
    if (last <= 0)
        return;
    const QString tableName = QString::fromLatin1(table.data(), qsizetype(table.size()));
    if (to.kind() == data::EngineKind::Server) {
        const QString column = countsOnF0(table) ? QStringLiteral("f0") : QStringLiteral("rowid");
        Statement st = to.prepare("SELECT setval(CAST(pg_get_serial_sequence(?, ?) AS regclass), ?)");
        st.bindAll({tableName.toLower(), column, last});
        st.next();
        return;
    }
    if (!countsOnF0(table))
        return;
    run(to, "DELETE FROM sqlite_sequence WHERE name = ?", {tableName});
    run(to, "INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)", {tableName, last});
}

Money sumOf(const Connection& connection, const char* sql)
{
    Money sum;
    Statement st = connection.prepare(sql);
    while (st.next())
        sum += st.money(0);
    return sum;
}

QString tableName(std::string_view table)
{
    return QString::fromLatin1(table.data(), qsizetype(table.size()));
}

}  // namespace

qint64 BooksTally::totalRows() const
{
    qint64 total = 0;
    for (qint64 count : rows)
        total += count;
    return total;
}

BooksTally tallyBooks(const Connection& connection)
{
    BooksTally tally;
    for (const data::SchemaTable& table : data::kSchemaTables)
        tally.rows.insert(tableName(table.name), scalar(connection, "SELECT count(*)" + rowsOf(table.name)));
    // Each amount as the kopecks it stands for, added exactly: a sum of doubles could come out
    // differently on two engines.
    tally.bankSum = sumOf(connection, "SELECT F2 FROM Bank");
    tally.expenseSum = sumOf(connection, "SELECT F3 FROM Bills");
    tally.remainder = tally.bankSum - tally.expenseSum;
    tally.storedRemainder = sumOf(connection, "SELECT F2 FROM Tech WHERE F0 = 'OSTATOK'");
    Statement purses = connection.prepare("SELECT F0, F1 FROM Purse");
    while (purses.next())
        tally.purses[purses.value(0).toLongLong()] += purses.money(1);
    return tally;
}

QString tallyDifference(const BooksTally& from, const BooksTally& to)
{
    QStringList differences;
    const auto differs = [&](const QString& what, const QString& was, const QString& is) {
        differences << QCoreApplication::translate("BooksCopy", "%1: %2 в книгах, %3 в копии").arg(what, was, is);
    };
    for (auto it = from.rows.cbegin(); it != from.rows.cend(); ++it)
        if (to.rows.value(it.key()) != it.value())
            differs(QCoreApplication::translate("BooksCopy", "строк в %1").arg(it.key()), QString::number(it.value()),
                    QString::number(to.rows.value(it.key())));
    if (from.bankSum != to.bankSum)
        differs(QCoreApplication::translate("BooksCopy", "сумма банка"), from.bankSum.groupedText(), to.bankSum.groupedText());
    if (from.expenseSum != to.expenseSum)
        differs(QCoreApplication::translate("BooksCopy", "сумма расходов"), from.expenseSum.groupedText(), to.expenseSum.groupedText());
    if (from.storedRemainder != to.storedRemainder)
        differs(QCoreApplication::translate("BooksCopy", "остаток"), from.storedRemainder.groupedText(), to.storedRemainder.groupedText());
    for (auto it = from.purses.cbegin(); it != from.purses.cend(); ++it)
        if (to.purses.value(it.key()) != it.value() || !to.purses.contains(it.key()))
            differs(QCoreApplication::translate("BooksCopy", "кошелёк %1").arg(it.key()), it.value().groupedText(),
                    to.purses.value(it.key()).groupedText());
    for (auto it = to.purses.cbegin(); it != to.purses.cend(); ++it)
        if (!from.purses.contains(it.key()))
            differs(QCoreApplication::translate("BooksCopy", "кошелёк %1").arg(it.key()), QStringLiteral("—"), it.value().groupedText());
    return differences.join(QStringLiteral("; "));
}

BooksCopied copyBooks(const Connection& from, const Connection& to)
{
    for (const data::SchemaTable& table : data::kSchemaTables)
        if (scalar(to, "SELECT count(*) FROM " + name(table.name)) != 0)
            return data::refused(CopyRefusal::NotEmpty,
                                 QCoreApplication::translate("BooksCopy", "в базе уже есть книги (таблица %1 не пуста)").arg(tableName(table.name)));
    const BooksTally source = tallyBooks(from);
    for (const data::SchemaTable& table : data::kSchemaTables) {
        copyTable(from, to, table);
        carryNumbering(from, to, table.name);
    }
    // Actions and operations nobody is named for (kept on a file, which one person keeps) become
    // the work of the server user who brings them in: on the server undo takes back one's own.
    if (const QString user = to.userName(); !user.isEmpty()) {
        run(to, "UPDATE History SET F4 = ? WHERE F4 = ''", {user});
        run(to, "UPDATE EntryOrder SET F3 = ? WHERE F3 = ''", {user});
    }
    const BooksTally copied = tallyBooks(to);
    if (copied != source)
        return data::refused(CopyRefusal::Differs,
                             QCoreApplication::translate("BooksCopy", "копия не сходится с книгами: %1").arg(tallyDifference(source, copied)));
    return copied;
}

void emptyBooks(const Connection& connection)
{
    // Prepared, so that an action's connection notes every table it empties.
    for (const data::SchemaTable& table : data::kSchemaTables)
        run(connection, "DELETE FROM " + name(table.name), {});
}

QString copiedText(const BooksTally& tally)
{
    return QCoreApplication::translate("BooksCopy", "%1 строк, остаток %2")
        .arg(QLocale().toString(tally.totalRows()), tally.remainder.groupedText());
}

}  // namespace saldiro::books
