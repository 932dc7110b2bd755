#pragma once
// A bank withdrawal that becomes an expense, and an expense that becomes a withdrawal: the
// row moves to the other table under a new number, as one undoable action.
//
// The books come out as if the operation had been entered as the new kind from the start: a
// withdrawal and an expense of the same money both take it off the remainder, so the
// remainder keeps its value (it moves only by a changed amount); an expense is paid from its
// purse, so the purse gives the amount when a withdrawal becomes an expense and gets it back
// when an expense becomes a withdrawal ("В банке" moves the other way). So the remainder stays
// the bank sum minus the expense sum, and each purse what moved it.

#include "Expenses.h"
#include "OperationEdits.h"

#include "data/Money.h"
#include "data/Result.h"

#include <QDate>
#include <QString>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

// The bank operation `number` becomes the expense `fields` (its amount as an expense's, the
// money that left: 85 for a withdrawal of −85). Returns the expense's number. A purse without
// a balance row is refused, as when entering.
data::Result<qint64, EditRefusal> convertToExpense(const data::Opening& db, qint64 number, const Expense& fields);

// The expense `number` becomes a bank operation of `signedAmount` (a withdrawal negative) with
// `comment`. Returns the bank operation's number. Its purse gets the expense's amount back
// (a purse without a balance row stays without, as when the expense is deleted).
data::Result<qint64, EditRefusal> convertToBankOperation(const data::Opening& db, qint64 number, const QDate& date,
                                                         data::Money signedAmount, const QString& comment);

}  // namespace saldiro::books
