/*
 * Looks up, renames, adds and deletes expense accounts and moves expenses between them, all on an
 * Opening the caller passes in; nothing here calls commit on it. Changes to existing accounts
 * check the register first and return a refusal before any write. Writes then go through a
 * Recording titled with the account's code, and usually its name.
 */
#include "Accounts.h"

#include "Codes.h"
#include "Recording.h"
#include "Rows.h"
#include "Schedules.h"

namespace saldiro::books {

bool accountExists(const data::Opening& db, qint64 account)
{
    return lastValue(db, "SELECT F0 FROM Bills_Dict WHERE F0 = ?", {account}).has_value();
}

QString accountName(const data::Opening& db, qint64 account)
{
    return textOrEmpty(lastValue(db, "SELECT F1 FROM Bills_Dict WHERE F0 = ?", {account}));
}

AccountChange renameAccount(const data::Opening& db, qint64 account, const QString& name)
{
    if (!accountExists(db, account))
        return data::refused(AccountRefusal::Gone);
    const Recording recording(db, QStringLiteral("Изменение счета %1 — %2").arg(account).arg(name));
    // Expenses point at the account by code (Bills.F2), so putting the row back under the same
    // code keeps them attached.
    recording.remove("Bills_Dict", "F0 = ?", {account});
    recording.insert("Bills_Dict", "F0, F1", {account, name});
    return data::done;
}

qint64 accountExpenseCount(const data::Opening& db, qint64 account)
{
    return lastValue(db, "SELECT count(*) FROM Bills WHERE F2 = ?", {account}).value_or(0).toLongLong();
}

AccountChange deleteAccount(const data::Opening& db, qint64 account)
{
    if (!accountExists(db, account))
        return data::refused(AccountRefusal::Gone);
    // Checked after existence, so a missing account that still has expenses is reported as Gone.
    if (accountExpenseCount(db, account) > 0)
        return data::refused(AccountRefusal::HasExpenses);
    // The title must be built before the row is removed, because accountName reads that row and
    // would return an empty name afterwards.
    const Recording recording(db, QStringLiteral("Удаление счета %1 — %2").arg(account).arg(accountName(db, account)));
    recording.remove("Bills_Dict", "F0 = ?", {account});
    // Its budget goes with it: a later account under the same code starts without one.
    recording.remove("Budget", "F0 = ?", {account});
    // What is charged to it can no longer be posted: paused, not deleted.
    pauseUsing(db, schedulesUsingAccount(db, account));
    return data::done;
}

qint64 addAccount(const data::Opening& db, const QString& name)
{
    const qint64 code = nextAccountCode(db);
    const Recording recording(db, QStringLiteral("Новый счет %1 — %2").arg(code).arg(name));
    recording.insert("Bills_Dict", "F0, F1", {code, name});
    return code;
}

AccountChange moveExpenses(const data::Opening& db, qint64 from, qint64 to)
{
    // Expenses moved to an account that is gone would drop out of every table.
    if (!accountExists(db, to))
        return data::refused(AccountRefusal::Gone);
    const Recording recording(db, QStringLiteral("Перенос расходов со счета %1 на счет %2").arg(from).arg(to));
    // The new code binds first: moving from 3 to 7 sets F2 = 7 where F2 = 3. When no expense
    // matches, the result is still done.
    recording.update("Bills", "F2 = ?", {to}, "F2 = ?", {from});
    return data::done;
}

}  // namespace saldiro::books
