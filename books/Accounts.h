#pragma once
// The register of expense accounts (Bills_Dict).

#include "data/Result.h"

#include <QString>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

// Why a change of an account was refused: an account that is no longer in the register (a list
// older than the file) is never recreated by a rename nor given expenses; an account that
// still has expenses is not deleted (they would drop out of every table).
enum class AccountRefusal { Gone, HasExpenses };
using AccountChange = data::Result<void, AccountRefusal>;

bool accountExists(const data::Opening& db, qint64 account);
// Its name; empty when it has none or is not there.
QString accountName(const data::Opening& db, qint64 account);
// Replaces the register row with the new name.
AccountChange renameAccount(const data::Opening& db, qint64 account, const QString& name);
// How many expenses are charged to the account.
qint64 accountExpenseCount(const data::Opening& db, qint64 account);
// Removes the register row of an account without expenses, and its budget.
AccountChange deleteAccount(const data::Opening& db, qint64 account);
// A new account under a code no row uses (nextAccountCode). Returns the code.
qint64 addAccount(const data::Opening& db, const QString& name);
// Charges every expense of `from` to `to`.
AccountChange moveExpenses(const data::Opening& db, qint64 from, qint64 to);

}  // namespace saldiro::books
