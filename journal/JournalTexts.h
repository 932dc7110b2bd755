#pragma once
// Titles and messages of the journal and the recycle bin. The checks of an edit say what
// entering the operation says.

#include "ui/Texts.h"

#include <QCoreApplication>
#include <QString>

namespace saldiro::journal::texts {

using ui::texts::kError;
using ui::texts::kInformation;
using ui::texts::kNotANumber;
using ui::texts::kBadDate;
inline QString kExpenseFields()
{
    return QCoreApplication::translate("JournalTexts", "Необходимо указать номер счета, сумму расхода и выбрать кошелек!");
}
inline QString kNoPurseBalance()
{
    return QCoreApplication::translate("JournalTexts", "У кошелька нет записи об остатке! Положите в него сумму (можно 0) кнопкой «Операция» "
    "в рамке «Кошельки» и повторите изменение.");
}
inline QString kGone()
{
    return QCoreApplication::translate("JournalTexts", "Операции уже нет в базе данных.");
}
// A receipt edited in the split grid.
inline const QString kPartIncomplete = QStringLiteral(
    "Для каждой части чека необходимо выбрать счет и указать сумму числом!");
inline const QString kTooFewParts = QStringLiteral("В чеке должно быть не меньше двух частей!");
inline const QString kZeroPart = QStringLiteral("Часть чека не может быть равна 0!");
inline const QString kPartsNotTheTotal = QStringLiteral("Сумма частей (%1) не равна сумме чека (%2)!");
inline const QString kPartAccountGone = QStringLiteral("Счета одной из частей чека уже нет в справочнике счетов!");
inline QString kDeletion()
{
    return QCoreApplication::translate("JournalTexts", "ВНИМАНИЕ!!! УДАЛЕНИЕ!!!");
}

}  // namespace saldiro::journal::texts
