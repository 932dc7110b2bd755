#pragma once
// Receipts: one payment from a purse charged to several accounts. Each part is an ordinary
// expense (so every sum, table and chart counts it in its own account); ReceiptPart groups
// the parts under the number of the first one. A receipt is entered, edited and deleted as one
// action.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

struct ReceiptPart {
    qint64 account = 0;
    data::Money amount;
    QString name;
    QString note;
};

struct Receipt {
    QDate date;
    qint64 purse = 0;
    data::Money total;  // what was paid: the parts must add up to it
    QList<ReceiptPart> parts;
};

// Why a receipt is not entered; nothing is written then.
enum class ReceiptRefusal {
    TooFewParts,     // a receipt has two parts at least
    ZeroPart,        // a part of 0
    NotTheTotal,     // the parts do not add up to the total
    AccountGone,     // a part's account is not in the register
    NoPurseBalance,  // the purse has no balance to lower
    Gone,            // (editing) the receipt is no longer there
};

// The checks of the parts' amounts alone (two parts at least, none of 0, adding up to the
// total), for a split that is entered later (a statement row).
std::optional<ReceiptRefusal> amountsRefusal(const QList<data::Money>& parts, data::Money total);
// The first refusal the receipt meets, checked in the order above; nullopt when it may be entered.
std::optional<ReceiptRefusal> receiptRefusal(const data::Opening& db, const Receipt& receipt);

struct ReceiptEntered {
    qint64 receipt = 0;          // its number: the number of its first part
    QList<qint64> parts;         // the parts' expense numbers, in order
    data::Money purseBalance;    // the purse's new balance
    data::Money purseTotal;      // the money in all purses after it
};

// The parts become expenses of the date paid from the purse, in order; the remainder and the
// purse go down by the total. One undoable action.
std::variant<ReceiptEntered, ReceiptRefusal> enterReceipt(const data::Opening& db, const Receipt& receipt);

// The receipt the expense is a part of; nullopt for a plain expense.
std::optional<qint64> receiptOf(const data::Opening& db, qint64 expense);
// The receipt's parts that are in the books, in the order they were entered.
QList<qint64> receiptParts(const data::Opening& db, qint64 receipt);
// The receipt as stored (date, purse and total of its parts); nullopt when none of it is there.
std::optional<Receipt> storedReceipt(const data::Opening& db, qint64 receipt);

// Every part of the receipt goes, as a deleted expense does (into the bin). Returns how many.
int deleteReceipt(const data::Opening& db, qint64 receipt);

// The receipt gets the new date, purse and parts: the stored parts take the new ones in order,
// extra new parts are added, parts beyond the new ones are deleted. The remainder and the purses
// move as if the old receipt were deleted and the new one entered. One undoable action.
std::optional<ReceiptRefusal> editReceipt(const data::Opening& db, qint64 receipt, const Receipt& fields);

}  // namespace saldiro::books
