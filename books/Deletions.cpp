/*
 * Finds and reads single rows of Bank and Bills, and deletes them while undoing their effect on
 * the remainder and the purse balance. The row readers serve the conversions too. A deletion reads
 * its row before removing it, because the amount, name and purse are used afterwards, and a
 * missing row ends it before a Recording is made.
 */
#include "Deletions.h"

#include "Purses.h"
#include "Recording.h"
#include "Remainder.h"
#include "Rows.h"

namespace saldiro::books {
namespace {

QList<qint64> numbers(data::Statement&& rows)
{
    QList<qint64> result;
    while (rows.next())
        result << rows.value(0).toLongLong();
    return result;
}

bool exists(const data::Opening& db, std::string_view sql, qint64 number)
{
    return lastValue(db, sql, {number}).has_value();
}

}  // namespace

QList<qint64> bankNumbersOn(const data::Opening& db, const QDate& date)
{
    return numbers(db.select("SELECT F0 FROM Bank WHERE F1 = ? ORDER BY F0 DESC", {date}));
}

QList<qint64> expenseNumbersOn(const data::Opening& db, const QDate& date)
{
    return numbers(db.select("SELECT F0 FROM Bills WHERE F1 = ? ORDER BY F0 DESC", {date}));
}

std::optional<StoredBankOperation> bankRow(const data::Opening& db, qint64 number)
{
    // Asked separately because a null amount and a missing row would both come out as 0 below, and
    // the callers must tell them apart.
    if (!exists(db, "SELECT F0 FROM Bank WHERE F0 = ?", number))
        return std::nullopt;
    return StoredBankOperation{amountOrZero(lastValue(db, "SELECT F2 FROM Bank WHERE F0 = ?", {number})),
                   textOrEmpty(lastValue(db, "SELECT F3 FROM Bank WHERE F0 = ?", {number}))};
}

std::optional<StoredExpense> expenseRow(const data::Opening& db, qint64 number)
{
    if (!exists(db, "SELECT F0 FROM Bills WHERE F0 = ?", number))
        return std::nullopt;
    StoredExpense row{amountOrZero(lastValue(db, "SELECT F3 FROM Bills WHERE F0 = ?", {number})),
                   textOrEmpty(lastValue(db, "SELECT F4 FROM Bills WHERE F0 = ?", {number})), std::nullopt};
    // A null purse stays nullopt; converted directly it would read as 0 and pass for a purse code.
    const std::optional<QVariant> purse = lastValue(db, "SELECT F6 FROM Bills WHERE F0 = ?", {number});
    if (purse && !purse->isNull())
        row.purse = purse->toLongLong();
    return row;
}

Deletion deleteBankOperation(const data::Opening& db, qint64 number)
{
    const std::optional<StoredBankOperation> row = bankRow(db, number);
    if (!row)
        return data::refused(DeletionRefusal::Gone);
    const Recording recording(db, QStringLiteral("Удаление операции банка N %1 на сумму %2").arg(number).arg(row->amount.text()));
    recording.removeToBin("Bank", "F0 = ?", {number});
    // Bank amounts are signed, so a withdrawal of −85 puts 85 back and a receipt of 200 takes 200
    // off.
    moveRemainder(db, -row->amount);
    return data::done;
}

Deletion deleteExpense(const data::Opening& db, qint64 number)
{
    const std::optional<StoredExpense> row = expenseRow(db, number);
    if (!row)
        return data::refused(DeletionRefusal::Gone);
    // The amount and the name go into one arg call, so a "%1" typed in a name is kept as text.
    const Recording recording(db, QStringLiteral("Удаление расхода N %1 на сумму %2 — %3").arg(number).arg(row->amount.text(), row->name));
    recording.removeToBin("Bills", "F0 = ?", {number});
    // An expense is stored as a positive sum that was taken off, so here the amount is added.
    moveRemainder(db, row->amount);
    if (row->purse)
        movePurseBalance(db, *row->purse, row->amount, MissingBalance::LeaveAlone);
    return data::done;
}

}  // namespace saldiro::books
