#pragma once
// Deleting single operations: a bank operation with its part of the remainder, an expense with
// its part of the remainder and of its purse's balance.

#include "data/Money.h"
#include "data/Result.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

// The numbers of the operations of one day, the newest first.
QList<qint64> bankNumbersOn(const data::Opening& db, const QDate& date);
QList<qint64> expenseNumbersOn(const data::Opening& db, const QDate& date);

// What the question before a deletion names; nullopt when the operation is not there.
struct StoredBankOperation {
    data::Money amount;  // a null amount counts as 0
    QString comment;
};
struct StoredExpense {
    data::Money amount;
    QString name;
    std::optional<qint64> purse;  // nullopt: paid from no purse
};
std::optional<StoredBankOperation> bankRow(const data::Opening& db, qint64 number);
std::optional<StoredExpense> expenseRow(const data::Opening& db, qint64 number);

// A number from a list older than the file (after a clearing or a restore) deletes nothing:
// the deletion is refused as gone.
enum class DeletionRefusal { Gone };
using Deletion = data::Result<void, DeletionRefusal>;
// The remainder moves back by the row's amount and the row goes.
Deletion deleteBankOperation(const data::Opening& db, qint64 number);
// The remainder and the purse get the amount back (a purse without a balance row stays
// without) and the row goes.
Deletion deleteExpense(const data::Opening& db, qint64 number);

}  // namespace saldiro::books
