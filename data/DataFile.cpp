#include "DataFile.h"

#include <QDir>

namespace saldiro::data {
namespace {

QString& directoryStore()
{
    static QString directory = QDir::currentPath();
    return directory;
}

}  // namespace

QByteArray databasePasswordSetting()
{
    const QByteArray fromEnvironment = qgetenv("SALDIRO_DATABASE_PASSWORD");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QByteArrayLiteral("vlortesq8164");
}

void setProgramDirectory(const QString& directory)
{
    directoryStore() = QDir(directory).absolutePath();
}

QString programDirectory()
{
    return directoryStore();
}

QString dataFilePath()
{
    return QDir(programDirectory()).filePath(QStringLiteral("sr.mdb"));
}

QString backupFilePath()
{
    return QDir(programDirectory()).filePath(QStringLiteral("sr_backup.mdb"));
}

}  // namespace saldiro::data
