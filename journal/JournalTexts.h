#pragma once
// Titles and messages of the journal and the recycle bin. The checks of an edit say what
// entering the operation says.

#include "ui/Texts.h"

#include <QString>

namespace saldiro::journal::texts {

using ui::texts::kError;
using ui::texts::kInformation;
using ui::texts::kNotANumber;
using ui::texts::kBadDate;
inline const QString kExpenseFields = QStringLiteral("Необходимо указать номер счета, сумму расхода и выбрать кошелек!");
inline const QString kNoPurseBalance = QStringLiteral(
    "У кошелька нет записи об остатке! Положите в него сумму (можно 0) кнопкой «Операция» "
    "в рамке «Кошельки» и повторите изменение.");
inline const QString kGone = QStringLiteral("Операции уже нет в базе данных.");
// A receipt's row stands for its parts: each part is edited from the list of parts.
inline const QString kReceiptByParts = QStringLiteral(
    "Чек изменяется по частям: дважды щелкните нужную часть в списке частей чека под журналом.");
inline const QString kDeletion = QStringLiteral("ВНИМАНИЕ!!! УДАЛЕНИЕ!!!");

}  // namespace saldiro::journal::texts
