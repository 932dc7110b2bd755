#pragma once
// Titles and messages of the regular operations, what is due and the forecast.

#include "ui/Texts.h"

#include <QString>

namespace saldiro::plans::texts {

using ui::texts::kError;
using ui::texts::kInformation;
using ui::texts::kNotANumber;
inline const QString kScheduleTitle = QStringLiteral("Сальдиро (регулярные операции)");
inline const QString kDueTitle = QStringLiteral("Сальдиро (к проведению)");
inline const QString kForecastTitle = QStringLiteral("Сальдиро (прогноз)");
inline const QString kDeletion = QStringLiteral("ВНИМАНИЕ!!! УДАЛЕНИЕ!!!");
inline const QString kAsk = QStringLiteral("спрашивать при проведении");

inline const QString kNoName = QStringLiteral("Необходимо указать наименование (не длиннее 255 знаков)!");
inline const QString kNoAmount = QStringLiteral("Необходимо указать сумму или выбрать «спрашивать при проведении»!");
inline const QString kAmountNotPositive = QStringLiteral("Сумма должна быть больше нуля!");
inline const QString kNoAccount = QStringLiteral("Необходимо выбрать счет расхода из справочника!");
inline const QString kNoPurse = QStringLiteral("Необходимо выбрать кошелек из справочника!");
inline const QString kBadFirstDate = QStringLiteral("Необходимо задать правильную первую дату!");
inline const QString kBadEndDate = QStringLiteral("Необходимо задать правильную дату окончания!");
inline const QString kEveryBelowOne = QStringLiteral("Повтор «каждые N» должен быть не меньше 1!");
inline const QString kOverHundredYears = QStringLiteral("Следующая дата была бы дальше, чем через 100 лет!");
inline const QString kEndBeforeStart = QStringLiteral("Дата окончания раньше первой даты!");
inline const QString kEndCountBelowOne = QStringLiteral("Число раз должно быть не меньше 1!");
inline const QString kGone = QStringLiteral("Регулярной операции уже нет в базе данных.");
inline const QString kChooseSchedule = QStringLiteral("Необходимо выбрать регулярную операцию в списке!");
inline const QString kDeleteQuestion = QStringLiteral("Удалить регулярную операцию «%1»? Проведенные ею операции останутся.");

inline const QString kChooseDue = QStringLiteral("Необходимо выбрать операции к проведению в списке!");
inline const QString kNotOpen = QStringLiteral("Операция «%1» за %2 уже проведена или пропущена.");
inline const QString kNoPurseBalance = QStringLiteral(
    "У кошелька нет записи об остатке! Положите в него сумму (можно 0) кнопкой «Операция» "
    "в рамке «Кошельки» и повторите проведение.");
inline const QString kAmountPrompt = QStringLiteral("Сумма для «%1» за %2:");
inline const QString kPostponePrompt = QStringLiteral("Отложить «%1» до даты (дд.мм.гггг):");
inline const QString kNotAfterToday = QStringLiteral("Отложить можно только на дату после сегодняшней!");
inline const QString kPostedThemselves = QStringLiteral("Проведены регулярные операции:");

}  // namespace saldiro::plans::texts
