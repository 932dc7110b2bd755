#pragma once
// Where the data file lies and with which password it is opened.

#include <QByteArray>
#include <QString>

namespace saldiro::data {

// The value of the setting DatabasePassword: SALDIRO_DATABASE_PASSWORD when set,
// otherwise the program's default. Never logged or shown.
QByteArray databasePasswordSetting();

// The program's directory: where sr.mdb, sr_backup.mdb and the help file lie.
// Set once at start (from --data-dir, SALDIRO_DATA_DIR or the executable's folder).
void setProgramDirectory(const QString& directory);
QString programDirectory();

QString dataFilePath();    // <program directory>/sr.mdb
QString backupFilePath();  // <program directory>/sr_backup.mdb

// The marker that the schema writes into PRAGMA application_id.
inline constexpr int kApplicationId = 1396788292;

}  // namespace saldiro::data
