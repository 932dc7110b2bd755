/*
 * Makes one copy of the books per day and trims the older ones. makeDailyCopy() does it all before
 * returning, for a data file or for a server; ServerDailyCopy splits the server's case into
 * start(), a worker thread and land(). In both, the day's file name decides whether there is work
 * to do, and old copies are removed only after a new one has succeeded.
 */
#include "DailyCopies.h"

#include "books/BooksCopyFile.h"
#include "data/Clock.h"
#include "data/DataFile.h"
#include "data/FileCheck.h"
#include "data/FileCopy.h"
#include "data/KeyDerivation.h"
#include "data/Sqlite.h"
#include "data/ServerBooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace saldiro::backups {
namespace {

// Relies on the list being oldest first: with 16 copies the first two go and 14 remain. An entry
// leaves the list even if its file cannot be removed, so the loop still ends.
void removeOldestCopies()
{
    QStringList copies = data::datedBackupFiles();
    while (copies.size() > kDailyCopiesKept)
        QFile::remove(copies.takeFirst());
}

}  // namespace

DailyCopy makeDailyCopy()
{
    const QString target = data::datedBackupPath(data::today());
    if (QFileInfo::exists(target))
        return data::done;
    const QString folder = data::datedBackupFolder();
    if (!QDir().mkpath(folder))
        return data::refused(DailyCopyRefusal::NotMade, QCoreApplication::translate("DailyCopies", "не удалось создать папку %1").arg(folder));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (data::booksOnServer()) {
        // The server's books as they are at the start of the day, in a data file of their own.
        if (const books::CopyFileResult written = books::writeServerCopy(target); !written)
            return data::refused(DailyCopyRefusal::NotMade, written.text());
        removeOldestCopies();
        return data::done;
    }
    // A journal the engine ignores would make the copy look torn.
    data::settleDataFile(data::dataFilePath());
    {
        // The check reads the staged file, and commit() comes after it, so a copy that fails does
        // not take the day's name. That name would make later starts skip the day.
        data::StagedCopy copy(data::dataFilePath(), target);
        if (!copy.ok())
            return data::refused(DailyCopyRefusal::NotMade, copy.result().text());
        if (const data::FileResult check = data::checkDataFile(copy.stagedPath()); !check)
            return data::refused(DailyCopyRefusal::BooksDamaged, check.text());
        if (const data::FileResult committed = copy.commit(); !committed)
            return data::refused(DailyCopyRefusal::NotMade, committed.text());
    }
    removeOldestCopies();
    return data::done;
}

ServerDailyCopy::ServerDailyCopy(QObject* parent) : QObject(parent) {}

ServerDailyCopy::~ServerDailyCopy()
{
    // The copy's thread touches nothing of this program's windows: the end waits for it.
    if (thread_)
        thread_->wait();
    // Wiped after the wait, since the worker reads this member while it writes.
    data::wipeSecret(password_);
}

// Call it when running() is false, since it replaces the thread and the snapshot. If today's copy
// exists, result() keeps its initial success.
bool ServerDailyCopy::start()
{
    target_ = data::datedBackupPath(data::today());
    if (QFileInfo::exists(target_))
        return false;
    const QString folder = data::datedBackupFolder();
    if (!QDir().mkpath(folder)) {
        result_ = data::refused(DailyCopyRefusal::NotMade, QCoreApplication::translate("DailyCopies", "не удалось создать папку %1").arg(folder));
        return false;
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    try {
        snapshot_ = books::serverSnapshot();
    } catch (const data::FatalError& e) {
        result_ = data::refused(DailyCopyRefusal::NotMade, e.description);
        return false;
    }
    // Read here, before the thread starts, so the worker does not go to the settings itself.
    password_ = data::databasePasswordSetting();
    thread_ = QThread::create([this] {
        const books::CopyFileResult written = books::writeBooksCopyApart(*snapshot_, target_, password_);
        snapshot_.reset();
        written_ = written ? DailyCopy(data::done) : DailyCopy(data::refused(DailyCopyRefusal::NotMade, written.text()));
    });
    thread_->setParent(this);
    // With this object as the context, land() runs on its thread, not on the worker's.
    connect(thread_, &QThread::finished, this, &ServerDailyCopy::land);
    thread_->start(QThread::LowPriority);
    return true;
}

void ServerDailyCopy::land()
{
    // finished is sent just before the thread really ends, so it is waited for before being
    // deleted. Clearing thread_ makes running() false by the time finished() is emitted.
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    result_ = written_ ? *written_ : DailyCopy(data::refused(DailyCopyRefusal::NotMade, QString()));
    if (result_)
        removeOldestCopies();
    emit finished();
}

}  // namespace saldiro::backups
