#include "DataFile.h"

#include "ProgramLanguage.h"

#include "Opening.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace saldiro::data {
namespace {

// SALDIRO_SHARED_FROM_BINDIR (from the build): the way from the installed executable's folder
// to the shared folder, ../share/saldiro with GNUInstallDirs' defaults.

QString installedSharedDirectoryOf(const QString& executableDirectory)
{
    return QDir::cleanPath(QDir(executableDirectory).filePath(QStringLiteral(SALDIRO_SHARED_FROM_BINDIR)));
}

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
    const QString absolute = QDir(directory).absolutePath();
    // Other books: the keys derived for the last ones are of no use (copies share a salt).
    if (absolute != directoryStore())
        forgetDerivedKey();
    directoryStore() = absolute;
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

QString lockFilePath()
{
    return QDir(programDirectory()).filePath(QStringLiteral("saldiro.lock"));
}

QString datedBackupFolder()
{
    return QDir(programDirectory()).filePath(QStringLiteral("backups"));
}

QString datedBackupPath(const QDate& day)
{
    return QDir(datedBackupFolder()).filePath(QStringLiteral("sr-%1.mdb").arg(day.toString(Qt::ISODate)));
}

QDate dayOfDatedBackup(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (name.size() != 17 || !name.startsWith(u"sr-") || !name.endsWith(u".mdb"))
        return {};
    return QDate::fromString(name.mid(3, 10), Qt::ISODate);
}

QStringList datedBackupFiles()
{
    const QDir folder(datedBackupFolder());
    QStringList files;
    // ISO dates sort as the days do.
    for (const QString& name : folder.entryList({QStringLiteral("sr-*.mdb")}, QDir::Files, QDir::Name)) {
        if (dayOfDatedBackup(name).isValid())
            files << folder.filePath(name);
    }
    return files;
}

bool runsInstalled(const QString& executableDirectory)
{
    const QString dataFileName = QStringLiteral("sr.mdb");
    return !QFileInfo::exists(QDir(executableDirectory).filePath(dataFileName))
        && QFileInfo::exists(QDir(installedSharedDirectoryOf(executableDirectory)).filePath(dataFileName));
}

QString sharedDirectoryOf(const QString& executableDirectory)
{
    const QString installed = installedSharedDirectoryOf(executableDirectory);
    if (runsInstalled(executableDirectory))
        return installed;
    // An sr.mdb put beside an installed executable: its help still lies under the prefix.
    const QString helpFileName = QStringLiteral("saldiro.hlp");
    if (!QFileInfo::exists(QDir(executableDirectory).filePath(helpFileName))
        && QFileInfo::exists(QDir(installed).filePath(helpFileName)))
        return installed;
    return QDir(executableDirectory).absolutePath();
}

QString helpFilePath()
{
    // The help in the program's language when it is there; the Russian original otherwise.
    const QDir shared(sharedDirectoryOf(QCoreApplication::applicationDirPath()));
    const QString translated =
        shared.filePath(QStringLiteral("saldiro%1.hlp").arg(languageSuffix(chosenLanguage())));
    return QFileInfo::exists(translated) ? translated : shared.filePath(QStringLiteral("saldiro.hlp"));
}

}  // namespace saldiro::data
