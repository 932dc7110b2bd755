#include "Purses.h"

#include "Codes.h"
#include "Rows.h"

#include "data/Values.h"

namespace saldiro::books {

double purseTotal(const data::Opening& db)
{
    return amountOrZero(lastValue(db, "SELECT SUM(F1) FROM Purse"));
}

std::optional<double> purseBalance(const data::Opening& db, qint64 purse)
{
    const std::optional<QVariant> balance = lastValue(db, "SELECT F1 FROM Purse WHERE F0 = ?", {purse});
    if (!balance)
        return std::nullopt;
    return amountOrZero(balance);
}

std::optional<double> movePurseBalance(const data::Opening& db, qint64 purse, double change, MissingBalance missing)
{
    const std::optional<double> old = purseBalance(db, purse);
    if (!old && missing == MissingBalance::LeaveAlone)
        return std::nullopt;
    const double moved = data::RoundAmount(old.value_or(0.0) + data::RoundAmount(change));
    db.run("DELETE FROM Purse WHERE F0 = ?", {purse});
    db.run("INSERT INTO Purse (F0, F1) VALUES (?, ?)", {purse, moved});
    return moved;
}

double purseOperation(const data::Opening& db, qint64 purse, PurseDirection direction, double amount)
{
    const double change = direction == PurseDirection::Put ? amount : -amount;
    return *movePurseBalance(db, purse, change, MissingBalance::StartAtZero);
}

PurseFields purseFields(const data::Opening& db, qint64 purse)
{
    PurseFields fields;
    fields.name = textOrEmpty(lastValue(db, "SELECT F1 FROM Purse_Dict WHERE F0 = ?", {purse}));
    fields.note = textOrEmpty(lastValue(db, "SELECT F3 FROM Purse_Dict WHERE F0 = ?", {purse}));
    fields.balance = purseBalance(db, purse);
    return fields;
}

void savePurse(const data::Opening& db, qint64 purse, const QString& name, const QString& note)
{
    db.run("DELETE FROM Purse_Dict WHERE F0 = ?", {purse});
    db.run("INSERT INTO Purse_Dict (F0, F1, F3) VALUES (?, ?, ?)", {purse, name, note});
}

void deletePurse(const data::Opening& db, qint64 purse)
{
    db.run("DELETE FROM Purse_Dict WHERE F0 = ?", {purse});
    db.run("DELETE FROM Purse WHERE F0 = ?", {purse});
}

qint64 addPurse(const data::Opening& db, const QString& name)
{
    const qint64 code = nextPurseCode(db);
    db.run("INSERT INTO Purse_Dict (F0, F1) VALUES (?, ?)", {code, name});
    movePurseBalance(db, code, 0.0, MissingBalance::StartAtZero);
    return code;
}

}  // namespace saldiro::books
