#include "DailyCopies.h"

#include "books/BooksCopyFile.h"
#include "data/Clock.h"
#include "data/DataFile.h"
#include "data/FileCheck.h"
#include "data/FileCopy.h"
#include "data/ServerBooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace saldiro::backups {
namespace {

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

}  // namespace saldiro::backups
