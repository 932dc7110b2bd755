#include "Expenses.h"

#include "EntryOrder.h"
#include "Purses.h"
#include "Recording.h"
#include "Remainder.h"
#include "Rows.h"

#include "data/Opening.h"
#include "data/Values.h"

namespace saldiro::books {

std::variant<ExpenseEntered, ExpenseRefusal> enterExpense(const data::Opening& db, const Expense& expense)
{
    if (!purseBalance(db, expense.purse))
        return ExpenseRefusal::NoPurseBalance;
    const double amount = data::RoundAmount(expense.amount);
    const Recording recording(db, QStringLiteral("Расход %1 — %2").arg(data::NumberText(amount), expense.name));
    db.run("INSERT INTO Bills (F1, F2, F3, F4, F5, F6) VALUES (?, ?, ?, ?, ?, ?)",
           {expense.date, expense.account, amount, expense.name, expense.note, expense.purse});
    const qint64 number = lastValue(db, "SELECT last_insert_rowid()")->toLongLong();
    recording.inserted("Bills");
    noteEntered(db, recording, true, number);
    moveRemainder(db, -amount);
    const double balance = *movePurseBalance(db, expense.purse, -amount, MissingBalance::LeaveAlone);
    return ExpenseEntered{amount, balance, purseTotal(db)};
}

}  // namespace saldiro::books
