/*
 * Changes or deletes stored operations and keeps the remainder and the purse balances in step with
 * them. An edit reads the old row first, since the balances move only by the difference between
 * old and new; whatever can refuse it is checked before the Recording opens, so a refusal writes
 * nothing. Deletion first gathers the operations that exist, with whole receipts, and then removes
 * them one by one under a single Recording.
 */
#include "OperationEdits.h"

#include "Deletions.h"
#include "Purses.h"
#include "Receipts.h"
#include "Recording.h"
#include "Remainder.h"
#include "Rows.h"

#include "data/Values.h"

#include <QSet>

namespace saldiro::books {

data::Result<void, EditRefusal> editExpense(const data::Opening& db, qint64 number, const Expense& fields)
{
    const std::optional<StoredExpense> old = expenseRow(db, number);
    if (!old)
        return data::refused(EditRefusal::Gone);
    // An expense stored without a purse counts as moved to a new one, so the chosen purse must
    // have a balance.
    const bool samePurse = old->purse && *old->purse == fields.purse;
    if (!samePurse && !purseBalance(db, fields.purse))
        return data::refused(EditRefusal::NoPurseBalance);
    const data::Money amount = fields.amount;
    const Recording recording(db, QStringLiteral("Изменение расхода N %1 — %2").arg(number).arg(fields.name));
    recording.update("Bills", "F1 = ?, F2 = ?, F3 = ?, F4 = ?, F5 = ?, F6 = ?",
                     {fields.date, fields.account, amount.stored(), fields.name, fields.note, fields.purse}, "F0 = ?", {number});
    // Spending more lowers the remainder: an expense raised from 100 to 130 moves it by 100 - 130
    // = -30.
    moveRemainder(db, old->amount - amount);
    if (samePurse) {
        movePurseBalance(db, fields.purse, old->amount - amount, MissingBalance::LeaveAlone);
    } else {
        // With a changed purse the two balances move by full amounts: 100 goes back to the old
        // purse and 130 leaves the new one.
        if (old->purse)
            movePurseBalance(db, *old->purse, old->amount, MissingBalance::LeaveAlone);
        movePurseBalance(db, fields.purse, -amount, MissingBalance::LeaveAlone);
    }
    return data::done;
}

data::Result<void, EditRefusal> editBankOperation(const data::Opening& db, qint64 number, const QDate& date,
                                             data::Money signedAmount, const QString& comment)
{
    const std::optional<StoredBankOperation> old = bankRow(db, number);
    if (!old)
        return data::refused(EditRefusal::Gone);
    const data::Money amount = signedAmount;
    const Recording recording(db, QStringLiteral("Изменение операции банка N %1 — %2").arg(number).arg(comment));
    recording.update("Bank", "F1 = ?, F2 = ?, F3 = ?", {date, amount.stored(), comment}, "F0 = ?", {number});
    // The sign is the reverse of an expense's, because a bank amount adds to the remainder: a
    // withdrawal corrected from -50 to -80 moves it by -30.
    moveRemainder(db, amount - old->amount);
    return data::done;
}

int deleteOperations(const data::Opening& db, const QList<OperationRef>& operations)
{
    // Only what is there: an action that changes nothing leaves no entry to undo.
    // A part of a receipt takes the whole receipt with it.
    QList<OperationRef> present;
    // Bank and Bills number their rows separately, so the same number may stand for two operations
    // and each table needs its own set.
    QSet<qint64> listedBank;
    QSet<qint64> listedExpenses;
    for (const OperationRef& operation : operations) {
        // A receipt's row of the journal names the receipt by its first part, which may be gone.
        const std::optional<qint64> receipt = operation.expense ? receiptOf(db, operation.number) : std::nullopt;
        QList<qint64> parts;
        if (receipt)
            parts = receiptParts(db, *receipt);
        else if (operation.expense ? expenseRow(db, operation.number).has_value() : bankRow(db, operation.number).has_value())
            parts = {operation.number};
        for (qint64 part : parts) {
            QSet<qint64>& listed = operation.expense ? listedExpenses : listedBank;
            // Two chosen parts of one receipt both expand to all its parts; each is listed once.
            if (!listed.contains(part)) {
                listed.insert(part);
                present.append({operation.expense, part});
            }
        }
    }
    if (present.isEmpty())
        return 0;
    const Recording recording(db, QStringLiteral("Удаление операций: %1").arg(present.size()));
    int deleted = 0;
    for (const OperationRef& operation : present) {
        const Deletion done =
            operation.expense ? deleteExpense(db, operation.number) : deleteBankOperation(db, operation.number);
        if (done)
            ++deleted;
    }
    return deleted;
}

}  // namespace saldiro::books
