/*
 * Enters a single bank row: the direction becomes a sign, the row is inserted through a Recording
 * and noted as entered, and the same signed amount then goes to moveRemainder, whose result is
 * returned beside it.
 */
#include "BankOperations.h"

#include "EntryOrder.h"
#include "Recording.h"
#include "Remainder.h"
#include "Rows.h"

#include "data/Opening.h"

namespace saldiro::books {

BankEntry enterBankOperation(const data::Opening& db, const QDate& date, BankDirection direction, data::Money amount,
                             const QString& comment)
{
    const data::Money stored = direction == BankDirection::Deposit ? amount : -amount;
    // The wording follows the stored sign, and a stored -500 is shown as 500.
    const Recording recording(db, (stored.isNegative() ? QStringLiteral("Снятие из банка %1") : QStringLiteral("Поступление в банк %1"))
                                      .arg((stored.isNegative() ? -stored : stored).text())
                                      + (comment.isEmpty() ? QString() : QStringLiteral(" — ") + comment));
    const qint64 number = recording.insert("Bank", "F1, F2, F3", {date, stored.stored(), comment});
    noteEntered(recording, false, number);
    return {stored, moveRemainder(db, stored)};
}

}  // namespace saldiro::books
