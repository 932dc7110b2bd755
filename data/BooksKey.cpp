#include "BooksKey.h"

#include "DataFile.h"
#include "FileCheck.h"
#include "FileExport.h"
#include "KeyDerivation.h"
#include "LoginPassword.h"
#include "Opening.h"
#include "Sqlite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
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

// The key of one login password for each salt met, derived once per salt (Argon2id takes half
// a second and much memory); wiped at the end.
class LoginKeys {
public:
    explicit LoginKeys(const QString& password) : password_(password) {}
    ~LoginKeys()
    {
        for (auto& entry : keys_)
            wipeSecret(entry.second);
    }
    LoginKeys(const LoginKeys&) = delete;
    LoginKeys& operator=(const LoginKeys&) = delete;

    // Empty without a login password or for a file with no salt to read.
    QByteArray forSalt(const QByteArray& salt)
    {
        if (password_.isEmpty() || salt.size() != kFileSaltBytes)
            return {};
        QByteArray& key = keys_[salt];
        if (key.isEmpty())
            key = keyForSalt(salt, password_);
        return key;
    }

private:
    const QString& password_;
    std::map<QByteArray, QByteArray> keys_;
};

// The key that opens `copy`, among those a re-key or its cut can leave on it: the books' key
// `booksKey` (for their salt `booksSalt`), the database password's for the copy's own salt, or
// the login password of `loginKeys` for the copy's own salt (a copy that a cut re-key left
// behind keeps the salt of the round before). Empty when none opens it.
QByteArray keyOpening(const QString& copy, const QByteArray& booksKey, const QByteArray& booksSalt, LoginKeys& loginKeys)
{
    if (keyFits(copy, booksKey) == KeyFit::Opens)
        return booksKey;
    const QByteArray open = databasePasswordKeyOf(copy);
    if (keyFits(copy, open) == KeyFit::Opens)
        return open;
    const QByteArray salt = saltOf(copy);
    if (salt == booksSalt)
        return {};  // the password's key for the books' salt is the books' key
    const QByteArray locked = loginKeys.forSalt(salt);
    if (!locked.isEmpty() && keyFits(copy, locked) == KeyFit::Opens)
        return locked;
    return {};
}

QString named(const QString& path, const QString& problem)
{
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + problem;
}

}  // namespace

RekeyResult rekeyBooks(const QString& loginPassword, const QString& storedForm)
{
    BooksRekeyed result;
    const QString dataFile = dataFilePath();
    const auto writeRow = [&storedForm](const Connection& connection) { writeLoginPasswordRow(connection, storedForm); };
    // A journal the engine ignores would refuse the export.
    settleDataFile(dataFile);
    const QByteArray oldKey = keyOfFile(dataFile);
    const QByteArray oldSalt = saltOf(dataFile);
    // A new salt with every new key: a dictionary of keys made for one salt serves no other file.
    const QByteArray salt = freshFileSalt();
    QByteArray newKey = keyForSalt(salt, loginPassword);
    if (const FileResult exported = exportFileSafely(dataFile, oldKey, dataFile, salt, newKey, writeRow); !exported) {
        wipeSecret(newKey);
        return exported.refusal();
    }
    useDataFileKey(dataFile, newKey);

    // The copies take the books' salt, so that one key (derived once) opens every file. A copy
    // that opens with no key known here is left as it is and named: the rest go on.
    LoginKeys newPasswordKeys(loginPassword);
    for (const QString& copy : copiesOfBooks()) {
        const QByteArray copyOldKey = keyOpening(copy, oldKey, oldSalt, newPasswordKeys);
        const FileResult exported =
            copyOldKey.isEmpty()
                ? FileResult(refused(FileRefusal::WrongKey, QCoreApplication::translate("BooksKey", "файл не открывается ни с прежним, ни с новым ключом")))
                : exportFileSafely(copy, copyOldKey, copy, salt, newKey, writeRow);
        if (!exported)
            result.copiesLeft << named(copy, exported.text());
    }
    wipeSecret(newKey);
    return result;
}

QStringList lockCopiesLeftOpen(const QString& loginPassword)
{
    const QString dataFile = dataFilePath();
    const QByteArray booksKey = keyOfFile(dataFile);
    if (booksKey == databasePasswordKeyOf(dataFile))
        return {};  // no login password: the copies are meant to open with the database password
    const QByteArray booksSalt = saltOf(dataFile);
    QStringList problems;
    std::optional<QString> booksRow;
    LoginKeys typedKeys(loginPassword);
    for (const QString& copy : copiesOfBooks()) {
        const QByteArray openKey = keyOpening(copy, booksKey, booksSalt, typedKeys);
        if (openKey.isEmpty() || openKey == booksKey)
            continue;  // under another password of its own, or locked as the books are
        if (!booksRow) {
            try {
                Connection books(dataFile);
                books.setKey(booksKey);
                booksRow = readLoginPasswordRow(books);
            } catch (const FatalError& e) {
                problems << named(dataFile, QCoreApplication::translate("BooksKey", "не удалось прочитать пароль (ошибка %1: %2)")
                                                .arg(e.code)
                                                .arg(e.description));
                return problems;
            }
        }
        const QString row = *booksRow;
        const FileResult exported = exportFileSafely(copy, openKey, copy, booksSalt, booksKey,
                                                     [&row](const Connection& connection) { writeLoginPasswordRow(connection, row); });
        if (!exported)
            problems << named(copy, exported.text());
    }
    return problems;
}

FileResult copyBooksWithFreshSalt(const QString& source, const QString& target)
{
    const QByteArray salt = freshFileSalt();
    QByteArray key = keyForSalt(salt, {});
    FileResult copied = exportFileSafely(source, databasePasswordKeyOf(source), target, salt, key);
    wipeSecret(key);
    return copied;
}

}  // namespace saldiro::data
