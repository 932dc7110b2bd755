#pragma once
// Bank operations (Bank): a deposit or a withdrawal with its comment, and the remainder with it.

#include <QDate>
#include <QString>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

enum class BankDirection { Deposit, Withdrawal };

struct BankEntry {
    double storedAmount = 0;  // what the row keeps: signed, rounded to the cent
    double remainder = 0;     // the remainder after it
};

// The row and the remainder. `amount` is the typed amount (not rounded, not signed); the
// comment is stored as given (a cancelled prompt as empty text).
BankEntry enterBankOperation(const data::Opening& db, const QDate& date, BankDirection direction, double amount,
                             const QString& comment);

}  // namespace saldiro::books
