#include "Remainder.h"

#include "Recording.h"
#include "Rows.h"

#include "data/Values.h"

namespace saldiro::books {
namespace {

// The key is bound like every other value.
const QString kRemainderKey = QStringLiteral("OSTATOK");

void storeRemainder(const data::Opening& db, double value)
{
    const Recording recording(db, QStringLiteral("Остаток в банке"));
    recording.update("Tech", "F2 = ?", {value}, "F0 = ?", {kRemainderKey});
}

}  // namespace

double remainder(const data::Opening& db)
{
    return amountOrZero(lastValue(db, "SELECT F2 FROM Tech WHERE F0 = ?", {kRemainderKey}));
}

double moveRemainder(const data::Opening& db, double storedAmount)
{
    const double moved = data::roundAmount(remainder(db) + storedAmount);
    storeRemainder(db, moved);
    return moved;
}

void resetRemainder(const data::Opening& db)
{
    storeRemainder(db, 0.0);
}

}  // namespace saldiro::books
