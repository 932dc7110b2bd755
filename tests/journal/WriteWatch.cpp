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

}  // namespace

WriteWatch::WriteWatch()
{
    data::watchActions(this);
}

WriteWatch::~WriteWatch()
{
    data::watchActions(nullptr);
}

void WriteWatch::begun(const data::Opening& db)
{
    changes_ = std::make_unique<data::ChangeWatch>(db.connection());
    rowsBefore_.clear();
    for (std::string_view table : books::kRecordedTables)
        rowsBefore_[QString::fromLatin1(table.data(), qsizetype(table.size()))] =
            rowids(db, "SELECT rowid FROM " + std::string(table));
    unrecordedTech_ = unrecordedTechRows(db);
}

void WriteWatch::committing(const data::Opening& db)
{
    ++checked_;
    QMap<QString, QSet<qint64>> changed;
    QSet<qint64> entries;
    for (const data::RowChange& change : changes_->changes()) {
        if (change.table == QLatin1String("History"))
            entries.insert(change.rowid);
        else if (rowsBefore_.contains(change.table))
            changed[change.table].insert(change.rowid);
    }
    // A table emptied at once tells the hook nothing: the rows it gained or lost count too.
    for (auto table = rowsBefore_.cbegin(); table != rowsBefore_.cend(); ++table) {
        const QSet<qint64> now = rowids(db, "SELECT rowid FROM " + table.key().toStdString());
        changed[table.key()] += (now - table.value()) + (table.value() - now);
    }
    changed[QStringLiteral("Tech")] -= unrecordedTech_ + unrecordedTechRows(db);

    QStringList missing;
    for (auto table = changed.cbegin(); table != changed.cend(); ++table) {
        QList<qint64> rows(table.value().cbegin(), table.value().cend());
        std::sort(rows.begin(), rows.end());
        for (const qint64 rowid : rows) {
            bool noted = false;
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
    changes_.reset();
}

}  // namespace saldiro::testing
