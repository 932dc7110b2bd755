/*
 * Keeps one running total in a single Tech row: a move reads it, adds a signed amount and writes
 * the sum back through a Recording, so the change enters the history.
 */
#include "Remainder.h"

#include "Recording.h"
#include "Rows.h"


namespace saldiro::books {
namespace {

// The key is bound like every other value.
const QString kRemainderKey = QStringLiteral("OSTATOK");

void storeRemainder(const data::Opening& db, data::Money value)
{
    const Recording recording(db, QStringLiteral("Остаток в банке"));
    recording.update("Tech", "F2 = ?", {value.stored()}, "F0 = ?", {kRemainderKey});
}

}  // namespace

data::Money remainder(const data::Opening& db)
{
    return amountOrZero(lastValue(db, "SELECT F2 FROM Tech WHERE F0 = ?", {kRemainderKey}));
}

data::Money moveRemainder(const data::Opening& db, data::Money storedAmount)
{
    // With 1000 stored, an expense of 250 comes in as -250 and leaves 750.
    const data::Money moved = remainder(db) + storedAmount;
    storeRemainder(db, moved);
    return moved;
}

void resetRemainder(const data::Opening& db)
{
    storeRemainder(db, data::Money());
}

}  // namespace saldiro::books
