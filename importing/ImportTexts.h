#pragma once
// Titles and messages of the statement import window.

#include "ui/Texts.h"

#include <QString>

namespace saldiro::importing::texts {

inline const QString kCaption = QStringLiteral("Сальдиро (импорт выписки)");
inline const QString kTitle = QStringLiteral("Импорт выписки");
using ui::texts::kError;

inline const QString kAutomatic = QStringLiteral("Определить автоматически");
inline const QString kByHeader = QStringLiteral("Определить по заголовку");
inline const QString kOwnColumns = QStringLiteral("Свои столбцы");
inline const QString kNoPurse = QStringLiteral("(нет: расходы станут снятием из банка)");
inline const QString kWithdrawal = QStringLiteral("(снятие из банка)");

inline const QString kNothingChosen = QStringLiteral("Нет операций для импорта.");
inline const QString kImported = QStringLiteral("Импортировано операций: %1");
inline const QString kImportedOccurrences = QStringLiteral("\r\nИз них проведены как регулярные операции: %1");
inline const QString kImportedSomeTaken =
    QStringLiteral("Импортировано операций: %1. Уже импортированы тем временем и пропущены: %2.");
inline const QString kNoPurseBalance = QStringLiteral(
    "У выбранного кошелька нет записи об остатке: расходы из него не записать. Ничего не импортировано.");
inline const QString kAccountGone = QStringLiteral(
    "Счета одной из операций больше нет в справочнике. Ничего не импортировано.");
inline const QString kBadSplit = QStringLiteral(
    "Части разделенной операции не составляют ее сумму. Ничего не импортировано.");
// A row of money out split over accounts ("Разделить…").
inline const QString kSplitNeedsPurse = QStringLiteral(
    "Разделить можно списание, которое станет расходом: выберите кошелек, из которого оплачены расходы.");
inline const QString kPartIncomplete = QStringLiteral(
    "Для каждой части необходимо выбрать счет и указать сумму числом!");
inline const QString kTooFewParts = QStringLiteral("Частей должно быть не меньше двух!");
inline const QString kZeroPart = QStringLiteral("Часть не может быть равна 0!");
inline const QString kPartsNotTheAmount = QStringLiteral("Сумма частей (%1) не равна сумме операции (%2)!");
inline const QString kChooseColumns = QStringLiteral("Укажите столбцы даты, суммы и описания.");
inline const QString kPresetName = QStringLiteral("Название раскладки:");
inline const QString kRuleSaved = QStringLiteral("Правило сохранено: «%1» → %2");
inline const QString kRuleNeedsAccount = QStringLiteral(
    "Выберите счет расхода для операции и образец описания (или код MCC) для правила.");

}  // namespace saldiro::importing::texts
