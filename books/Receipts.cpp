/*
 * Splits one purse payment into ordinary expenses and ties them together with ReceiptPart rows
 * (expense number, receipt number). Entering and editing check everything first and only then open
 * a Recording, so a refusal writes nothing and the expense calls that follow join one undo entry.
 * Reading goes the other way: ReceiptPart is joined with Bills, and the total is summed from the
 * parts because it is not stored.
 */
#include "Receipts.h"

#include "Accounts.h"
#include "Deletions.h"
#include "Expenses.h"
#include "OperationEdits.h"
#include "Purses.h"
#include "Recording.h"
#include "Rows.h"

#include "data/Opening.h"
#include "data/Values.h"

namespace saldiro::books {
namespace {

// The checks every receipt meets, entered or edited: the purse is checked by the caller.
std::optional<ReceiptRefusal> partsRefusal(const data::Opening& db, const Receipt& receipt)
{
    QList<data::Money> amounts;
    for (const ReceiptPart& part : receipt.parts)
        amounts.append(part.amount);
    // The amounts are checked before the accounts, so a bad split is refused without a query.
    if (const std::optional<ReceiptRefusal> refusal = amountsRefusal(amounts, receipt.total))
        return refusal;
    for (const ReceiptPart& part : receipt.parts) {
        if (!accountExists(db, part.account))
            return ReceiptRefusal::AccountGone;
    }
    return std::nullopt;
}

QString describedReceipt(const QString& what, const Receipt& receipt)
{
    // The two-string arg fills %1 and %2 in one pass, which leaves %3 as the lowest marker for the
    // count.
    return QStringLiteral("%1 на сумму %2, частей: %3").arg(what, receipt.total.text()).arg(receipt.parts.size());
}

Expense expenseOf(const Receipt& receipt, const ReceiptPart& part)
{
    // Date and purse come from the receipt, the rest from the part. The values are positional and
    // must follow the field order of Expense.
    return Expense{receipt.date, part.account, part.amount, part.name, part.note, receipt.purse};
}

// Makes `part` a part of `receipt`; a row left by an operation of the same number before goes.
void joinReceipt(const Recording& recording, qint64 receipt, qint64 part)
{
    recording.remove("ReceiptPart", "F0 = ?", {part});
    recording.insert("ReceiptPart", "F0, F1", {part, receipt});
}

}  // namespace

std::optional<ReceiptRefusal> amountsRefusal(const QList<data::Money>& parts, data::Money total)
{
    if (parts.size() < 2)
        return ReceiptRefusal::TooFewParts;
    data::Money sum;
    for (data::Money part : parts) {
        if (part.isZero())
            return ReceiptRefusal::ZeroPart;
        sum += part;
    }
    // The comparison is exact: parts of 3.00 and 4.50 pass with a total of 7.50 and are refused
    // with 7.51.
    if (sum != total)
        return ReceiptRefusal::NotTheTotal;
    return std::nullopt;
}

std::optional<ReceiptRefusal> receiptRefusal(const data::Opening& db, const Receipt& receipt)
{
    if (const std::optional<ReceiptRefusal> refusal = partsRefusal(db, receipt))
        return refusal;
    if (!purseBalance(db, receipt.purse))
        return ReceiptRefusal::NoPurseBalance;
    return std::nullopt;
}

std::variant<ReceiptEntered, ReceiptRefusal> enterReceipt(const data::Opening& db, const Receipt& receipt)
{
    if (const std::optional<ReceiptRefusal> refusal = receiptRefusal(db, receipt))
        return *refusal;
    // Made before the first enterExpense, so that the receipt's description names the entry and
    // not that of a single expense.
    const Recording recording(db, describedReceipt(QStringLiteral("Чек"), receipt));
    ReceiptEntered entered;
    for (const ReceiptPart& part : receipt.parts) {
        // Checked above: the purse has its balance row.
        const qint64 number = enterExpense(db, expenseOf(receipt, part)).value().number;
        // The first number must be set before joinReceipt uses it, as the first part also points
        // to itself: expenses 41 and 42 give the rows (41, 41) and (42, 41).
        if (entered.parts.isEmpty())
            entered.receipt = number;
        entered.parts.append(number);
        joinReceipt(recording, entered.receipt, number);
    }
    // Read after the loop, when every part has been charged.
    entered.purseBalance = *purseBalance(db, receipt.purse);
    entered.purseTotal = purseTotal(db);
    return entered;
}

std::optional<qint64> receiptOf(const data::Opening& db, qint64 expense)
{
    const std::optional<QVariant> receipt = lastValue(db, "SELECT F1 FROM ReceiptPart WHERE F0 = ?", {expense});
    // A ReceiptPart row with a null receipt number is treated like no row: a plain expense.
    if (!receipt || receipt->isNull())
        return std::nullopt;
    return receipt->toLongLong();
}

QList<qint64> receiptParts(const data::Opening& db, qint64 receipt)
{
    QList<qint64> parts;
    // The join with Bills leaves out parts whose expense has been deleted, though their
    // ReceiptPart row may remain.
    data::Statement st = db.select(
        "SELECT p.F0 FROM ReceiptPart AS p JOIN Bills AS b ON b.F0 = p.F0 WHERE p.F1 = ? ORDER BY p.F0", {receipt});
    while (st.next())
        parts.append(st.value(0).toLongLong());
    return parts;
}

std::optional<Receipt> storedReceipt(const data::Opening& db, qint64 receipt)
{
    data::Statement st = db.select(
        "SELECT b.F1, b.F2, b.F3, b.F4, b.F5, b.F6 FROM ReceiptPart AS p JOIN Bills AS b ON b.F0 = p.F0 "
        "WHERE p.F1 = ? ORDER BY p.F0",
        {receipt});
    Receipt stored;
    bool any = false;
    while (st.next()) {
        // Date and purse are taken from the part with the lowest number. A null purse reads as 0.
        if (!any) {
            stored.date = data::storedDate(st.value(0));
            stored.purse = st.value(5).toLongLong();
        }
        any = true;
        ReceiptPart part{st.value(1).toLongLong(), st.money(2), st.value(3).toString(), st.value(4).toString()};
        stored.total += part.amount;
        stored.parts.append(part);
    }
    if (!any)
        return std::nullopt;
    return stored;
}

int deleteReceipt(const data::Opening& db, qint64 receipt)
{
    // The list is complete before the first deletion, so the loop does not read a query whose rows
    // are disappearing.
    const QList<qint64> parts = receiptParts(db, receipt);
    if (parts.isEmpty())
        return 0;
    const Recording recording(db, QStringLiteral("Удаление чека N %1, частей: %2").arg(receipt).arg(parts.size()));
    int deleted = 0;
    for (qint64 part : parts) {
        // Only deletions that succeeded are counted, so the result can be lower than the number of
        // parts.
        if (deleteExpense(db, part).ok())
            ++deleted;
    }
    return deleted;
}

std::optional<ReceiptRefusal> editReceipt(const data::Opening& db, qint64 receipt, const Receipt& fields)
{
    const QList<qint64> parts = receiptParts(db, receipt);
    if (parts.isEmpty())
        return ReceiptRefusal::Gone;
    if (const std::optional<ReceiptRefusal> refusal = partsRefusal(db, fields))
        return refusal;
    // A stored part keeps a purse without a balance row only when the purse is kept; a new
    // part always needs the balance.
    const std::optional<StoredExpense> first = expenseRow(db, parts.first());
    // False as well when the first stored part has no purse; the balance is then required.
    const bool samePurse = first && first->purse && *first->purse == fields.purse;
    // With three stored parts on a purse that lost its balance row, an edit to three parts on that
    // purse passes, but one to four is refused. This check is also what lets value() be called on
    // enterExpense below.
    if ((!samePurse || fields.parts.size() > parts.size()) && !purseBalance(db, fields.purse))
        return ReceiptRefusal::NoPurseBalance;
    const Recording recording(db, describedReceipt(QStringLiteral("Изменение чека N %1").arg(receipt), fields));
    // Parts are matched by position, not by account or name. Three stored and two new: two are
    // edited and the third is deleted. Two stored and three new: the third is entered.
    for (qsizetype i = 0; i < fields.parts.size(); ++i) {
        const Expense expense = expenseOf(fields, fields.parts[i]);
        if (i < parts.size()) {
            editExpense(db, parts[i], expense);
        } else {
            // Joined under the existing receipt number, which does not change even when its first
            // part is gone.
            joinReceipt(recording, receipt, enterExpense(db, expense).value().number);
        }
    }
    for (qsizetype i = fields.parts.size(); i < parts.size(); ++i)
        deleteExpense(db, parts[i]);
    return std::nullopt;
}

}  // namespace saldiro::books
