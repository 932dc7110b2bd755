#include "BankOperations.h"

#include "Remainder.h"

#include "data/Opening.h"
#include "data/Values.h"

namespace saldiro::books {

BankEntry enterBankOperation(const data::Opening& db, const QDate& date, BankDirection direction, double amount,
                             const QString& comment)
{
    // The signed amount is rounded (halves towards plus infinity), as the row keeps it.
    const double stored = data::RoundAmount(direction == BankDirection::Deposit ? amount : -amount);
    db.run("INSERT INTO Bank (F1, F2, F3) VALUES (?, ?, ?)", {date, stored, comment});
    return {stored, moveRemainder(db, stored)};
}

}  // namespace saldiro::books
