#pragma once
// The key of the books: the database password alone, or with the login password. Setting,
// changing or removing the login password writes the data file, the backup copy and the dated
// copies anew under the new key and a fresh salt, each in one step that a crash cannot cut
// (see exportFileSafely).

#include "FileRefusal.h"

#include <QString>
#include <QStringList>

namespace saldiro::data {

// The data file was re-keyed; a refusal says why it keeps its key.
struct BooksRekeyed {
    QStringList copiesLeft;  // copies that keep their old key, each with the reason
};
using RekeyResult = Result<BooksRekeyed, FileRefusal>;

// Re-keys the books for `loginPassword` (empty: the database password alone) and writes
// `storedForm` as the PW row of each file (empty: no row). The data file first, exported under
// a fresh random salt: when it fails, nothing has changed. Then every copy, under the data
// file's new salt and key, that opens with the books' old key, or with the database password's
// or `loginPassword`'s key for its own salt (a copy an earlier re-key cut off left under its
// salt); a copy that opens with none is left as it is and named. No action may hold the data
// file open.
[[nodiscard]] RekeyResult rekeyBooks(const QString& loginPassword, const QString& storedForm);

// Books locked by `loginPassword`, their key known: every copy (the backup, the dated copies)
// that a re-key cut off between two files left under a salt of its own and the database
// password's key or `loginPassword`'s is exported under the books' salt and key with the books'
// PW row. A copy under another password is left as it is. The copies that could not be, each
// with the reason; empty when every copy is locked (or the books are not).
QStringList lockCopiesLeftOpen(const QString& loginPassword);

// Copies the books at `source` (under the database password's key: the shipped empty data file)
// to `target` with a fresh random salt, so that no two households' files share the salt of
// their key. A refused copy leaves `target` unchanged.
[[nodiscard]] FileResult copyBooksWithFreshSalt(const QString& source, const QString& target);

}  // namespace saldiro::data
