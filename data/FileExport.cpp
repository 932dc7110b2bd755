/*
 * Copies the books into a fresh file under another key and salt, then puts it in the target's
 * place. exportFileSafely() stages an empty file, has exportBooks() fill it through a connection
 * to the source, runs the caller's extra writes on a second connection and checks the result on a
 * third before commit(). Engine failures travel as FatalError to one catch, which turns them into
 * a refusal.
 */
#include "FileExport.h"

#include "FileCheck.h"
#include "FileCopy.h"
#include "KeyDerivation.h"
#include "Sqlite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <string>

namespace saldiro::data {
namespace {

qint64 pragmaValue(const Connection& connection, std::string_view pragma)
{
    Statement read = connection.prepare(pragma);
    // Without a row there is no number to carry over; code 0 marks an error that the engine itself
    // did not report.
    if (!read.next())
        throw FatalError{0, QString::fromUtf8(pragma.data(), qsizetype(pragma.size())) + QStringLiteral(": no answer")};
    return read.value(0).toLongLong();
}

// Writes the books of the open `from` into the empty file `into`: the engine's export copies
// the schema and every row, the two header values it leaves out are set by hand.
void exportBooks(const Connection& from, const QString& into, const QByteArray& saltedKey)
{
    // The old key must open the source before anything is written.
    const qint64 applicationId = pragmaValue(from, "PRAGMA application_id");
    const qint64 userVersion = pragmaValue(from, "PRAGMA user_version");
    Statement attach = from.prepare("ATTACH DATABASE ? AS fresh KEY ?");
    // Bound values need no quoting, so a path with an apostrophe works as it is.
    attach.bind(1, into);
    attach.bind(2, QString::fromLatin1(saltedKey));
    if (const EngineError e = attach.execute(); e.code != 0)
        throw FatalError{e.code, e.description};
    // Only the new file changes: a crash leaves a part that the next copy removes.
    from.executeOrThrow("PRAGMA fresh.journal_mode = OFF");
    from.executeOrThrow("SELECT sqlcipher_export('fresh')");
    from.executeOrThrow("PRAGMA fresh.application_id = " + std::to_string(applicationId));
    from.executeOrThrow("PRAGMA fresh.user_version = " + std::to_string(userVersion));
    from.executeOrThrow("DETACH DATABASE fresh");
}

// Reads the file's first bytes without any key; an unreadable file gives an empty array and a
// short one fewer bytes.
QByteArray saltOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(kFileSaltBytes) : QByteArray();
}

}  // namespace

FileResult exportFileSafely(const QString& source, const QByteArray& sourceKey, const QString& target,
                            const QByteArray& salt, const QByteArray& newKey,
                            const std::function<void(const Connection&)>& alsoWrite)
{
    if (!QFileInfo(source).isFile())
        return refused(FileRefusal::Unreadable, QCoreApplication::translate("FileExport", "файл %1 не найден").arg(source));
    // The bytes alone of a file with a journal beside it are a torn file.
    if (QFileInfo::exists(journalPathOf(source)))
        return refused(FileRefusal::Busy, QCoreApplication::translate("FileExport", "рядом с файлом %1 лежит журнал незавершённого изменения").arg(source));
    StagedCopy staged(target);
    if (!staged.ok())
        return staged.result();
    QByteArray saltedKey = rawKeyWithSalt(newKey, salt);
    if (saltedKey.isEmpty())
        return refused(FileRefusal::WrongKey, QCoreApplication::translate("FileExport", "файл %1: новый ключ задан не полностью").arg(target));
    try {
        {
            Connection from(source);
            from.setKey(sourceKey);
            exportBooks(from, staged.stagedPath(), saltedKey);
        }
        // The salted key is needed only for the attach; the catch wipes it too, for an export that
        // threw before this line.
        wipeSecret(saltedKey);
        if (alsoWrite) {
            Connection fresh(staged.stagedPath());
            fresh.setKey(newKey);
            // This journal mode lasts only as long as its connection, so the one set during the
            // export does not apply here.
            fresh.executeOrThrow("PRAGMA journal_mode = OFF");
            alsoWrite(fresh);
        }
        if (!syncFile(staged.stagedPath()))
            return refused(FileRefusal::Unwritable, QCoreApplication::translate("FileExport", "не удалось записать файл %1 на диск").arg(staged.stagedPath()));
        // Compared byte for byte, so a file that would open with newKey but carries another salt
        // is still refused.
        if (saltOf(staged.stagedPath()) != salt)
            return refused(FileRefusal::Unwritable, QCoreApplication::translate("FileExport", "файл %1 не получил новую соль ключа").arg(target));
        Connection check(staged.stagedPath());
        check.setKey(newKey);
        Statement whole = check.prepare("PRAGMA integrity_check");
        if (!whole.next() || whole.value(0).toString() != u"ok")
            return refused(FileRefusal::Damaged,
                           QCoreApplication::translate("FileExport", "файл %1 с новым ключом не прошёл проверку целостности").arg(target));
    } catch (const FatalError& e) {
        wipeSecret(saltedKey);
        return refused(FileRefusal::Unwritable,
                       QCoreApplication::translate("FileExport", "файл %1 не удалось перешифровать (ошибка %2: %3)").arg(target).arg(e.code).arg(e.description));
    }
    // The checking connection ended with the try block, so it no longer holds the new file when it
    // is renamed. Until here the target, which may also be the source, has not been written.
    return staged.commit();
}

}  // namespace saldiro::data
