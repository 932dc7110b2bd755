#include "Accounts.h"

#include "Codes.h"
#include "Rows.h"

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
        return AccountChange::Gone;
    db.run("DELETE FROM Bills_Dict WHERE F0 = ?", {account});
    db.run("INSERT INTO Bills_Dict (F0, F1) VALUES (?, ?)", {account, name});
    return AccountChange::Done;
}

AccountChange deleteAccount(const data::Opening& db, qint64 account)
{
    if (!accountExists(db, account))
        return AccountChange::Gone;
    db.run("DELETE FROM Bills_Dict WHERE F0 = ?", {account});
    return AccountChange::Done;
}

qint64 addAccount(const data::Opening& db, const QString& name)
{
    const qint64 code = nextAccountCode(db);
    db.run("INSERT INTO Bills_Dict (F0, F1) VALUES (?, ?)", {code, name});
    return code;
}

AccountChange moveExpenses(const data::Opening& db, qint64 from, qint64 to)
{
    // Expenses moved to an account that is gone would drop out of every table.
    if (!accountExists(db, to))
        return AccountChange::Gone;
    db.run("UPDATE Bills SET F2 = ? WHERE F2 = ?", {to, from});
    return AccountChange::Done;
}

}  // namespace saldiro::books
