#pragma once
// Checks of a whole data file by path, for replacing the data file with a copy.
// Neither function may be called while an action holds the data file open.

#include "FileRefusal.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace saldiro::data {

// Opens `path` with `key` (by default the key of the books, see keyOfFile) and runs the
// engine's integrity check. Refused: a file that does not open with that key, one that is not
// a data file of Сальдиро, one holding objects the program's schema lacks, and one whose
// check does not answer "ok"; the refusal's text says why in the user's words, its kind is
// WrongKey when the key does not open it (another key may).
[[nodiscard]] FileResult checkDataFile(const QString& path);
[[nodiscard]] FileResult checkDataFile(const QString& path, const QByteArray& key);

// Opens `path` as an action's opening does and closes it again: the first read rolls back and
// removes the journal of an action cut off by a crash, and a journal the engine ignores (its
// header never written) is removed under the exclusive lock. True when the file opened; false
// for a missing, unreadable or damaged file (nothing is changed then).
bool settleDataFile(const QString& path);

// Replaces the data file with the copy at `source` (the backup, a dated copy), as "Восстановить"
// does: the copy is staged beside the data file and opened there with the key of the books,
// else with the database password's, else with the key of the password `askCopyPassword`
// returns (nullopt: none given); checked; the data file is settled; the copy is renamed over
// it, and the key that opened it becomes the books' key. A refused restore leaves the data file
// unchanged; its text names the copy.
[[nodiscard]] FileResult restoreDataFileFrom(const QString& source, const std::function<std::optional<QString>()>& askCopyPassword);

// Writes `date` as the date of the last backup (the BACKUP row of Tech) into the data file
// at `path`, which no action holds open: the staged backup copy carries its own date.
[[nodiscard]] FileResult stampBackupDate(const QString& path, const QDate& date);

// The journal that the engine keeps beside a file while it changes it: <path>-journal.
QString journalPathOf(const QString& path);

}  // namespace saldiro::data
