/*
 * Enters an expense and lowers the remainder and the paying purse by the same amount, so the three
 * stay in step. The balance check comes before the recording and the first write, so a refusal
 * changes nothing.
 */
#include "Expenses.h"

#include "EntryOrder.h"
#include "Purses.h"
#include "Recording.h"
#include "Remainder.h"
#include "Rows.h"

#include "data/Opening.h"

namespace saldiro::books {

data::Result<ExpenseEntered, ExpenseRefusal> enterExpense(const data::Opening& db, const Expense& expense)
{
    if (!purseBalance(db, expense.purse))
        return data::refused(ExpenseRefusal::NoPurseBalance);
    const data::Money amount = expense.amount;
    const Recording recording(db, QStringLiteral("Расход %1 — %2").arg(amount.text(), expense.name));
    const qint64 number = recording.insert("Bills", "F1, F2, F3, F4, F5, F6",
                                           {expense.date, expense.account, amount.stored(), expense.name, expense.note, expense.purse});
    noteEntered(recording, true, number);
    moveRemainder(db, -amount);
    // Dereferenced without a test because the purse's balance row was confirmed at the top.
    const data::Money balance = *movePurseBalance(db, expense.purse, -amount, MissingBalance::LeaveAlone);
    return ExpenseEntered{amount, balance, purseTotal(db), number};
}

}  // namespace saldiro::books
