#pragma once
// Where the data file lies and with which password it is opened.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace saldiro::data {

// The value of the setting DatabasePassword: SALDIRO_DATABASE_PASSWORD when set,
// otherwise the program's default. Never logged or shown.
QByteArray databasePasswordSetting();

// The program's directory, its data folder: where sr.mdb and sr_backup.mdb lie. Set once at
// start (see shell/Startup.h).
void setProgramDirectory(const QString& directory);
QString programDirectory();

QString dataFilePath();    // <program directory>/sr.mdb
QString backupFilePath();  // <program directory>/sr_backup.mdb
// The lock file that keeps a second copy of the program off the same data folder.
QString lockFilePath();    // <program directory>/saldiro.lock
// The dated automatic copies: <program directory>/backups/sr-YYYY-MM-DD.mdb.
QString datedBackupFolder();
QString datedBackupPath(const QDate& day);
// The dated copies that lie there, oldest first.
QStringList datedBackupFiles();
// The day a dated copy's name carries; invalid for any other name.
QDate dayOfDatedBackup(const QString& path);

// The program's own shared folder, where the help file and the shipped empty data file lie:
// <prefix>/share/saldiro when the executable runs installed (no sr.mdb beside it, the shipped
// one under its prefix) or has no help file beside it, otherwise the executable's folder.
bool runsInstalled(const QString& executableDirectory);
QString sharedDirectoryOf(const QString& executableDirectory);
QString helpFilePath();  // <shared folder of the running executable>/saldiro.hlp

// The marker that the schema writes into PRAGMA application_id.
inline constexpr int kApplicationId = 1396788292;

}  // namespace saldiro::data
