#include "FileCheck.h"

#include "DataFile.h"
#include "FileCopy.h"
#include "FileExport.h"
#include "LoginPassword.h"
#include "KeyDerivation.h"
#include "Opening.h"
#include "SchemaCheck.h"
#include "Sqlite.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace saldiro::data {

QString journalPathOf(const QString& path)
{
    return path + QStringLiteral("-journal");
}

FileResult checkDataFile(const QString& path)
{
    return checkDataFile(path, keyOfFile(path));
}

FileResult checkDataFile(const QString& path, const QByteArray& key)
{
    if (!QFileInfo(path).isFile())
        return refused(FileRefusal::Unreadable, QCoreApplication::translate("FileCheck", "файл не найден"));
    bool opened = false;  // the password was right: a later failure is damage
    try {
        Connection connection(path);
        connection.setKey(key);
        {
            Statement version = connection.prepare("PRAGMA cipher_version");
            if (!version.next())
                return refused(FileRefusal::Unreadable, QCoreApplication::translate("FileCheck", "ядро базы данных не поддерживает шифрование"));
        }
        {
            Statement id = connection.prepare("PRAGMA application_id");
            if (!id.next() || id.value(0).toLongLong() != kApplicationId)
                return refused(FileRefusal::Damaged, QCoreApplication::translate("FileCheck", "это не файл данных Сальдиро"));
        }
        opened = true;
        connection.executeOrThrow("PRAGMA cell_size_check = ON");
        if (const QString difference = schemaDifference(connection); !difference.isEmpty())
            return refused(FileRefusal::Damaged, QCoreApplication::translate("FileCheck", "файл изменён другой программой: ") + difference);
        Statement check = connection.prepare("PRAGMA integrity_check");
        QStringList answer;
        while (check.next())
            answer << check.value(0).toString();
        if (answer != QStringList{QStringLiteral("ok")}) {
            return refused(FileRefusal::Damaged, QCoreApplication::translate("FileCheck", "файл повреждён (проверка целостности: %1)")
                                                     .arg(answer.isEmpty() ? QString() : answer.first()));
        }
    } catch (const FatalError& e) {
        if (opened || (e.code & 0xff) == SQLITE_CORRUPT)
            return refused(FileRefusal::Damaged, QCoreApplication::translate("FileCheck", "файл повреждён (ошибка %1: %2)").arg(e.code).arg(e.description));
        if ((e.code & 0xff) == SQLITE_NOTADB)
            return refused(FileRefusal::WrongKey,
                           QCoreApplication::translate("FileCheck", "файл не открывается с паролем базы данных: "
                                          "он защищён другим паролем или повреждён"));
        return refused(FileRefusal::Unreadable, QCoreApplication::translate("FileCheck", "файл не читается (ошибка %1: %2)").arg(e.code).arg(e.description));
    }
    return done;
}

FileResult stampBackupDate(const QString& path, const QDate& date)
{
    try {
        Connection connection(path);
        connection.setKey(keyOfFile(path));
        connection.executeOrThrow("PRAGMA journal_mode = DELETE");
        connection.executeOrThrow("PRAGMA synchronous = EXTRA");
        Statement stamp = connection.prepare("UPDATE Tech SET F3 = ? WHERE F0 = 'BACKUP'");
        stamp.bind(1, date);
        const EngineError e = stamp.execute();
        if (e.code != 0)
            return refused(FileRefusal::Unwritable, QCoreApplication::translate("FileCheck", "ошибка %1: %2").arg(e.code).arg(e.description));
    } catch (const FatalError& e) {
        return refused(FileRefusal::Unwritable, QCoreApplication::translate("FileCheck", "ошибка %1: %2").arg(e.code).arg(e.description));
    }
    return done;
}

bool settleDataFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    try {
        Connection connection(path);
        connection.setKey(keyOfFile(path));
        {
            Statement read = connection.prepare("SELECT count(*) FROM sqlite_master");
            if (!read.next())
                return false;
        }
        // A journal left now holds nothing to undo (the read above rolled back any that did);
        // removed under the lock, so no other program's journal is touched.
        if (QFileInfo::exists(journalPathOf(path))) {
            connection.executeOrThrow("BEGIN EXCLUSIVE");
            QFile::remove(journalPathOf(path));
            connection.executeOrThrow("ROLLBACK");
        }
        return true;
    } catch (const FatalError&) {
        return false;
    }
}

namespace {

// The PW row of the file at `path` under `key`; nullopt when it cannot be read.
std::optional<QString> loginPasswordRowOf(const QString& path, const QByteArray& key)
{
    try {
        Connection connection(path);
        connection.setKey(key);
        return readLoginPasswordRow(connection);
    } catch (const FatalError&) {
        return std::nullopt;
    }
}

QByteArray saltOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(kFileSaltBytes) : QByteArray();
}

}  // namespace

FileResult restoreDataFileFrom(const QString& source, const std::function<std::optional<QString>()>& askCopyPassword)
{
    const QString dataFile = dataFilePath();
    const QString named = QCoreApplication::translate("FileCheck", "Резервная копия ") + QDir::toNativeSeparators(source) + QStringLiteral(": ");
    QByteArray key;
    QByteArray booksKey;
    std::optional<QString> booksRow;
    {
        // The bytes that will become the data file are checked where they lie, beside it.
        StagedCopy copy(source, dataFile);
        if (!copy.ok())
            return copy.result();
        const QString staged = copy.stagedPath();
        key = keyOfFile(staged);
        FileResult check = checkDataFile(staged, key);
        if (check.refusedAs(FileRefusal::WrongKey)) {
            key = databasePasswordKeyOf(staged);
            check = checkDataFile(staged, key);
        }
        if (check.refusedAs(FileRefusal::WrongKey) && !plainlyNotEncrypted(staged) && askCopyPassword) {
            std::optional<QString> password = askCopyPassword();
            if (password && !password->isEmpty()) {
                key = loginPasswordKeyOf(staged, *password);
                wipeSecret(*password);
                check = checkDataFile(staged, key);
                if (check.refusedAs(FileRefusal::WrongKey))
                    check = refused(FileRefusal::WrongKey,
                                    QCoreApplication::translate("FileCheck", "файл не открывается ни с паролем базы данных, ни с введённым "
                                                   "паролем: он защищён другим паролем или повреждён"));
            }
        }
        if (!check)
            return refused(check.kind(), named + check.text() + QStringLiteral("."));
        // Rolls back any journal of the current file, so that it is never applied to the new one.
        settleDataFile(dataFile);
        // The restored books keep the login password of the current ones: their key and PW row.
        // Books that no longer open (gone, damaged) leave the copy as it is, under its own key.
        booksKey = keyOfFile(dataFile);
        booksRow = loginPasswordRowOf(dataFile, booksKey);
        if (!booksRow || (key == booksKey && loginPasswordRowOf(staged, key) == booksRow)) {
            if (const FileResult committed = copy.commit(); !committed)
                return committed;
            useDataFileKey(dataFile, key);
            return done;
        }
    }
    // A copy under another key (the database password's, an older password) is written anew
    // under the books' salt and key, from where it lies: the staged bytes were only checked.
    const QString row = *booksRow;
    const FileResult exported = exportFileSafely(source, key, dataFile, saltOf(dataFile), booksKey,
                                                 [&row](const Connection& connection) { writeLoginPasswordRow(connection, row); });
    if (!exported)
        return refused(exported.kind(), named + exported.text() + QStringLiteral("."));
    useDataFileKey(dataFile, booksKey);
    return done;
}

}  // namespace saldiro::data
