#include "History.h"

#include "HistoryTables.h"
#include "Settings.h"
#include "Rows.h"

#include <QDate>
#include <QStringList>

#include <string>

namespace saldiro::books {
namespace {

struct Entry {
    qint64 number = 0;
    QString description;
};

std::optional<Entry> entryOf(const data::Opening& db, std::string_view sql)
{
    data::Statement st = db.select(sql);
    if (!st.next())
        return std::nullopt;
    return Entry{st.value(0).toLongLong(), textOrEmpty(st.value(1))};
}

std::optional<Entry> newestDone(const data::Opening& db)
{
    return entryOf(db, "SELECT F0, F1 FROM History WHERE F3 = 0 ORDER BY F0 DESC LIMIT 1");
}

std::optional<Entry> oldestUndone(const data::Opening& db)
{
    return entryOf(db, "SELECT F0, F1 FROM History WHERE F3 = 1 ORDER BY F0 LIMIT 1");
}

QStringList tablesOf(const data::Opening& db, qint64 entry)
{
    QStringList tables;
    data::Statement st = db.select("SELECT DISTINCT F1 FROM History_Rows WHERE F0 = ?", {entry});
    while (st.next())
        tables << st.value(0).toString();
    return tables;
}

std::string quoted(std::string_view table)
{
    return "'" + std::string(table) + "'";
}

// The rows the entry touched (F3 0, 2 or 3) are emptied, and the images of `kinds` put in.
void putBack(const data::Opening& db, qint64 entry, const RecordedTable& shape, std::string_view kinds)
{
    const std::string table(shape.name);
    db.run("DELETE FROM " + table + " WHERE rowid IN (SELECT F2 FROM History_Rows WHERE F0 = ? AND F1 = "
               + quoted(table) + " AND F3 IN (0, 2, 3))",
           {entry});
    db.run("INSERT INTO " + table + " (" + (shape.numbered ? "F0, " : "rowid, ") + tableColumns(shape) + ") SELECT F2, "
               + imageValues(db.connection(), shape) + " FROM History_Rows WHERE F0 = ? AND F1 = " + quoted(table) + " AND F3 IN ("
               + std::string(kinds) + ")",
           {entry});
}

// The rows as the action left them, read now: undo only ever takes back the newest done
// action, so what the touched rows hold now is what it left.
void keepRowsAfter(const data::Opening& db, qint64 entry, const RecordedTable& shape)
{
    const std::string table(shape.name);
    db.run("DELETE FROM History_Rows WHERE F0 = ? AND F1 = " + quoted(table) + " AND F3 = 1", {entry});
    db.run("INSERT INTO History_Rows (F0, F1, F2, F3, " + imageColumns(shape) + ") SELECT h.F0, h.F1, h.F2, 1, "
               + tableColumns(shape, "t.") + " FROM History_Rows AS h JOIN " + table
               + " AS t ON t.rowid = h.F2 WHERE h.F0 = ? AND h.F1 = " + quoted(table) + " AND h.F3 IN (0, 2, 3)",
           {entry});
}

}  // namespace

HistoryState historyState(const data::Opening& db)
{
    HistoryState state;
    if (const std::optional<Entry> done = newestDone(db))
        state.undo = done->description;
    if (const std::optional<Entry> undone = oldestUndone(db))
        state.redo = undone->description;
    return state;
}

data::Result<QString, HistoryRefusal> undoLast(const data::Opening& db)
{
    const std::optional<Entry> entry = newestDone(db);
    if (!entry)
        return data::refused(HistoryRefusal::NothingToUndo);
    // "Спасти" is no action of the history: a copy made after the action keeps its date when
    // the action is taken back (a clearing put back the date of the copy before it).
    const QDate newestCopy = backupDate(db);
    for (const QString& name : tablesOf(db, entry->number)) {
        const RecordedTable shape = recordedTable(name.toStdString());
        keepRowsAfter(db, entry->number, shape);
        putBack(db, entry->number, shape, "0, 3");
    }
    if (newestCopy.isValid() && !(backupDate(db) >= newestCopy))
        storeBackupDate(db, newestCopy);
    db.run("UPDATE History SET F3 = 1 WHERE F0 = ?", {entry->number});
    return entry->description;
}

data::Result<QString, HistoryRefusal> redoNext(const data::Opening& db)
{
    const std::optional<Entry> entry = oldestUndone(db);
    if (!entry)
        return data::refused(HistoryRefusal::NothingToRedo);
    for (const QString& name : tablesOf(db, entry->number))
        putBack(db, entry->number, recordedTable(name.toStdString()), "1");
    db.run("UPDATE History SET F3 = 0 WHERE F0 = ?", {entry->number});
    return entry->description;
}

}  // namespace saldiro::books
