#include "BankOperations.h"

#include "EntryOrder.h"
#include "Recording.h"
#include "Remainder.h"
#include "Rows.h"

#include "data/Opening.h"
#include "data/Values.h"

namespace saldiro::books {

BankEntry enterBankOperation(const data::Opening& db, const QDate& date, BankDirection direction, double amount,
                             const QString& comment)
{
    // The signed amount is rounded (halves towards plus infinity), as the row keeps it.
    const double stored = data::roundAmount(direction == BankDirection::Deposit ? amount : -amount);
    const Recording recording(db, (stored < 0 ? QStringLiteral("Снятие из банка %1") : QStringLiteral("Поступление в банк %1"))
                                      .arg(data::numberText(stored < 0 ? -stored : stored))
                                      + (comment.isEmpty() ? QString() : QStringLiteral(" — ") + comment));
    const qint64 number = recording.insert("Bank", "F1, F2, F3", {date, stored, comment});
    noteEntered(recording, false, number);
    return {stored, moveRemainder(db, stored)};
}

}  // namespace saldiro::books
