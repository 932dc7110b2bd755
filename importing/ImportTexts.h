/*
 * Keeps the wording of the import window in one place for the code that builds it and the code
 * that runs its actions. The functions look up their translation at each call, so a text follows
 * the translator installed at that moment. Texts with %1 and %2 are templates that the caller
 * completes with arg(), and a translation has to keep those markers.
 */
#pragma once
// Titles and messages of the statement import window.

#include "ui/Texts.h"

#include <QCoreApplication>
#include <QString>

namespace saldiro::importing::texts {

inline QString kCaption()
{
    return QCoreApplication::translate("ImportTexts", "Сальдиро (импорт выписки)");
}
inline QString kTitle()
{
    return QCoreApplication::translate("ImportTexts", "Импорт выписки");
}
using ui::texts::kError;

// First entry of the encoding list; readOptions() takes index 0 as no encoding being set.
inline QString kAutomatic()
{
    return QCoreApplication::translate("ImportTexts", "Определить автоматически");
}
// First entry of the preset list, where index 0 likewise means that no preset name is passed.
inline QString kByHeader()
{
    return QCoreApplication::translate("ImportTexts", "Определить по заголовку");
}
// Name of the map made from the three column lists, until savePreset() puts the user's name on its
// copy.
inline QString kOwnColumns()
{
    return QCoreApplication::translate("ImportTexts", "Свои столбцы");
}
// Inserted above the purses without a code, so choosing it gives nullopt.
inline QString kNoPurse()
{
    return QCoreApplication::translate("ImportTexts", "(нет: расходы станут снятием из банка)");
}
// The same kind of entry above the accounts: it stores nullopt as the row's account.
inline QString kWithdrawal()
{
    return QCoreApplication::translate("ImportTexts", "(снятие из банка)");
}

inline QString kNothingChosen()
{
    return QCoreApplication::translate("ImportTexts", "Нет операций для импорта.");
}
inline QString kImported()
{
    return QCoreApplication::translate("ImportTexts", "Импортировано операций: %1");
}
// Added to the end of either success message, hence the leading line break.
inline const QString kImportedOccurrences = QStringLiteral("\r\nИз них проведены как регулярные операции: %1");
// %1 takes the rows imported, %2 those skipped; the caller's chained arg() calls must keep that
// order.
inline QString kImportedSomeTaken()
{
    return QCoreApplication::translate("ImportTexts", "Импортировано операций: %1. Уже импортированы тем временем и пропущены: %2.");
}
inline QString kNoPurseBalance()
{
    return QCoreApplication::translate("ImportTexts", "У выбранного кошелька нет записи об остатке: расходы из него не записать. Ничего не импортировано.");
}
inline QString kAccountGone()
{
    return QCoreApplication::translate("ImportTexts", "Счета одной из операций больше нет в справочнике. Ничего не импортировано.");
}
inline QString kBadSplit()
{
    return QCoreApplication::translate("ImportTexts", "Части разделенной операции не составляют ее сумму. Ничего не импортировано.");
}
// A row of money out split over accounts ("Разделить…").
inline QString kSplitNeedsPurse()
{
    return QCoreApplication::translate("ImportTexts", "Разделить можно списание, которое станет расходом: выберите кошелек, из которого оплачены расходы.");
}
inline QString kPartIncomplete()
{
    return QCoreApplication::translate("ImportTexts", "Для каждой части необходимо выбрать счет и указать сумму числом!");
}
inline QString kTooFewParts()
{
    return QCoreApplication::translate("ImportTexts", "Частей должно быть не меньше двух!");
}
inline QString kZeroPart()
{
    return QCoreApplication::translate("ImportTexts", "Часть не может быть равна 0!");
}
// %1 is the sum of the parts, %2 the amount of the operation: parts of 1000 and 400 against 1500
// report 1400 and 1500.
inline QString kPartsNotTheAmount()
{
    return QCoreApplication::translate("ImportTexts", "Сумма частей (%1) не равна сумме операции (%2)!");
}
inline QString kChooseColumns()
{
    return QCoreApplication::translate("ImportTexts", "Укажите столбцы даты, суммы и описания.");
}
inline QString kPresetName()
{
    return QCoreApplication::translate("ImportTexts", "Название раскладки:");
}
// %1 is the pattern, or "MCC " and the code, and %2 the account. The caller gives both in one
// arg() call, so a "%2" typed inside a pattern is not taken for a marker.
inline QString kRuleSaved()
{
    return QCoreApplication::translate("ImportTexts", "Правило сохранено: «%1» → %2");
}
inline QString kRuleNeedsAccount()
{
    return QCoreApplication::translate("ImportTexts", "Выберите счет расхода для операции и образец описания (или код MCC) для правила.");
}

}  // namespace saldiro::importing::texts
