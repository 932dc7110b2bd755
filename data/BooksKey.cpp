#include "BooksKey.h"

#include "DataFile.h"
#include "FileCheck.h"
#include "FileCopy.h"
#include "KeyDerivation.h"
#include "LoginPassword.h"
#include "Opening.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace saldiro::data {
namespace {

QByteArray saltOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(kFileSaltBytes) : QByteArray();
}

// The new key for each salt, derived once: a copy normally carries the data file's salt.
class NewKeys {
public:
    explicit NewKeys(const QString& loginPassword) : loginPassword_(loginPassword) {}
    ~NewKeys()
    {
        for (QByteArray& key : keys_)
            wipeSecret(key);
    }
    NewKeys(const NewKeys&) = delete;
    NewKeys& operator=(const NewKeys&) = delete;

    QByteArray forFile(const QString& path)
    {
        const QByteArray salt = saltOf(path);
        auto known = keys_.constFind(salt);
        if (known != keys_.constEnd())
            return *known;
        const QByteArray key =
            loginPassword_.isEmpty() ? databasePasswordKeyOf(path) : loginPasswordKeyOf(path, loginPassword_);
        keys_.insert(salt, key);
        return key;
    }

private:
    const QString& loginPassword_;
    QHash<QByteArray, QByteArray> keys_;
};

}  // namespace

BooksRekeyed rekeyBooks(const QString& loginPassword, const QString& storedForm)
{
    BooksRekeyed result;
    const QString dataFile = dataFilePath();
    const auto writeRow = [&storedForm](const Connection& connection) { writeLoginPasswordRow(connection, storedForm); };
    // A journal the engine ignores would refuse the staged copy.
    settleDataFile(dataFile);
    NewKeys newKeys(loginPassword);
    const QByteArray oldKey = keyOfFile(dataFile);
    const QByteArray newKey = newKeys.forFile(dataFile);
    result.problem = rekeyFileSafely(dataFile, oldKey, newKey, writeRow);
    if (!result.problem.isEmpty())
        return result;
    useDataFileKey(dataFile, newKey);

    QStringList copies;
    if (QFileInfo(backupFilePath()).isFile())
        copies << backupFilePath();
    copies << datedBackupFiles();
    for (const QString& copy : copies) {
        const QByteArray copyNewKey = newKeys.forFile(copy);
        QByteArray copyOldKey;
        for (const QByteArray& candidate : {oldKey, copyNewKey, databasePasswordKeyOf(copy)}) {
            if (keyFits(copy, candidate) == KeyFit::Opens) {
                copyOldKey = candidate;
                break;
            }
        }
        const QString problem = copyOldKey.isEmpty()
                                    ? QStringLiteral("файл не открывается ни с прежним, ни с новым ключом")
                                    : rekeyFileSafely(copy, copyOldKey, copyNewKey, writeRow);
        if (!problem.isEmpty())
            result.copiesLeft << QDir::toNativeSeparators(copy) + QStringLiteral(": ") + problem;
    }
    return result;
}

}  // namespace saldiro::data
