#pragma once
// Expenses (Bills): charged to an account, paid from a purse, taken off the remainder.

#include "data/Money.h"
#include "data/Result.h"

#include <QDate>
#include <QString>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

struct Expense {
    QDate date;
    qint64 account = 0;
    data::Money amount;
    QString name;
    QString note;
    qint64 purse = 0;
};

struct ExpenseEntered {
    data::Money amount;        // as stored
    data::Money purseBalance;  // the purse's new balance
    data::Money purseTotal;    // the money in all purses after it
    qint64 number = 0;        // the expense's number
};

// A purse without a balance row has no balance to lower: nothing is written.
enum class ExpenseRefusal { NoPurseBalance };

// The row, the remainder and the purse's balance, all lowered by the stored amount.
data::Result<ExpenseEntered, ExpenseRefusal> enterExpense(const data::Opening& db, const Expense& expense);

}  // namespace saldiro::books
