/*
 * Writes the books a connection reads into a staged, encrypted data file that replaces its target
 * only after it is synced and checked, and fills the server from such a file. Both directions
 * empty the receiving tables, run copyBooks there inside one transaction and commit only when its
 * tally agrees. The writers differ in where the snapshot and the password come from and share
 * writeInto, which turns a data::FatalError raised while copying into a refusal; restoreServerFrom
 * lets one pass to its caller.
 */
#include "BooksCopyFile.h"

#include "data/DataFile.h"
#include "data/FileCheck.h"
#include "data/FileCopy.h"
#include "data/KeyDerivation.h"
#include "data/Opening.h"
#include "data/Schema.h"
#include "data/ServerBooks.h"
#include "data/Sqlite.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>

namespace saldiro::books {
namespace {

using data::Connection;

QByteArray programSchema()
{
    // Empty when the resource cannot be opened; writeInto turns that into a refusal before it
    // opens the staged file.
    QFile file(QStringLiteral(":/data/schema.sql"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

data::Refusal<CopyFileRefusal> notMade(const QString& target, const QString& why)
{
    return data::refused(CopyFileRefusal::NotMade,
                         QCoreApplication::translate("BooksCopyFile", "копия %1 не записана: %2").arg(target, why));
}

// The file's key is derived and checked with here: the key caches of the books' opening belong
// to the main thread, and the copy's fresh salt is of no use to them anyway.
CopyFileResult writeInto(data::StagedCopy& staged, const Connection& snapshot, const QString& target,
                         const QDate& backupDate, const QByteArray& databasePassword)
{
    const QByteArray schema = programSchema();
    if (schema.isEmpty())
        return notMade(target, QStringLiteral("the program's schema is not built in"));
    if (!staged.ok())
        return notMade(target, staged.result().text());
    BooksTally tally;
    QByteArray key;
    // Set up before the key exists, so every later way out wipes it, refusals and exceptions
    // included. The key is declared outside the try block because checkDataFile needs it after the
    // copy is closed.
    const auto wipeKey = qScopeGuard([&key] { data::wipeSecret(key); });
    try {
        const QByteArray salt = data::freshFileSalt();
        QByteArray bytes = data::deriveFileKey(databasePassword, salt);
        key = data::rawKeyText(bytes);
        data::wipeSecret(bytes);
        QByteArray saltedKey = data::rawKeyWithSalt(key, salt);
        Connection copy(staged.stagedPath(), true);
        copy.setKey(saltedKey);
        data::wipeSecret(saltedKey);
        // Only the staged file is written: a crash leaves a part that the next copy removes.
        copy.executeOrThrow("PRAGMA journal_mode = OFF");
        // The indexes are filled out of order: pages read back would each be decrypted again.
        copy.executeOrThrow("PRAGMA cache_size = -262144");
        copy.executeOrThrow("BEGIN");
        copy.executeOrThrow(schema.toStdString());
        // copyBooks refuses a target that has rows, so whatever the schema script inserted has to
        // go first.
        emptyBooks(copy);
        const BooksCopied copied = copyBooks(snapshot, copy);
        // Returning here leaves the transaction uncommitted and the staged file not put in place.
        if (!copied)
            return data::refused(copied.kind() == CopyRefusal::Differs ? CopyFileRefusal::Differs : CopyFileRefusal::NotMade,
                                 copied.text());
        tally = *copied;
        // Has to follow copyBooks, which brings the Tech rows over: before it there is no row to
        // update. A source without a BACKUP row gets no stamp.
        if (backupDate.isValid()) {
            data::Statement stamp = copy.prepare("UPDATE Tech SET F3 = ? WHERE F0 = 'BACKUP'");
            stamp.bind(1, backupDate);
            if (const data::EngineError e = stamp.execute(); e.code != 0)
                throw data::FatalError{e.code, e.description};
        }
        copy.executeOrThrow("COMMIT");
    } catch (const data::FatalError& e) {
        return notMade(target, QStringLiteral("%1 (%2)").arg(e.description).arg(e.code));
    }
    // The order matters: the staged file is forced to disk, then checked with the key it was
    // written under, and only then takes the target's place. A failure at either of the first two
    // steps leaves the target as it was.
    if (!data::syncFile(staged.stagedPath()))
        return notMade(target, QCoreApplication::translate("BooksCopyFile", "файл не записан на диск"));
    if (const data::FileResult check = data::checkDataFile(staged.stagedPath(), key); !check)
        return notMade(target, check.text());
    if (const data::FileResult committed = staged.commit(); !committed)
        return notMade(target, committed.text());
    return tally;
}

}  // namespace

std::unique_ptr<Connection> serverSnapshot()
{
    std::unique_ptr<Connection> snapshot = data::connectToBooksServer();
    snapshot->executeOrThrow("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    // The snapshot is taken by the first statement, not by BEGIN.
    snapshot->executeOrThrow("SELECT 1");
    // The transaction is still open here: the snapshot lasts only as long as the returned
    // connection keeps it.
    return snapshot;
}

CopyFileResult writeBooksCopy(const Connection& snapshot, const QString& target, const QDate& backupDate)
{
    data::StagedCopy staged(target);
    return writeInto(staged, snapshot, target, backupDate, data::databasePasswordSetting());
}

CopyFileResult writeBooksCopyApart(const Connection& snapshot, const QString& target, const QByteArray& databasePassword)
{
    data::StagedCopy staged(target, data::StagedCopy::ApartFromTheBooks{});
    // The empty date is invalid, so writeInto leaves the copied date of the last backup alone.
    return writeInto(staged, snapshot, target, {}, databasePassword);
}

CopyFileResult writeServerCopy(const QString& target, const QDate& backupDate)
{
    std::unique_ptr<Connection> snapshot;
    try {
        snapshot = serverSnapshot();
    } catch (const data::FatalError& e) {
        return notMade(target, e.description);
    }
    return writeBooksCopy(*snapshot, target, backupDate);
}

CopyFileResult restoreServerFrom(const QString& copy)
{
    const auto unusable = [&copy](const QString& why) {
        return data::refused(CopyFileRefusal::Unusable, QStringLiteral("%1: %2").arg(copy, why));
    };
    if (!data::booksOnServer())
        return data::refused(CopyFileRefusal::NotMade, QCoreApplication::translate("BooksCopyFile", "книги не на сервере"));
    if (const data::FileResult check = data::checkDataFile(copy); !check)
        return unusable(check.text());
    Connection source(copy);
    source.setKey(data::keyOfFile(copy));
    {
        // copyBooks names tables and columns from this program's kSchemaTables, so a file of
        // another version is turned away before anything on the server is emptied.
        data::Statement version = source.prepare("PRAGMA user_version");
        if (!version.next() || version.value(0).toInt() != data::kSchemaVersion)
            return unusable(QCoreApplication::translate("BooksCopyFile", "копия другой версии книг (%1, программа знает версию %2)")
                                .arg(version.value(0).toInt())
                                .arg(data::kSchemaVersion));
    }
    // One transaction over the file, so the tally and the tables read after it come from the same
    // state.
    source.executeOrThrow("BEGIN");
    data::Opening db;
    // Emptying and refilling belong to one action: a refusal below returns before db.commit(), so
    // the emptied tables are not stored.
    emptyBooks(db.connection());
    const BooksCopied copied = copyBooks(source, db.connection());
    if (!copied)
        return data::refused(CopyFileRefusal::Differs, copied.text());
    db.commit();
    return *copied;
}

}  // namespace saldiro::books
