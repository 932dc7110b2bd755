#pragma once
// The key of the books: the database password alone, or with the login password. Setting,
// changing or removing the login password re-keys the data file, the backup copy and the dated
// copies, each in one step that a crash cannot cut (see rekeyFileSafely).

#include <QString>
#include <QStringList>

namespace saldiro::data {

struct BooksRekeyed {
    QString problem;      // why the data file keeps its key; empty when it was re-keyed
    QStringList copiesLeft;  // copies that keep their old key, each with the reason
};

// Re-keys the books for `loginPassword` (empty: the database password alone) and writes
// `storedForm` as the PW row of each file (empty: no row). The data file first: when it fails,
// nothing has changed. Then every copy that opens with the books' old key (or already with the
// new one) or the database password's. No action may hold the data file open.
BooksRekeyed rekeyBooks(const QString& loginPassword, const QString& storedForm);

}  // namespace saldiro::data
