#include "Recording.h"

#include "HistoryTables.h"
#include "Rows.h"

#include "data/Clock.h"

#include <QDateTime>

#include <string>

namespace saldiro::books {
namespace {

// The undo list keeps this many actions; older ones stay only for the recycle bin.
constexpr int kKeptEntries = 500;
// The recycle bin keeps deleted operations this many days.
constexpr int kBinDays = 90;

constexpr int kDescriptionLimit = 255;  // History.F1

QString stampOf(const QDate& date)
{
    return date.toString(Qt::ISODate) + QLatin1Char(' ') + QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

qint64 lastInsertedRow(const data::Opening& db)
{
    return db.connection().lastInsertedRow();
}

// The entry of this transaction is kept by the opening, and goes with the action (committed
// or not); the first recording names it.
void prepareOpenEntry(const data::Opening& db, const QString& description)
{
    data::ActionEntry& entry = db.actionEntry();
    if (!entry.named) {
        entry.named = true;
        entry.description = description.left(kDescriptionLimit);
    }
}

// A new action after an undo: what was undone can no longer be redone. With several people
// (the server) only one's own undone actions: the others keep theirs.
void dropRedoList(const data::Opening& db)
{
    const QString who = db.connection().userName();
    if (who.isEmpty()) {
        db.run("DELETE FROM History_Rows WHERE F0 IN (SELECT F0 FROM History WHERE F3 = 1)");
        db.run("DELETE FROM History WHERE F3 = 1");
        return;
    }
    db.run("DELETE FROM History_Rows WHERE F0 IN (SELECT F0 FROM History WHERE F3 = 1 AND F4 = ?)", {who});
    db.run("DELETE FROM History WHERE F3 = 1 AND F4 = ?", {who});
}

void trimHistory(const data::Opening& db)
{
    const std::optional<QVariant> beyond =
        lastValue(db, "SELECT F0 FROM History WHERE F3 = 0 ORDER BY F0 DESC LIMIT 1 OFFSET ?", {kKeptEntries});
    if (beyond) {
        // Out of the undo list; the operations it deleted stay for the recycle bin.
        db.run("DELETE FROM History_Rows WHERE F0 IN (SELECT F0 FROM History WHERE F3 = 0 AND F0 <= ?) AND F3 <> 3",
               {*beyond});
        db.run("UPDATE History SET F3 = 2 WHERE F3 = 0 AND F0 <= ?", {*beyond});
    }
    const QString cutoff = data::today().addDays(-kBinDays).toString(Qt::ISODate);
    db.run("DELETE FROM History_Rows WHERE F0 IN (SELECT F0 FROM History WHERE F3 = 2 AND F2 < ?)", {cutoff});
    db.run("DELETE FROM History WHERE F3 = 2 AND (F2 < ? OR NOT EXISTS "
           "(SELECT 1 FROM History_Rows WHERE History_Rows.F0 = History.F0))",
           {cutoff});
}

std::string quoted(std::string_view table)
{
    return "'" + std::string(table) + "'";
}

void bindFrom(data::Statement& st, int& index, std::initializer_list<QVariant> values)
{
    for (const QVariant& value : values)
        st.bind(index++, value);
}

std::string placeholders(std::size_t count)
{
    std::string marks;
    for (std::size_t i = 0; i < count; ++i)
        marks += i == 0 ? "?" : ", ?";
    return marks;
}

// An empty condition picks every row.
std::string_view everyRowOr(std::string_view where)
{
    return where.empty() ? std::string_view("1 = 1") : where;
}

}  // namespace

Recording::Recording(const data::Opening& db, const QString& description) : db_(db)
{
    prepareOpenEntry(db, description);
}

qint64 Recording::entry() const
{
    data::ActionEntry& open = db_.actionEntry();
    if (open.number != 0)
        return open.number;
    // The first row this action changes opens its entry.
    dropRedoList(db_);
    db_.run("INSERT INTO History (F1, F2, F3, F4) VALUES (?, ?, 0, ?)",
            {open.description, stampOf(data::today()), db_.connection().userName()});
    open.number = lastInsertedRow(db_);
    trimHistory(db_);
    return open.number;
}

QString Recording::who() const
{
    return db_.connection().userName();
}

bool Recording::isOpen() const
{
    return db_.actionEntry().number != 0;
}

void Recording::note(std::string_view table, int kind, std::string_view where,
                     std::initializer_list<QVariant> params) const
{
    // Rows that are not there change nothing: no entry for an action that changes nothing.
    if (!isOpen()) {
        data::Statement any = db_.select("SELECT 1 FROM " + std::string(table) + " WHERE " + std::string(where) + " LIMIT 1");
        int index = 1;
        for (const QVariant& param : params)
            any.bind(index++, param);
        if (!any.next())
            return;
    }
    const qint64 entry = this->entry();
    const RecordedTable shape = recordedTable(table);
    // A row noted before in this entry keeps its first image: the row as the action found it.
    const std::string sql = "INSERT INTO History_Rows (F0, F1, F2, F3, " + imageColumns(shape) + ") SELECT ?, "
                            + quoted(table) + ", rowid, " + std::to_string(kind) + ", " + tableColumns(shape)
                            + " FROM " + std::string(table) + " WHERE (" + std::string(where)
                            + ") AND rowid NOT IN (SELECT F2 FROM History_Rows WHERE F0 = ? AND F1 = "
                            + quoted(table) + ")";
    data::Statement st = db_.select(sql);
    int index = 1;
    st.bind(index++, entry);
    for (const QVariant& param : params)
        st.bind(index++, param);
    st.bind(index, entry);
    data::RunStatement(st);
}

void Recording::before(std::string_view table, std::string_view where, std::initializer_list<QVariant> params) const
{
    note(table, 0, where, params);
}

void Recording::deleting(std::string_view table, std::string_view where, std::initializer_list<QVariant> params) const
{
    if (!isOpen()) {
        note(table, 3, where, params);
        return;
    }
    // Changed earlier in this action, then deleted: its first image goes to the bin.
    data::Statement st = db_.select("UPDATE History_Rows SET F3 = 3 WHERE F0 = ? AND F1 = " + quoted(table)
                                    + " AND F3 = 0 AND F2 IN (SELECT rowid FROM " + std::string(table) + " WHERE "
                                    + std::string(where) + ")");
    int index = 1;
    st.bind(index++, entry());
    for (const QVariant& param : params)
        st.bind(index++, param);
    data::RunStatement(st);
    note(table, 3, where, params);
}

void Recording::inserted(std::string_view table, qint64 row) const
{
    const qint64 entry = this->entry();
    // A rowid the action emptied and the engine gave again is noted already, with its image.
    data::Statement st = db_.select("INSERT INTO History_Rows (F0, F1, F2, F3) SELECT ?, " + quoted(table)
                                    + ", ?, 2 WHERE NOT EXISTS (SELECT 1 FROM History_Rows WHERE F0 = ? AND F1 = "
                                    + quoted(table) + " AND F2 = ?)");
    st.bindAll({entry, row, entry, row});
    data::RunStatement(st);
}

qint64 Recording::insert(std::string_view table, std::string_view columns, std::initializer_list<QVariant> values) const
{
    db_.run("INSERT INTO " + std::string(table) + " (" + std::string(columns) + ") VALUES ("
                + placeholders(values.size()) + ")",
            values);
    // Read before the history's own rows are written.
    const qint64 row = lastInsertedRow(db_);
    inserted(table, row);
    return row;
}

qint64 Recording::insertFrom(std::string_view table, std::string_view columns, std::string_view select,
                             std::initializer_list<QVariant> params) const
{
    db_.run("INSERT INTO " + std::string(table) + " (" + std::string(columns) + ") " + std::string(select), params);
    const qint64 row = lastInsertedRow(db_);
    inserted(table, row);
    return row;
}

void Recording::update(std::string_view table, std::string_view assignments, std::initializer_list<QVariant> values,
                       std::string_view where, std::initializer_list<QVariant> params) const
{
    before(table, everyRowOr(where), params);
    data::Statement st = db_.select("UPDATE " + std::string(table) + " SET " + std::string(assignments) + " WHERE "
                                    + std::string(everyRowOr(where)));
    int index = 1;
    bindFrom(st, index, values);
    bindFrom(st, index, params);
    data::RunStatement(st);
}

void Recording::remove(std::string_view table, std::string_view where, std::initializer_list<QVariant> params) const
{
    before(table, everyRowOr(where), params);
    // Without a condition the engine empties the table at once, not row by row.
    db_.run("DELETE FROM " + std::string(table) + (where.empty() ? std::string() : " WHERE " + std::string(where)),
            params);
}

void Recording::removeToBin(std::string_view table, std::string_view where, std::initializer_list<QVariant> params) const
{
    deleting(table, everyRowOr(where), params);
    db_.run("DELETE FROM " + std::string(table) + (where.empty() ? std::string() : " WHERE " + std::string(where)),
            params);
}

void describeAction(const data::Opening& db, const QString& description)
{
    data::ActionEntry& open = db.actionEntry();
    open.named = true;
    open.description = description.left(kDescriptionLimit);
    if (open.number != 0)
        db.run("UPDATE History SET F1 = ? WHERE F0 = ?", {open.description, open.number});
}

}  // namespace saldiro::books
