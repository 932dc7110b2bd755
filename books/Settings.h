#pragma once
// The settings kept in the data file: the currency rates (Cur), the login password's stored
// form (the PW row of Tech) and the date of the last backup (the BACKUP row of Tech).

#include <QDate>
#include <QString>

#include <optional>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

// A rate is roubles for one unit of the currency: a price, not an amount of the books, so it
// stays a number (stored rounded to the cent).
struct Rates {
    std::optional<double> dollar;  // nullopt: no row or null
    std::optional<double> euro;
};
Rates storedRates(const data::Opening& db);
// Both rates, rounded to the cent.
void storeRates(const data::Opening& db, double dollar, double euro);

// Neither the PW row nor the backup date is recorded for undo (no change of the books).
// Replaces the PW row with the stored (hashed) form; the password itself never comes here.
void storeLoginPassword(const data::Opening& db, const QString& storedForm);
void removeLoginPassword(const data::Opening& db);

// Invalid when no backup is named.
QDate backupDate(const data::Opening& db);
void storeBackupDate(const data::Opening& db, const QDate& date);

}  // namespace saldiro::books
