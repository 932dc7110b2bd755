/*
 * Builds a new file next to the one it is to replace and swaps it in with a rename. StagedCopy
 * carries the state: its constructors create and in one case fill the staged file, recording the
 * first refusal instead of throwing, commit() does the swap, and the destructor clears away what
 * was not committed. Code that writes to stagedPath() itself, as rekeyFileSafely() does, has to
 * ask ok() first and flush its writing before commit(), which flushes only the folder.
 */
#include "FileCopy.h"

#include "DataFileLock.h"
#include "FileCheck.h"
#include "Opening.h"
#include "Sqlite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace saldiro::data {
namespace {

constexpr qint64 kChunk = 1 << 20;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

bool syncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// A rename is only durable once the folder's entry is on the disk too.
bool syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

StagedCopy::StagedCopy(const QString& source, const QString& target) : target_(target)
{
    if (Opening::isOpen()) {
        fail(FileRefusal::Busy, QCoreApplication::translate("FileCopy", "файл данных открыт другим действием программы"));
        return;
    }
    if (QFileInfo::exists(journalPathOf(source))) {
        fail(FileRefusal::Busy, QCoreApplication::translate("FileCopy", "рядом с файлом %1 лежит журнал незавершённого изменения").arg(source));
        return;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        fail(FileRefusal::Unreadable, QCoreApplication::translate("FileCopy", "не удалось прочитать файл %1: %2").arg(source, in.errorString()));
        return;
    }
    if (!stage())
        return;
    // Truncating reopens the file that stage() made instead of creating another, so its 0600 mode
    // stays.
    QFile out(staged_);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail(FileRefusal::Unwritable, QCoreApplication::translate("FileCopy", "не удалось записать файл %1: %2").arg(staged_, out.errorString()));
        return;
    }
    qint64 copied = 0;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        // Without this exit a failing read that never reaches the end would repeat for ever; the
        // check after the loop turns it into a refusal.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            break;
        if (out.write(chunk) != chunk.size()) {
            fail(FileRefusal::Unwritable, QCoreApplication::translate("FileCopy", "не удалось записать файл %1: %2").arg(staged_, out.errorString()));
            return;
        }
        copied += chunk.size();
    }
    // The count catches a source that changed length under the copy: 3 MiB read from a file now 5
    // MiB long is refused even without a read error.
    if (in.error() != QFileDevice::NoError || copied != in.size()) {
        fail(FileRefusal::Unreadable, QCoreApplication::translate("FileCopy", "не удалось прочитать файл %1: %2").arg(source, in.errorString()));
        return;
    }
    // flush() hands Qt's buffer to the system and fsync puts it on the disk; the other way round,
    // the buffered tail would be missed.
    if (!out.flush() || ::fsync(out.handle()) != 0) {
        fail(FileRefusal::Unwritable, QCoreApplication::translate("FileCopy", "не удалось записать файл %1 на диск: %2").arg(staged_, systemError()));
        return;
    }
    out.close();
}

StagedCopy::StagedCopy(const QString& target) : target_(target)
{
    if (Opening::isOpen()) {
        fail(FileRefusal::Busy, QCoreApplication::translate("FileCopy", "файл данных открыт другим действием программы"));
        return;
    }
    stage();
}

// apart_ makes commit() skip both the check for an open action and the carrying over of the lock.
StagedCopy::StagedCopy(const QString& target, ApartFromTheBooks) : target_(target), apart_(true)
{
    stage();
}

// For a target books.db the staged name is books.db.part- plus six characters, in the same folder
// because rename() cannot cross file systems. The sweep deletes every file of that pattern, one
// still in use included, so two staged copies for one target must not exist at the same time.
bool StagedCopy::stage()
{
    const QDir folder = QFileInfo(target_).absoluteDir();
    const QString partName = QFileInfo(target_).fileName() + QStringLiteral(".part-");
    // Parts of copies cut off by a crash are of no use to anyone.
    for (const QString& stale : folder.entryList({partName + QStringLiteral("??????")}, QDir::Files))
        QFile::remove(folder.filePath(stale));
    QTemporaryFile out(folder.filePath(partName + QStringLiteral("XXXXXX")));
    // The QTemporaryFile object ends with this function, while the file has to last until commit()
    // or the destructor.
    out.setAutoRemove(false);
    if (!out.open()) {
        fail(FileRefusal::Unwritable, QCoreApplication::translate("FileCopy", "не удалось создать файл рядом с %1: %2").arg(target_, out.errorString()));
        return false;
    }
    // Stored before the mode is changed, so that the destructor finds and removes the file if that
    // fails.
    staged_ = out.fileName();
    // The books are nobody else's business; the mode goes with the file when it is renamed.
    if (::fchmod(out.handle(), S_IRUSR | S_IWUSR) != 0) {
        fail(FileRefusal::Unwritable, QCoreApplication::translate("FileCopy", "не удалось закрыть доступ к файлу %1: %2").arg(staged_, systemError()));
        return false;
    }
    return true;
}

StagedCopy::~StagedCopy()
{
    if (!committed_ && !staged_.isEmpty())
        QFile::remove(staged_);
}

void StagedCopy::fail(FileRefusal kind, const QString& text)
{
    if (!refusal_)
        refusal_ = refused(kind, text);
}

FileResult StagedCopy::result() const
{
    if (refusal_)
        return *refusal_;
    return done;
}

FileResult StagedCopy::commit()
{
    if (!ok())
        return result();
    if (!apart_ && Opening::isOpen()) {
        fail(FileRefusal::Busy, QCoreApplication::translate("FileCopy", "файл данных открыт другим действием программы"));
        return result();
    }
    if (QFileInfo::exists(journalPathOf(target_))) {
        fail(FileRefusal::Busy, QCoreApplication::translate("FileCopy", "рядом с файлом %1 лежит журнал незавершённого изменения").arg(target_));
        return result();
    }
    // The run's lock of the books goes with them to the new file.
    std::optional<LockCarriedOver> lock;
    // Prepared before the rename and told of it only after success; a failed rename leaves this
    // function without renamed().
    if (!apart_)
        lock.emplace(staged_, target_);
    if (std::rename(QFile::encodeName(staged_).constData(), QFile::encodeName(target_).constData()) != 0) {
        fail(FileRefusal::Unwritable, QCoreApplication::translate("FileCopy", "не удалось заменить файл %1: %2").arg(target_, systemError()));
        return result();
    }
    if (lock)
        lock->renamed();
    // From here the destructor must leave staged_ alone: the file now lives under the target's
    // name.
    committed_ = true;
    // The new file is in place either way; the folder's flush only makes the rename durable.
    syncFolder(QFileInfo(target_).absolutePath());
    return done;
}

FileResult copyFileSafely(const QString& source, const QString& target)
{
    StagedCopy copy(source, target);
    return copy.commit();
}

// Source and target are the same path, so the original stays in place under the old key until the
// rename. Each early return drops the staged copy through its destructor.
FileResult rekeyFileSafely(const QString& path, const QByteArray& oldKey, const QByteArray& newKey,
                           const std::function<void(const Connection&)>& alsoWrite)
{
    StagedCopy copy(path, path);
    if (!copy.ok())
        return copy.result();
    try {
        {
            Connection staged(copy.stagedPath());
            staged.setKey(oldKey);
            // Only the staged file changes: a crash leaves a part that the next copy removes, so
            // it needs no journal. The old key must open it before anything is written.
            staged.executeOrThrow("SELECT count(*) FROM sqlite_master");
            staged.executeOrThrow("PRAGMA journal_mode = OFF");
            // Runs before the re-key, so its rows are encrypted anew with everything else and
            // arrive in the same rename.
            if (alsoWrite)
                alsoWrite(staged);
            staged.rekey(newKey);
        }
        if (!syncFile(copy.stagedPath()))
            return refused(FileRefusal::Unwritable,
                           QCoreApplication::translate("FileCopy", "не удалось записать файл %1 на диск: %2").arg(copy.stagedPath(), systemError()));
        // A second connection starts from the file and newKey alone, so it proves that the key
        // opens what was really written.
        Connection check(copy.stagedPath());
        check.setKey(newKey);
        Statement whole = check.prepare("PRAGMA integrity_check");
        // A whole file answers with the single row "ok", a damaged one with descriptions of its
        // problems; no row at all is refused too.
        if (!whole.next() || whole.value(0).toString() != u"ok")
            return refused(FileRefusal::Damaged,
                           QCoreApplication::translate("FileCopy", "файл %1 с новым ключом не прошёл проверку целостности").arg(path));
    } catch (const FatalError& e) {
        // An old key that does not open the copy ends here as well, and is reported as Unwritable,
        // not WrongKey.
        return refused(FileRefusal::Unwritable,
                       QCoreApplication::translate("FileCopy", "файл %1 не удалось перешифровать (ошибка %2: %3)").arg(path).arg(e.code).arg(e.description));
    }
    return copy.commit();
}

}  // namespace saldiro::data
