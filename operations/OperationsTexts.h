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

}  // namespace saldiro::operations::texts
