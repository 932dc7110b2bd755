#include "BooksKey.h"

#include "DataFile.h"
#include "FileCheck.h"
#include "FileExport.h"
#include "KeyDerivation.h"
#include "LoginPassword.h"
#include "Opening.h"
#include "Sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace saldiro::data {
namespace {

QByteArray saltOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(kFileSaltBytes) : QByteArray();
}

// The raw key of the books for `salt`: the database password's alone, or with the login password.
QByteArray keyForSalt(const QByteArray& salt, const QString& loginPassword)
{
    QByteArray bytes = loginPassword.isEmpty() ? deriveFileKey(databasePasswordSetting(), salt)
                                               : deriveLoginFileKey(databasePasswordSetting(), loginPassword, salt);
    QByteArray key = rawKeyText(bytes);
    wipeSecret(bytes);
    return key;
}

// The backup copy and the dated copies that lie beside the books.
QStringList copiesOfBooks()
{
    QStringList copies;
    if (QFileInfo(backupFilePath()).isFile())
        copies << backupFilePath();
    return copies + datedBackupFiles();
}

QString named(const QString& path, const QString& problem)
{
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + problem;
}

}  // namespace

BooksRekeyed rekeyBooks(const QString& loginPassword, const QString& storedForm)
{
    BooksRekeyed result;
    const QString dataFile = dataFilePath();
    const auto writeRow = [&storedForm](const Connection& connection) { writeLoginPasswordRow(connection, storedForm); };
    // A journal the engine ignores would refuse the export.
    settleDataFile(dataFile);
    const QByteArray oldKey = keyOfFile(dataFile);
    // A new salt with every new key: a dictionary of keys made for one salt serves no other file.
    const QByteArray salt = freshFileSalt();
    QByteArray newKey = keyForSalt(salt, loginPassword);
    result.problem = exportFileSafely(dataFile, oldKey, dataFile, salt, newKey, writeRow);
    if (!result.problem.isEmpty()) {
        wipeSecret(newKey);
        return result;
    }
    useDataFileKey(dataFile, newKey);

    // The copies take the books' salt, so that one key (derived once) opens every file.
    for (const QString& copy : copiesOfBooks()) {
        QByteArray copyOldKey;
        for (const QByteArray& candidate : {oldKey, databasePasswordKeyOf(copy)}) {
            if (keyFits(copy, candidate) == KeyFit::Opens) {
                copyOldKey = candidate;
                break;
            }
        }
        const QString problem = copyOldKey.isEmpty()
                                    ? QStringLiteral("файл не открывается ни с прежним, ни с новым ключом")
                                    : exportFileSafely(copy, copyOldKey, copy, salt, newKey, writeRow);
        if (!problem.isEmpty())
            result.copiesLeft << named(copy, problem);
    }
    wipeSecret(newKey);
    return result;
}

QStringList lockCopiesLeftOpen()
{
    const QString dataFile = dataFilePath();
    const QByteArray booksKey = keyOfFile(dataFile);
    if (booksKey == databasePasswordKeyOf(dataFile))
        return {};  // no login password: the copies are meant to open with the database password
    QStringList problems;
    std::optional<QString> booksRow;
    for (const QString& copy : copiesOfBooks()) {
        const QByteArray openKey = databasePasswordKeyOf(copy);
        if (keyFits(copy, openKey) != KeyFit::Opens)
            continue;
        if (!booksRow) {
            try {
                Connection books(dataFile);
                books.setKey(booksKey);
                booksRow = readLoginPasswordRow(books);
            } catch (const FatalError& e) {
                problems << named(dataFile, QStringLiteral("не удалось прочитать пароль (ошибка %1: %2)")
                                                .arg(e.code)
                                                .arg(e.description));
                return problems;
            }
        }
        const QString row = *booksRow;
        const QString problem = exportFileSafely(copy, openKey, copy, saltOf(dataFile), booksKey,
                                                 [&row](const Connection& connection) { writeLoginPasswordRow(connection, row); });
        if (!problem.isEmpty())
            problems << named(copy, problem);
    }
    return problems;
}

QString copyBooksWithFreshSalt(const QString& source, const QString& target)
{
    const QByteArray salt = freshFileSalt();
    QByteArray key = keyForSalt(salt, {});
    const QString problem = exportFileSafely(source, databasePasswordKeyOf(source), target, salt, key);
    wipeSecret(key);
    return problem;
}

}  // namespace saldiro::data
