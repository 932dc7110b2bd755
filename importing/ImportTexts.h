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
inline const QString kChooseColumns = QStringLiteral("Укажите столбцы даты, суммы и описания.");
inline const QString kPresetName = QStringLiteral("Название раскладки:");
inline const QString kRuleSaved = QStringLiteral("Правило сохранено: «%1» → %2");
inline const QString kRuleNeedsAccount = QStringLiteral(
    "Выберите счет расхода для операции и образец описания (или код MCC) для правила.");

}  // namespace saldiro::importing::texts
