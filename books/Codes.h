#pragma once
// The codes of new purses and accounts.

#include <QtGlobal>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

// One more than the highest purse code still in use anywhere: the register, the balance rows
// and the expenses paid from a purse. A new purse never inherits a deleted one's rows.
qint64 nextPurseCode(const data::Opening& db);
// One more than the highest account code in the register or carried by an expense.
qint64 nextAccountCode(const data::Opening& db);

}  // namespace saldiro::books
