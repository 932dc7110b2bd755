#pragma once
// Expenses (Bills): charged to an account, paid from a purse, taken off the remainder.

#include <QDate>
#include <QString>

#include <variant>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

struct Expense {
    QDate date;
    qint64 account = 0;
    double amount = 0;  // as typed; the row keeps it rounded to the cent
    QString name;
    QString note;
    qint64 purse = 0;
};

struct ExpenseEntered {
    double amount = 0;        // as stored
    double purseBalance = 0;  // the purse's new balance
    double purseTotal = 0;    // the money in all purses after it
    qint64 number = 0;        // the expense's number
};

// A purse without a balance row has no balance to lower: nothing is written.
enum class ExpenseRefusal { NoPurseBalance };

// The row, the remainder and the purse's balance, all lowered by the stored amount.
std::variant<ExpenseEntered, ExpenseRefusal> enterExpense(const data::Opening& db, const Expense& expense);

}  // namespace saldiro::books
