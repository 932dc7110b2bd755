#include "History.h"

#include "HistoryTables.h"
#include "Settings.h"
#include "Rows.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <string>

namespace saldiro::books {
namespace {

struct Entry {
    qint64 number = 0;
    QString description;
};

std::optional<Entry> entryOf(const data::Opening& db, std::string_view sql, std::initializer_list<QVariant> params = {})
{
    data::Statement st = db.select(sql, params);
    if (!st.next())
        return std::nullopt;
    return Entry{st.value(0).toLongLong(), textOrEmpty(st.value(1))};
}

// Who works on this opening: the server's user; empty on the file, whose one person made
// every entry.
QString whoOf(const data::Opening& db)
{
    return db.connection().userName();
}

std::optional<Entry> newestDone(const data::Opening& db)
{
    const QString who = whoOf(db);
    if (who.isEmpty())
        return entryOf(db, "SELECT F0, F1 FROM History WHERE F3 = 0 ORDER BY F0 DESC LIMIT 1");
    return entryOf(db, "SELECT F0, F1 FROM History WHERE F3 = 0 AND F4 = ? ORDER BY F0 DESC LIMIT 1", {who});
}

std::optional<Entry> oldestUndone(const data::Opening& db)
{
    const QString who = whoOf(db);
    if (who.isEmpty())
        return entryOf(db, "SELECT F0, F1 FROM History WHERE F3 = 1 ORDER BY F0 LIMIT 1");
    return entryOf(db, "SELECT F0, F1 FROM History WHERE F3 = 1 AND F4 = ? ORDER BY F0 LIMIT 1", {who});
}

// Another person's entry that touched a row of `entry`.
struct OthersChange {
    QString who;
    QString when;  // History F2, "YYYY-MM-DD HH:MM:SS"
    QString what;
};

// The entries of others (done; `withUndone`: or undone, whose undo changed the rows too) that
// touched a row `entry` touched, newest first; `laterOnly`: made after it.
std::optional<OthersChange> othersChange(const data::Opening& db, qint64 entry, bool laterOnly, bool withUndone)
{
    const std::string sql = std::string("SELECT h.F4, h.F2, h.F1 FROM History AS h WHERE ")
                            + (laterOnly ? "h.F0 > ?" : "h.F0 <> ?") + " AND h.F3 IN (0" + (withUndone ? ", 1" : "")
                            + ") AND h.F4 <> ? AND EXISTS (SELECT 1 FROM History_Rows AS l JOIN History_Rows AS e"
                              " ON e.F1 = l.F1 AND e.F2 = l.F2 WHERE l.F0 = h.F0 AND e.F0 = ? AND l.F3 IN (0, 2, 3)"
                              " AND e.F3 IN (0, 2, 3)) ORDER BY h.F0 DESC LIMIT 1";
    data::Statement st = db.select(sql, {entry, whoOf(db), entry});
    if (!st.next())
        return std::nullopt;
    return OthersChange{textOrEmpty(st.value(0)), textOrEmpty(st.value(1)), textOrEmpty(st.value(2))};
}

QString shownTime(const QString& stored)
{
    const QDateTime time = QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return time.isValid() ? time.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : stored;
}

QString changedByText(const QString& refused, const OthersChange& change)
{
    return QCoreApplication::translate("History", "%1: после этого %2 изменил(а) те же записи в %3 («%4»). Ничего не изменено.")
        .arg(refused, change.who, shownTime(change.when), change.what);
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

// The condition on an image `h` and its row `t` that they hold the same: each kept column equal,
// or both null.
std::string sameAsImage(const data::Connection& connection, const RecordedTable& shape)
{
    std::string same;
    const int first = shape.numbered ? 1 : 0;
    for (int i = first; i < shape.columns; ++i) {
        const std::string column = "t.F" + std::to_string(i);
        const std::string image = connection.valueFor("h.F" + std::to_string(4 + i - first), shape.name, "F" + std::to_string(i));
        same += " AND (" + column + " = " + image + " OR (" + column + " IS NULL AND " + image + " IS NULL))";
    }
    return same;
}

// Whether the rows of an undone entry are still exactly as its undo left them: the rows it found
// back under their rowids, and the rowids it added empty. The login password and the date of
// the last copy are written outside the history and do not count.
bool stillAsUndone(const data::Opening& db, qint64 entry, const RecordedTable& shape)
{
    const std::string table(shape.name);
    const std::string unrecorded = table == "Tech" ? " AND coalesce(h.F4, '') NOT IN ('PW', 'BACKUP')" : "";
    const std::string images = " FROM History_Rows AS h WHERE h.F0 = ? AND h.F1 = " + quoted(table);
    const qint64 added = lastValue(db, "SELECT count(*) FROM " + table + " AS t WHERE t.rowid IN (SELECT h.F2" + images
                                           + " AND h.F3 = 2)",
                                   {entry})
                             ->toLongLong();
    const qint64 kept = lastValue(db, "SELECT count(*)" + images + " AND h.F3 IN (0, 3)" + unrecorded, {entry})->toLongLong();
    const qint64 same = lastValue(db, "SELECT count(*) FROM History_Rows AS h JOIN " + table
                                          + " AS t ON t.rowid = h.F2 WHERE h.F0 = ? AND h.F1 = " + quoted(table)
                                          + " AND h.F3 IN (0, 3)" + unrecorded + sameAsImage(db.connection(), shape),
                                  {entry})
                            ->toLongLong();
    return added == 0 && kept == same;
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
    // With several people the rows may have moved on: taking the action back would take back
    // what another person did after it.
    if (!whoOf(db).isEmpty()) {
        if (const std::optional<OthersChange> change = othersChange(db, entry->number, true, false)) {
            const QString refused = QCoreApplication::translate("History", "«%1» не отменено").arg(entry->description);
            return data::refused(HistoryRefusal::ChangedByOthers, changedByText(refused, *change));
        }
    }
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
    const QStringList tables = tablesOf(db, entry->number);
    // With several people another one may have changed the rows since the undo (an action, or
    // an undo of theirs): applying the action again would overwrite that.
    if (!whoOf(db).isEmpty()) {
        for (const QString& name : tables) {
            if (stillAsUndone(db, entry->number, recordedTable(name.toStdString())))
                continue;
            const QString refused = QCoreApplication::translate("History", "«%1» не повторено").arg(entry->description);
            if (const std::optional<OthersChange> change = othersChange(db, entry->number, false, true))
                return data::refused(HistoryRefusal::ChangedByOthers, changedByText(refused, *change));
            return data::refused(HistoryRefusal::ChangedByOthers,
                                 QCoreApplication::translate("History", "%1: его записи изменены после отмены. Ничего не изменено.")
                                     .arg(refused));
        }
    }
    for (const QString& name : tables)
        putBack(db, entry->number, recordedTable(name.toStdString()), "1");
    db.run("UPDATE History SET F3 = 0 WHERE F0 = ?", {entry->number});
    return entry->description;
}

}  // namespace saldiro::books
