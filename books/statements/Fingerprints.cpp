#include "Fingerprints.h"

#include "data/Opening.h"

#include <QCryptographicHash>
#include <QHash>

#include <algorithm>

namespace saldiro::statements {

namespace {

QString dayOf(const StatementRow& row)
{
    return row.date.toString(Qt::ISODate);
}

QString fingerprintOfKey(const QString& key)
{
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString sameRowKey(const StatementRow& row)
{
    // The note counts as part of the description, as it did when both were one text: rows
    // imported then keep their fingerprints.
    const QString text = row.note.isEmpty() ? row.description : row.description + u' ' + row.note;
    return QStringLiteral("row|%1|%2|%3").arg(dayOf(row)).arg(row.amount.kopecks()).arg(text.simplified().toCaseFolded());
}

QString bankIdKey(const StatementRow& row)
{
    return QStringLiteral("id|%1|%2|%3").arg(row.bankId, dayOf(row)).arg(row.amount.kopecks());
}

}  // namespace

FingerprintCounter::Counts& FingerprintCounter::countsOf(const StatementRow& row, QString* same)
{
    *same = sameRowKey(row);
    // Two independent 64-bit hashes: equal rows share their counts, different ones never do in practice.
    return counts_[{qHash(*same, size_t(0x5a1d1e0)), qHash(*same, size_t(0xd15c0))}];
}

void FingerprintCounter::countCompleted(const StatementRow& row)
{
    if (row.state != RowState::Ready || !row.bankId.isEmpty())
        return;
    QString same;
    ++countsOf(row, &same).completedCounted;
}

QString FingerprintCounter::next(const StatementRow& row)
{
    if (row.state != RowState::Ready && row.state != RowState::NotCompleted)
        return {};
    if (!row.bankId.isEmpty())
        return fingerprintOfKey(bankIdKey(row));
    QString same;
    Counts& counts = countsOf(row, &same);
    const int occurrence = row.state == RowState::Ready
                               ? ++counts.completedSeen
                               : std::max(counts.completedCounted, counts.completedSeen) + ++counts.notCompletedSeen;
    return fingerprintOfKey(same + QStringLiteral("|") + QString::number(occurrence));
}

QStringList fingerprintsOf(const QList<StatementRow>& rows)
{
    QStringList fingerprints(rows.size());
    FingerprintCounter counter;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].state == RowState::Ready)
            fingerprints[i] = counter.next(rows[i]);
    }
    // A not-completed row counts after the completed ones of its day: the completed rows keep
    // their fingerprints, and once it is done a later statement finds it taken if it was imported.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].state == RowState::NotCompleted)
            fingerprints[i] = counter.next(rows[i]);
    }
    return fingerprints;
}

namespace {

// Undoing an import takes its rows away: their fingerprints then count no more.
constexpr const char* kSeen =
    "SELECT s.F2, s.F3 FROM ImportSeen s WHERE s.F0 = ? AND ((s.F2 = 1 AND EXISTS (SELECT 1 FROM Bank b WHERE b.F0 = s.F3)) "
    "OR (s.F2 = 2 AND EXISTS (SELECT 1 FROM Bills e WHERE e.F0 = s.F3)))";
// A fingerprint seen again names its newest row: the old row goes first (the same two
// statements on both engines; the file's SQLite has no upsert).
constexpr const char* kForget = "DELETE FROM ImportSeen WHERE F0 = ?";
constexpr const char* kRemember = "INSERT INTO ImportSeen (F0, F1, F2, F3) VALUES (?, ?, ?, ?)";

}  // namespace

QHash<QString, ImportedRow> seenFingerprints(const data::Opening& db, const QStringList& fingerprints)
{
    QHash<QString, ImportedRow> seen;
    FingerprintStore store(db);
    for (const QString& fingerprint : fingerprints) {
        if (fingerprint.isEmpty())
            continue;
        if (const std::optional<ImportedRow> row = store.seenAs(fingerprint))
            seen.insert(fingerprint, *row);
    }
    return seen;
}

FingerprintStore::FingerprintStore(const data::Opening& db)
    : seen_(db.select(kSeen)),
      forget_(db.select(kForget)),
      insert_(db.select(kRemember)),
      // Numbers only grow (AUTOINCREMENT): the newest row is the one just entered.
      newestBank_(db.select("SELECT max(F0) FROM Bank")),
      newestExpense_(db.select("SELECT max(F0) FROM Bills"))
{
}

std::optional<ImportedRow> FingerprintStore::seenAs(const QString& fingerprint)
{
    seen_.reset();
    seen_.bind(1, fingerprint);
    if (!seen_.next())
        return std::nullopt;
    return ImportedRow{static_cast<ImportedAs>(seen_.value(0).toInt()), seen_.value(1).toLongLong()};
}

void FingerprintStore::rememberNewest(const QString& fingerprint, const QDate& date, ImportedAs kind)
{
    data::Statement& newest = kind == ImportedAs::Expense ? newestExpense_ : newestBank_;
    newest.reset();
    const qint64 number = newest.next() ? newest.value(0).toLongLong() : 0;
    newest.reset();
    forget_.reset();
    forget_.bindAll({fingerprint});
    data::RunStatement(forget_);
    insert_.reset();
    insert_.bindAll({fingerprint, date, static_cast<int>(kind), number});
    data::RunStatement(insert_);
}

void rememberFingerprint(const data::Opening& db, const QString& fingerprint, const QDate& date, ImportedAs kind,
                         qint64 number)
{
    db.run(kForget, {fingerprint});
    db.run(kRemember, {fingerprint, date, static_cast<int>(kind), number});
}

}  // namespace saldiro::statements
