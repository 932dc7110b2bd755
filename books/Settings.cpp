#include "Settings.h"

#include "Recording.h"
#include "Rows.h"

#include "data/Money.h"
#include "data/Values.h"

namespace saldiro::books {
namespace {

constexpr qint64 kDollarRow = 2;
constexpr qint64 kEuroRow = 3;

std::optional<double> rate(const data::Opening& db, qint64 row)
{
    const std::optional<QVariant> value = lastValue(db, "SELECT F1 FROM Cur WHERE F0 = ?", {row});
    if (!value || value->isNull())
        return std::nullopt;
    return value->toDouble();
}

}  // namespace

Rates storedRates(const data::Opening& db)
{
    return {rate(db, kDollarRow), rate(db, kEuroRow)};
}

void storeRates(const data::Opening& db, double dollar, double euro)
{
    // A rate is kept to the kopeck, as a price in roubles is.
    const data::Money dollarPrice = data::Money::fromRoubles(dollar);
    const data::Money euroPrice = data::Money::fromRoubles(euro);
    const Recording recording(db, QStringLiteral("Курсы валют: доллар %1, евро %2")
                                      .arg(dollarPrice.text(), euroPrice.text()));
    recording.update("Cur", "F1 = ?", {dollarPrice.stored()}, "F0 = ?", {kDollarRow});
    recording.update("Cur", "F1 = ?", {euroPrice.stored()}, "F0 = ?", {kEuroRow});
}

// The login password's row and the backup date are written without a record: neither is a
// change of the books that an undo could take back (docs/journal.md).
void storeLoginPassword(const data::Opening& db, const QString& storedForm)
{
    removeLoginPassword(db);
    db.run("INSERT INTO Tech (F0, F1) VALUES ('PW', ?)", {storedForm});
}

void removeLoginPassword(const data::Opening& db)
{
    db.run("DELETE FROM Tech WHERE F0 = 'PW'");
}

QDate backupDate(const data::Opening& db)
{
    const std::optional<QVariant> stored = lastValue(db, "SELECT F3 FROM Tech WHERE F0 = 'BACKUP'");
    return data::storedDate(stored ? *stored : QVariant());
}

void storeBackupDate(const data::Opening& db, const QDate& date)
{
    db.run("UPDATE Tech SET F3 = ? WHERE F0 = 'BACKUP'", {date});
}


}  // namespace saldiro::books
