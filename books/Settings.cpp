#include "Settings.h"

#include "Recording.h"
#include "Rows.h"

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
    const Recording recording(db, QStringLiteral("Курсы валют: доллар %1, евро %2")
                                      .arg(data::NumberText(data::RoundAmount(dollar)),
                                           data::NumberText(data::RoundAmount(euro))));
    recording.before("Cur", "F0 = ? OR F0 = ?", {kDollarRow, kEuroRow});
    db.run("UPDATE Cur SET F1 = ? WHERE F0 = ?", {data::RoundAmount(dollar), kDollarRow});
    db.run("UPDATE Cur SET F1 = ? WHERE F0 = ?", {data::RoundAmount(euro), kEuroRow});
}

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
    return data::StoredDate(stored ? *stored : QVariant());
}

void storeBackupDate(const data::Opening& db, const QDate& date)
{
    db.run("UPDATE Tech SET F3 = ? WHERE F0 = 'BACKUP'", {date});
}

void forgetBackupDate(const data::Opening& db)
{
    db.run("UPDATE Tech SET F3 = NULL WHERE F0 = 'BACKUP'");
}

}  // namespace saldiro::books
