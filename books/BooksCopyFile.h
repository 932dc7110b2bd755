#pragma once
// Copies of the server's books as ordinary encrypted data files in the data folder ("Спасти",
// the dated copies, "Резервные копии…"), so that a lost server loses nothing, and such a copy
// put back into the server. A copy is one consistent snapshot of the books: read in one
// transaction that sees no other program's later commits.

#include "BooksCopy.h"

#include <QDate>
#include <QString>

#include <memory>

namespace saldiro::books {

enum class CopyFileRefusal {
    NotMade,   // the file could not be written (a folder, the disk, the server)
    Unusable,  // the copy does not open with the books' key, is damaged or of another version
    Differs,   // the copy does not add up to the books
};
using CopyFileResult = data::Result<BooksTally, CopyFileRefusal>;

// A connection of its own to the books server of this run, inside a transaction that reads one
// snapshot of the books and writes nothing. Throws data::FatalError when the server refuses.
std::unique_ptr<data::Connection> serverSnapshot();

// Writes the books `snapshot` reads into a new data file that lands as `target` whole or not at
// all: the program's schema, the database password's key under a fresh salt (the key of books
// without a login password), mode 0600; checked before it replaces `target`. `backupDate`, when
// valid, is written as the copy's date of the last backup. No action may hold the data file open.
[[nodiscard]] CopyFileResult writeBooksCopy(const data::Connection& snapshot, const QString& target,
                                            const QDate& backupDate = {});
// The same on a thread of its own, into a new file that is none of the books (today's copy while
// the windows are in use): touches none of the process's shared state; `snapshot` is used by
// this thread alone meanwhile, the file's key derived here from `databasePassword`.
[[nodiscard]] CopyFileResult writeBooksCopyApart(const data::Connection& snapshot, const QString& target,
                                                 const QByteArray& databasePassword);
// The same from a snapshot of its own.
[[nodiscard]] CopyFileResult writeServerCopy(const QString& target, const QDate& backupDate = {});

// Replaces the books on the server with those of the copy at `copy`, in one action: every table
// emptied and filled from the copy, checked by the tally, committed with the change notice, so
// every running program shows the restored books. A refusal changes nothing. Runs inside
// data::runAction (a clash with another writer runs it again).
[[nodiscard]] CopyFileResult restoreServerFrom(const QString& copy);

}  // namespace saldiro::books
