#pragma once
// Bank operations (Bank): a deposit or a withdrawal with its comment, and the remainder with it.

#include "data/Money.h"

#include <QDate>
#include <QString>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

enum class BankDirection { Deposit, Withdrawal };

struct BankEntry {
    data::Money storedAmount;  // what the row keeps: signed
    data::Money remainder;     // the remainder after it
};

// The row and the remainder. `amount` is the typed amount (not signed); the
// comment is stored as given (a cancelled prompt as empty text).
BankEntry enterBankOperation(const data::Opening& db, const QDate& date, BankDirection direction, data::Money amount,
                             const QString& comment);

}  // namespace saldiro::books
