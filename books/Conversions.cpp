#include "Conversions.h"

#include "Deletions.h"
#include "EntryOrder.h"
#include "Purses.h"
#include "Recording.h"
#include "Remainder.h"
#include "Rows.h"

#include "data/Values.h"

namespace saldiro::books {
namespace {

qint64 insertedNumber(const data::Opening& db)
{
    return lastValue(db, "SELECT last_insert_rowid()").value_or(QVariant()).toLongLong();
}

}  // namespace

std::variant<qint64, EditRefusal> convertToExpense(const data::Opening& db, qint64 number, const Expense& fields)
{
    const std::optional<StoredBankOperation> old = bankRow(db, number);
    if (!old)
        return EditRefusal::Gone;
    if (!purseBalance(db, fields.purse))
        return EditRefusal::NoPurseBalance;
    const double amount = data::RoundAmount(fields.amount);
    const Recording recording(db, QStringLiteral("Снятие N %1 стало расходом — %2").arg(number).arg(fields.name));
    // Not a deletion: the withdrawal lives on as the expense, so it is no row of the bin.
    recording.before("Bank", "F0 = ?", {number});
    db.run("DELETE FROM Bank WHERE F0 = ?", {number});
    db.run("INSERT INTO Bills (F1, F2, F3, F4, F5, F6) VALUES (?, ?, ?, ?, ?, ?)",
           {fields.date, fields.account, amount, fields.name, fields.note, fields.purse});
    const qint64 expense = insertedNumber(db);  // before the history's own rows are written
    recording.inserted("Bills");
    keepPlace(db, recording, false, number, true, expense);
    // The bank operation's effect goes, the expense's comes: nothing when the money is the same.
    moveRemainder(db, data::RoundAmount(-old->amount - amount));
    movePurseBalance(db, fields.purse, -amount, MissingBalance::LeaveAlone);
    return expense;
}

std::variant<qint64, EditRefusal> convertToBankOperation(const data::Opening& db, qint64 number, const QDate& date,
                                                         double signedAmount, const QString& comment)
{
    const std::optional<StoredExpense> old = expenseRow(db, number);
    if (!old)
        return EditRefusal::Gone;
    const double amount = data::RoundAmount(signedAmount);
    const Recording recording(db, QStringLiteral("Расход N %1 стал снятием — %2").arg(number).arg(comment));
    recording.before("Bills", "F0 = ?", {number});
    db.run("DELETE FROM Bills WHERE F0 = ?", {number});
    db.run("INSERT INTO Bank (F1, F2, F3) VALUES (?, ?, ?)", {date, amount, comment});
    const qint64 bank = insertedNumber(db);
    recording.inserted("Bank");
    keepPlace(db, recording, true, number, false, bank);
    moveRemainder(db, data::RoundAmount(old->amount + amount));
    if (old->purse)
        movePurseBalance(db, *old->purse, old->amount, MissingBalance::LeaveAlone);
    return bank;
}

}  // namespace saldiro::books
