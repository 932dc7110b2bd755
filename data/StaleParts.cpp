#include "StaleParts.h"

#include "DataFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace saldiro::data {

void removeStaleParts()
{
    // The parts of copies of the program's own files (sr.mdb, sr_backup.mdb, sr-YYYY-MM-DD.mdb):
    // QTemporaryFile's six characters after ".part-".
    const QStringList parts{QStringLiteral("*.mdb.part-??????")};
    for (const QString& folder : {programDirectory(), datedBackupFolder()}) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(parts, QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(dir.filePath(name));
    }
}

}  // namespace saldiro::data
