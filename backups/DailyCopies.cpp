#include "DailyCopies.h"

#include "data/Clock.h"
#include "data/DataFile.h"
#include "data/FileCheck.h"
#include "data/FileCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace saldiro::backups {

DailyCopy makeDailyCopy()
{
    const QString target = data::datedBackupPath(data::today());
    if (QFileInfo::exists(target))
        return {};
    const QString folder = data::datedBackupFolder();
    if (!QDir().mkpath(folder))
        return {QCoreApplication::translate("DailyCopies", "не удалось создать папку %1").arg(folder)};
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A journal the engine ignores would make the copy look torn.
    data::settleDataFile(data::dataFilePath());
    {
        data::StagedCopy copy(data::dataFilePath(), target);
        if (!copy.ok())
            return {copy.error()};
        const data::FileCheckResult check = data::checkDataFile(copy.stagedPath());
        if (!check.ok)
            return {check.problem, true};
        if (!copy.commit())
            return {copy.error()};
    }
    QStringList copies = data::datedBackupFiles();
    while (copies.size() > kDailyCopiesKept)
        QFile::remove(copies.takeFirst());
    return {};
}

}  // namespace saldiro::backups
