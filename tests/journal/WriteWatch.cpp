/*
 * Compares the recorded tables as an action found them with what it is about to commit, and throws
 * if a changed row is not noted in a history entry that changed in the same action. `begun` takes
 * the snapshots, `committing` compares against them and `ended` drops them, so the calls have to
 * come in that order. The tables are read through the `Opening` of the action itself, and rows are
 * matched by rowid.
 */
#include "WriteWatch.h"

#include "books/HistoryTables.h"

#include <QStringList>

#include <algorithm>

#include <string>

namespace saldiro::testing {
namespace {

QSet<qint64> rowids(const data::Opening& db, std::string_view sql)
{
    QSet<qint64> rows;
    data::Statement st = db.select(sql);
    while (st.next())
        rows.insert(st.value(0).toLongLong());
    return rows;
}

QSet<qint64> unrecordedTechRows(const data::Opening& db)
{
    return rowids(db, "SELECT rowid FROM Tech WHERE F0 IN ('PW', 'BACKUP')");
}

// Every row of `table` by its rowid, as it is now.
QHash<qint64, QVariantList> contents(const data::Opening& db, std::string_view table)
{
    QHash<qint64, QVariantList> rows;
    data::Statement st = db.select("SELECT rowid, * FROM " + std::string(table));
    while (st.next()) {
        QVariantList row;
        // Column 0 is the rowid that the query puts ahead of `*`; it becomes the key and stays out
        // of the compared values.
        for (int column = 1; column < st.columnCount(); ++column)
            row << st.value(column);
        rows.insert(st.value(0).toLongLong(), row);
    }
    return rows;
}

// The rowids whose rows came, went or changed between the two.
QSet<qint64> changedRows(const QHash<qint64, QVariantList>& before, const QHash<qint64, QVariantList>& after)
{
    QSet<qint64> changed;
    for (auto row = before.cbegin(); row != before.cend(); ++row) {
        // `value` gives an empty list for a missing key, so `contains` is asked as well to tell a
        // deleted row from an empty one.
        if (after.value(row.key()) != row.value() || !after.contains(row.key()))
            changed.insert(row.key());
    }
    for (auto row = after.cbegin(); row != after.cend(); ++row) {
        if (!before.contains(row.key()))
            changed.insert(row.key());
    }
    return changed;
}

}  // namespace

WriteWatch::WriteWatch()
{
    data::watchActions(this);
}

WriteWatch::~WriteWatch()
{
    // Takes the registration back, so that no later action calls into a destroyed object.
    data::watchActions(nullptr);
}

void WriteWatch::begun(const data::Opening& db)
{
    rowsBefore_.clear();
    for (std::string_view table : books::kRecordedTables)
        rowsBefore_[QString::fromLatin1(table.data(), qsizetype(table.size()))] = contents(db, table);
    historyBefore_ = contents(db, "History");
    unrecordedTech_ = unrecordedTechRows(db);
}

void WriteWatch::committing(const data::Opening& db)
{
    ++checked_;
    // The tables as the action found them and as it leaves them, on either engine: the entries
    // it wrote (opened, or undid or did again) and the rows it changed.
    QMap<QString, QSet<qint64>> changed;
    const QSet<qint64> entries = changedRows(historyBefore_, contents(db, "History"));
    for (auto table = rowsBefore_.cbegin(); table != rowsBefore_.cend(); ++table)
        changed[table.key()] = changedRows(table.value(), contents(db, table.key().toStdString()));
    // The exempt rows of both moments are taken out, so a row that exists only before or only
    // after the action is exempt too.
    changed[QStringLiteral("Tech")] -= unrecordedTech_ + unrecordedTechRows(db);

    QStringList missing;
    for (auto table = changed.cbegin(); table != changed.cend(); ++table) {
        QList<qint64> rows(table.value().cbegin(), table.value().cend());
        // Hash sets have no fixed order; sorting keeps the message the same from run to run.
        std::sort(rows.begin(), rows.end());
        for (const qint64 rowid : rows) {
            bool noted = false;
            // One matching entry is enough. If Bills row 7 changed and no entry notes it, "Bills
            // 7" joins the message.
            for (const qint64 entry : entries) {
                data::Statement st = db.select(
                    "SELECT 1 FROM History_Rows r JOIN History h ON h.F0 = r.F0 "
                    "WHERE r.F0 = ? AND h.F3 IN (0, 1) AND r.F1 = ? AND r.F2 = ?",
                    {entry, table.key(), rowid});
                if (st.next()) {
                    noted = true;
                    break;
                }
            }
            if (!noted)
                missing << QStringLiteral("%1 %2").arg(table.key()).arg(rowid);
        }
    }
    if (!missing.isEmpty())
        throw UnrecordedWrite{missing.join(QStringLiteral(", "))};
}

void WriteWatch::ended()
{
    rowsBefore_.clear();
    historyBefore_.clear();
}

}  // namespace saldiro::testing
