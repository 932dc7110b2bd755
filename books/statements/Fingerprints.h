#pragma once
// The fingerprint of an imported row, kept in the data file (ImportSeen) so that a statement
// imported again, or one that overlaps it, brings in only what is new. It is the bank's own
// operation id where the statement has one (OFX FITID, an operation number column); otherwise
// the date, the amount, the description and the row's occurrence among equal rows of that day.

#include "Statement.h"

#include "data/Sqlite.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace saldiro::data {
class Opening;
}

namespace saldiro::statements {

// The fingerprints of the rows, in order: empty for a row that cannot be imported (unreadable,
// a header or a total line). Two equal rows on one day get different ones; a not-completed row
// is numbered after the completed rows equal to it.
QStringList fingerprintsOf(const QList<StatementRow>& rows);

// The same fingerprints for rows given one at a time in the file's order, for a statement too
// large to hold: what it keeps is a count per kind of equal rows (by a 128-bit digest of their
// day, amount and description), not the rows. A not-completed row is numbered after all the
// completed rows equal to it, so before the first one comes every completed row of the
// statement must have been counted (countCompleted, a first look through the rows).
class FingerprintCounter {
public:
    void reserve(qsizetype rows) { counts_.reserve(rows); }
    void countCompleted(const StatementRow& row);
    // Empty for a row that cannot be imported.
    QString next(const StatementRow& row);

private:
    struct Counts {
        int completedCounted = 0;  // by countCompleted
        int completedSeen = 0;     // by next
        int notCompletedSeen = 0;
    };
    Counts& countsOf(const StatementRow& row, QString* same);
    QHash<std::pair<size_t, size_t>, Counts> counts_;
};

// The row an imported one became: a bank operation or an expense, by its number.
enum class ImportedAs { BankOperation = 1, Expense = 2 };
struct ImportedRow {
    ImportedAs kind = ImportedAs::BankOperation;
    qint64 number = 0;
    friend bool operator==(const ImportedRow&, const ImportedRow&) = default;
};
inline size_t qHash(const ImportedRow& row, size_t seed = 0)
{
    return ::qHash(row.number * 2 + (row.kind == ImportedAs::Expense ? 1 : 0), seed);
}

// Which of `fingerprints` the data file already holds, with the row each became still there.
QHash<QString, ImportedRow> seenFingerprints(const data::Opening& db, const QStringList& fingerprints);
void rememberFingerprint(const data::Opening& db, const QString& fingerprint, const QDate& date, ImportedAs kind,
                         qint64 number);

// The same for many rows of one import, each statement prepared once.
class FingerprintStore {
public:
    explicit FingerprintStore(const data::Opening& db);
    bool seen(const QString& fingerprint) { return seenAs(fingerprint).has_value(); }
    // The row it became, while that row is there.
    std::optional<ImportedRow> seenAs(const QString& fingerprint);
    // Remembers the fingerprint with the newest row of `kind` (the one just entered).
    void rememberNewest(const QString& fingerprint, const QDate& date, ImportedAs kind);

private:
    data::Statement seen_, forget_, insert_, newestBank_, newestExpense_;
};

}  // namespace saldiro::statements
