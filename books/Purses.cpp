/*
 * Reads and writes a purse across two tables, its register row in Purse_Dict and its balance row
 * in Purse, both keyed by F0. Balance changes here end in movePurseBalance, which swaps the old
 * row for a new one. Each writing function makes its Recording before calling another writer: the
 * first Recording of a transaction names the undo entry and later ones join it.
 */
#include "Purses.h"

#include "Codes.h"
#include "Recording.h"
#include "Rows.h"
#include "Schedules.h"


namespace saldiro::books {

data::Money purseTotal(const data::Opening& db)
{
    // Summed by the engine and rounded once: the REAL sum carries noise below the kopeck.
    return amountOrZero(lastValue(db, "SELECT SUM(F1) FROM Purse"));
}

std::optional<data::Money> purseBalance(const data::Opening& db, qint64 purse)
{
    // Two kinds of nothing are kept apart: no row leaves the outer optional empty, while a row
    // with a null F1 still counts as a balance.
    const std::optional<QVariant> balance = lastValue(db, "SELECT F1 FROM Purse WHERE F0 = ?", {purse});
    if (!balance)
        return std::nullopt;
    return amountOrZero(balance);
}

std::optional<data::Money> movePurseBalance(const data::Opening& db, qint64 purse, data::Money change, MissingBalance missing)
{
    const std::optional<data::Money> old = purseBalance(db, purse);
    if (!old && missing == MissingBalance::LeaveAlone)
        return std::nullopt;
    const data::Money moved = old.value_or(data::Money()) + change;
    const Recording recording(db, QStringLiteral("Остаток кошелька %1").arg(purse));
    // Removing before inserting keeps one row per purse and also creates the row when there was
    // none.
    recording.remove("Purse", "F0 = ?", {purse});
    recording.insert("Purse", "F0, F1", {purse, moved.stored()});
    return moved;
}

data::Money purseOperation(const data::Opening& db, qint64 purse, PurseDirection direction, data::Money amount)
{
    // Taking is a negative change: 30.00 taken from a purse holding 100.00 gives -30.00 and stores
    // 70.00.
    const data::Money change = direction == PurseDirection::Put ? amount : -amount;
    const QString name = textOrEmpty(lastValue(db, "SELECT F1 FROM Purse_Dict WHERE F0 = ?", {purse}));
    const Recording recording(db, (direction == PurseDirection::Put ? QStringLiteral("В кошелек %1 — %2")
                                                                    : QStringLiteral("Из кошелька %1 — %2"))
                                      .arg(amount.text(), name));
    // With StartAtZero the result is never nullopt, so it can be dereferenced; LeaveAlone here
    // would break that.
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

void savePurse(const data::Opening& db, qint64 purse, const QString& name, const std::optional<QString>& note)
{
    // A kept note stays as stored, null included.
    const QVariant storedNote =
        note ? QVariant(*note) : lastValue(db, "SELECT F3 FROM Purse_Dict WHERE F0 = ?", {purse}).value_or(QVariant());
    // The kept note has been read by now; once the row is removed it could not be looked up.
    const Recording recording(db, QStringLiteral("Изменение кошелька %1 — %2").arg(purse).arg(name));
    recording.remove("Purse_Dict", "F0 = ?", {purse});
    recording.insert("Purse_Dict", "F0, F1, F3", {purse, name, storedNote});
}

void deletePurse(const data::Opening& db, qint64 purse)
{
    // The name goes into the description while the register row still exists.
    const Recording recording(
        db, QStringLiteral("Удаление кошелька %1 — %2")
                .arg(purse)
                .arg(textOrEmpty(lastValue(db, "SELECT F1 FROM Purse_Dict WHERE F0 = ?", {purse}))));
    recording.remove("Purse_Dict", "F0 = ?", {purse});
    recording.remove("Purse", "F0 = ?", {purse});
    // What pays from it or moves its cash can no longer be posted: paused, not deleted.
    pauseUsing(db, schedulesUsingPurse(db, purse));
}

qint64 addPurse(const data::Opening& db, const QString& name)
{
    const qint64 code = nextPurseCode(db);
    const Recording recording(db, QStringLiteral("Новый кошелек %1 — %2").arg(code).arg(name));
    recording.insert("Purse_Dict", "F0, F1", {code, name});
    // A zero change writes the balance row. Without it purseBalance would give nullopt and
    // receiptRefusal would turn the purse down.
    movePurseBalance(db, code, data::Money(), MissingBalance::StartAtZero);
    return code;
}

}  // namespace saldiro::books
