#pragma once
// The bank remainder (the OSTATOK row of Tech): the household's whole money, the bank sum
// minus the expense sum. Only the functions here read or write it.

#include "data/Money.h"

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

// The stored remainder; 0 when it has no row or is null.
data::Money remainder(const data::Opening& db);

// The remainder rule: the remainder moves by the amount the row of the operation keeps
// (a bank amount, minus an expense, and back when one is deleted). Returns the new remainder.
data::Money moveRemainder(const data::Opening& db, data::Money storedAmount);

// Back to 0, for a cleared database.
void resetRemainder(const data::Opening& db);

}  // namespace saldiro::books
