/*
 * Supplies the wording for the schedule, due and forecast windows as inline functions, so the
 * translation is looked up at each call; a constant filled during static initialisation would be
 * fixed before a translator could be installed. The Russian source text is the lookup key in the
 * "PlansTexts" context, so a changed wording loses its translation until the catalogue has the new
 * one. Texts with %1 and %2 come back unfilled, and the caller puts the values in with arg().
 */
#pragma once
// Titles and messages of the regular operations, what is due and the forecast.

#include "ui/Texts.h"

#include <QCoreApplication>
#include <QString>

namespace saldiro::plans::texts {

using ui::texts::kError;
using ui::texts::kInformation;
using ui::texts::kNotANumber;
inline QString kScheduleTitle()
{
    return QCoreApplication::translate("PlansTexts", "Сальдиро (регулярные операции)");
}
inline QString kDueTitle()
{
    return QCoreApplication::translate("PlansTexts", "Сальдиро (к проведению)");
}
inline QString kForecastTitle()
{
    return QCoreApplication::translate("PlansTexts", "Сальдиро (прогноз)");
}
inline QString kDeletion()
{
    return QCoreApplication::translate("PlansTexts", "ВНИМАНИЕ!!! УДАЛЕНИЕ!!!");
}
// Serves both as the caption of the check box and as the text of the amount column when a schedule
// has no amount. kNoAmount quotes this wording, so change the two together.
inline QString kAsk()
{
    return QCoreApplication::translate("PlansTexts", "спрашивать при проведении");
}

// The 255 in this text matches the maximum length set on the name field in ScheduleWindow.
inline QString kNoName()
{
    return QCoreApplication::translate("PlansTexts", "Необходимо указать наименование (не длиннее 255 знаков)!");
}
inline QString kNoAmount()
{
    return QCoreApplication::translate("PlansTexts", "Необходимо указать сумму или выбрать «спрашивать при проведении»!");
}
inline QString kAmountNotPositive()
{
    return QCoreApplication::translate("PlansTexts", "Сумма должна быть больше нуля!");
}
inline QString kNoAccount()
{
    return QCoreApplication::translate("PlansTexts", "Необходимо выбрать счет расхода из справочника!");
}
inline QString kNoPurse()
{
    return QCoreApplication::translate("PlansTexts", "Необходимо выбрать кошелек из справочника!");
}
inline QString kBadFirstDate()
{
    return QCoreApplication::translate("PlansTexts", "Необходимо задать правильную первую дату!");
}
inline QString kBadEndDate()
{
    return QCoreApplication::translate("PlansTexts", "Необходимо задать правильную дату окончания!");
}
inline QString kEveryBelowOne()
{
    return QCoreApplication::translate("PlansTexts", "Повтор «каждые N» должен быть не меньше 1!");
}
inline QString kOverHundredYears()
{
    return QCoreApplication::translate("PlansTexts", "Следующая дата была бы дальше, чем через 100 лет!");
}
inline QString kEndBeforeStart()
{
    return QCoreApplication::translate("PlansTexts", "Дата окончания раньше первой даты!");
}
inline QString kEndCountBelowOne()
{
    return QCoreApplication::translate("PlansTexts", "Число раз должно быть не меньше 1!");
}
inline QString kGone()
{
    return QCoreApplication::translate("PlansTexts", "Регулярной операции уже нет в базе данных.");
}
inline QString kChooseSchedule()
{
    return QCoreApplication::translate("PlansTexts", "Необходимо выбрать регулярную операцию в списке!");
}
// %1 takes the name, which ScheduleWindow reads from the first column of the chosen row.
inline QString kDeleteQuestion()
{
    return QCoreApplication::translate("PlansTexts", "Удалить регулярную операцию «%1»? Проведенные ею операции останутся.");
}

inline QString kChooseDue()
{
    return QCoreApplication::translate("PlansTexts", "Необходимо выбрать операции к проведению в списке!");
}
// %1 is the operation's name and %2 the date of the occurrence; refusalText fills both in one
// arg() call.
inline QString kNotOpen()
{
    return QCoreApplication::translate("PlansTexts", "Операция «%1» за %2 уже проведена или пропущена.");
}
// The adjacent literals join into one string, so the whole message is a single lookup key.
inline QString kNoPurseBalance()
{
    return QCoreApplication::translate("PlansTexts", "У кошелька нет записи об остатке! Положите в него сумму (можно 0) кнопкой «Операция» "
                                   "в рамке «Кошельки» и повторите проведение.");
}
// Fill both places with one arg(a, b) call: in a chain of calls, a "%2" inside the first value
// would be taken for the second place.
inline QString kAmountPrompt()
{
    return QCoreApplication::translate("PlansTexts", "Сумма для «%1» за %2:");
}
inline QString kPostponePrompt()
{
    return QCoreApplication::translate("PlansTexts", "Отложить «%1» до даты (дд.мм.гггг):");
}
inline QString kNotAfterToday()
{
    return QCoreApplication::translate("PlansTexts", "Отложить можно только на дату после сегодняшней!");
}
inline QString kPostedThemselves()
{
    return QCoreApplication::translate("PlansTexts", "Проведены регулярные операции:");
}

}  // namespace saldiro::plans::texts
