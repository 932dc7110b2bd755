/*
 * Moves an operation between Bank and Bills by removing its row, inserting a new one in the other
 * table, and then shifting the remainder and the purse balance to match. Both functions read the
 * old row first, since its amount is still needed once the row is gone. They refuse before a
 * Recording is made, so a refused conversion changes nothing.
 */
#include "Conversions.h"

#include "Deletions.h"
#include "EntryOrder.h"
#include "Purses.h"
#include "Recording.h"
#include "Remainder.h"
#include "Rows.h"

namespace saldiro::books {
data::Result<qint64, EditRefusal> convertToExpense(const data::Opening& db, qint64 number, const Expense& fields)
{
    const std::optional<StoredBankOperation> old = bankRow(db, number);
    if (!old)
        return data::refused(EditRefusal::Gone);
    // The balance row has to exist before anything is written, since LeaveAlone further down adds
    // none.
    if (!purseBalance(db, fields.purse))
        return data::refused(EditRefusal::NoPurseBalance);
    const data::Money amount = fields.amount;
    const Recording recording(db, QStringLiteral("Снятие N %1 стало расходом — %2").arg(number).arg(fields.name));
    // Not a deletion: the withdrawal lives on as the expense, so it is no row of the bin.
    recording.remove("Bank", "F0 = ?", {number});
    const qint64 expense = recording.insert("Bills", "F1, F2, F3, F4, F5, F6",
                                            {fields.date, fields.account, amount.stored(), fields.name, fields.note, fields.purse});
    // Each flag tells which table the number after it belongs to: true for Bills, false for Bank.
    keepPlace(recording, false, number, true, expense);
    // The bank operation's effect goes, the expense's comes: nothing when the money is the same.
    moveRemainder(db, -old->amount - amount);
    movePurseBalance(db, fields.purse, -amount, MissingBalance::LeaveAlone);
    return expense;
}

data::Result<qint64, EditRefusal> convertToBankOperation(const data::Opening& db, qint64 number, const QDate& date,
                                                         data::Money signedAmount, const QString& comment)
{
    const std::optional<StoredExpense> old = expenseRow(db, number);
    if (!old)
        return data::refused(EditRefusal::Gone);
    const data::Money amount = signedAmount;
    const Recording recording(db, QStringLiteral("Расход N %1 стал снятием — %2").arg(number).arg(comment));
    recording.remove("Bills", "F0 = ?", {number});
    const qint64 bank = recording.insert("Bank", "F1, F2, F3", {date, amount.stored(), comment});
    keepPlace(recording, true, number, false, bank);
    // An expense of 85 that becomes −80 moves the remainder by 85 − 80 = 5; one that becomes −85
    // moves it by 0.
    moveRemainder(db, old->amount + amount);
    if (old->purse)
        movePurseBalance(db, *old->purse, old->amount, MissingBalance::LeaveAlone);
    return bank;
}

}  // namespace saldiro::books
