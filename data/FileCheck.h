#pragma once
// Checks of a whole data file by path, for replacing the data file with a copy.
// Neither function may be called while an action holds the data file open.

#include <QDate>
#include <QString>

namespace saldiro::data {

struct FileCheckResult {
    bool ok = false;
    QString problem;  // why the file is refused, in the user's words; empty when ok
};

// Opens `path` with the database password of the setting DatabasePassword and runs the
// engine's integrity check. Refused: a file that does not open with that password, one
// that is not a data file of Сальдиро, and one whose check does not answer "ok".
FileCheckResult checkDataFile(const QString& path);

// Opens `path` with the database password and reads it once, which rolls back and removes
// the journal of an action cut off by a crash; then closes it again. True when the file
// opened; false for a missing, unreadable or damaged file (nothing is changed then).
bool settleDataFile(const QString& path);

// Writes `date` as the date of the last backup (the BACKUP row of Tech) into the data file
// at `path`, which no action holds open: the staged backup copy carries its own date.
// Empty text on success, else the reason.
QString stampBackupDate(const QString& path, const QDate& date);

// The journal that the engine keeps beside a file while it changes it: <path>-journal.
QString journalPathOf(const QString& path);

}  // namespace saldiro::data
