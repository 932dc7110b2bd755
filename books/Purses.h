#pragma once
// The purses: their register (Purse_Dict), their balance rows (Purse) and the cash put into
// or taken from them.

#include "data/Money.h"

#include <QString>

#include <optional>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

// The money in all purses; 0 when
// there is none.
data::Money purseTotal(const data::Opening& db);
// The balance of one purse; nullopt when it has no balance row (a null balance counts as 0).
std::optional<data::Money> purseBalance(const data::Opening& db, qint64 purse);

// What a purse without a balance row does when its balance moves.
enum class MissingBalance {
    StartAtZero,  // the row is created
    LeaveAlone,   // nothing is written (the expense of a deleted purse)
};

// The purse balance rule: the balance moves by `change` rounded to the cent as a stored amount
// is (halves towards plus infinity), the result rounded to the cent, and is stored as the
// purse's one balance row. So a purse holds the sum of what moved it, whatever its balance.
// Returns the new balance; nullopt when a missing row was left alone.
std::optional<data::Money> movePurseBalance(const data::Opening& db, qint64 purse, data::Money change, MissingBalance missing);

enum class PurseDirection { Put, Take };
// Cash put into or taken from a purse (a purse without a balance row starts at 0).
// Returns the new balance.
data::Money purseOperation(const data::Opening& db, qint64 purse, PurseDirection direction, data::Money amount);

// The register.
struct PurseFields {
    QString name;
    QString note;
    std::optional<data::Money> balance;  // nullopt: no balance row
};
PurseFields purseFields(const data::Opening& db, qint64 purse);
// Replaces the register row whole (name and note; nullopt keeps the stored note); the balance
// row stays as it is.
void savePurse(const data::Opening& db, qint64 purse, const QString& name, const std::optional<QString>& note);
// Removes the register row and the balance row; expenses paid from the purse keep its code.
void deletePurse(const data::Opening& db, qint64 purse);
// A new purse with a balance of 0, under a code no row uses (nextPurseCode). Returns the code.
qint64 addPurse(const data::Opening& db, const QString& name);

}  // namespace saldiro::books
