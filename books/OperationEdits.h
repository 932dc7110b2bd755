#pragma once
// Correcting operations from the journal: an expense or a bank operation saved with new
// fields, and several operations deleted at once; each one action, one undoable entry.

#include "Expenses.h"

#include "data/Money.h"
#include "data/Result.h"

#include <QDate>
#include <QList>
#include <QString>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

enum class EditRefusal {
    Gone,            // the operation is no longer there
    NoPurseBalance,  // the new purse has no balance to lower
};

// The row gets the new fields; the remainder moves by the old amount minus the new one, the
// old purse gets the old amount back and the new purse gives the new one (both the same purse
// when it is kept; a purse without a balance row is left alone only when it is kept).
data::Result<void, EditRefusal> editExpense(const data::Opening& db, qint64 number, const Expense& fields);

// `signedAmount` is the typed amount with its sign (a withdrawal negative); the row keeps it
// and the remainder moves by the difference.
data::Result<void, EditRefusal> editBankOperation(const data::Opening& db, qint64 number, const QDate& date,
                                             data::Money signedAmount, const QString& comment);

struct OperationRef {
    bool expense = false;
    qint64 number = 0;
};
// Deletes each one as the service window's deletion does (the remainder and the purses get
// their amounts back); a part of a receipt takes every part of it. Returns how many were
// there to delete.
int deleteOperations(const data::Opening& db, const QList<OperationRef>& operations);

}  // namespace saldiro::books
