/*
 * Supplies the wording that the journal shows in its dialogs, each text as an inline function. The
 * lookup through QCoreApplication::translate happens at the call, so a translator has to be
 * installed before the text is asked for. Four texts come from ui::texts by using-declarations, so
 * callers find shared and own wording in one namespace.
 */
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
    // The two adjacent literals are joined into one string, and that whole string is the
    // translation key.
    return QCoreApplication::translate("JournalTexts", "У кошелька нет записи об остатке! Положите в него сумму (можно 0) кнопкой «Операция» "
    "в рамке «Кошельки» и повторите изменение.");
}
inline QString kGone()
{
    return QCoreApplication::translate("JournalTexts", "Операции уже нет в базе данных.");
}
// A receipt edited in the split grid.
inline QString kPartIncomplete()
{
    return QCoreApplication::translate("JournalTexts", "Для каждой части чека необходимо выбрать счет и указать сумму числом!");
}
inline QString kTooFewParts()
{
    return QCoreApplication::translate("JournalTexts", "В чеке должно быть не меньше двух частей!");
}
inline QString kZeroPart()
{
    return QCoreApplication::translate("JournalTexts", "Часть чека не может быть равна 0!");
}
inline QString kPartsNotTheTotal()
{
    // The caller fills %1 with the sum of the typed parts and %2 with the receipt's total, in that
    // order.
    return QCoreApplication::translate("JournalTexts", "Сумма частей (%1) не равна сумме чека (%2)!");
}
inline QString kPartAccountGone()
{
    return QCoreApplication::translate("JournalTexts", "Счета одной из частей чека уже нет в справочнике счетов!");
}
inline QString kDeletion()
{
    return QCoreApplication::translate("JournalTexts", "ВНИМАНИЕ!!! УДАЛЕНИЕ!!!");
}

}  // namespace saldiro::journal::texts
