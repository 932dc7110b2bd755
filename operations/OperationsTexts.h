#pragma once
// Titles and messages that several actions of the operations window share.

#include "ui/Texts.h"

#include <QCoreApplication>
#include <QString>

namespace saldiro::operations::texts {

using ui::texts::kError;
using ui::texts::kInformation;

using ui::texts::kNotANumber;
using ui::texts::kBadDate;

// The name box holds a name while the chooser shows no purse: nothing is written.
inline QString kNoPurseChosen()
{
    return QCoreApplication::translate("OperationsTexts", "Кошелек не выбран! Выберите кошелек в списке «Выбор кошелька» и нажмите «На редакцию».");
}
// A purse chosen in the list but not loaded: its balance is not on screen, nothing is written.
inline QString kPurseNotLoaded()
{
    return QCoreApplication::translate("OperationsTexts", "Кошелек не вызван на редакцию! Выберите кошелек в списке «Выбор кошелька», нажмите «На редакцию» "
    "и повторите ввод расхода.");
}
// The loaded purse has no balance row, so its balance is unknown: the expense is not entered.
inline QString kNoPurseBalance()
{
    return QCoreApplication::translate("OperationsTexts", "У кошелька нет записи об остатке! Положите в него сумму (можно 0) кнопкой «Операция» "
    "в рамке «Кошельки», снова вызовите его на редакцию и повторите ввод расхода.");
}

// The line after an expense's success message when it passed its account's budget.
inline QString budgetPassed(const QString& account, const QString& month, const QString& over)
{
    return QStringLiteral("Бюджет «%1» на %2 превышен на %3").arg(account, month, over);
}
inline QString budgetLeft(const QString& left)
{
    return QStringLiteral("Остаток бюджета: %1").arg(left);
}
// A receipt split over accounts ("Разделить…").
inline QString kNoReceiptTotal()
{
    return QCoreApplication::translate("OperationsTexts", "Необходимо указать сумму чека и выбрать кошелек!");
}
inline QString kPartIncomplete()
{
    return QCoreApplication::translate("OperationsTexts", "Для каждой части чека необходимо выбрать счет и указать сумму числом!");
}
inline QString kTooFewParts()
{
    return QCoreApplication::translate("OperationsTexts", "В чеке должно быть не меньше двух частей!");
}
inline QString kZeroPart()
{
    return QCoreApplication::translate("OperationsTexts", "Часть чека не может быть равна 0!");
}
inline QString kPartAccountGone()
{
    return QCoreApplication::translate("OperationsTexts", "Счета одной из частей чека уже нет в справочнике счетов!");
}
inline QString kReceiptGone()
{
    return QCoreApplication::translate("OperationsTexts", "Чека уже нет в базе данных!");
}

}  // namespace saldiro::operations::texts
