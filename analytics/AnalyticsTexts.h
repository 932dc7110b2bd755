#pragma once
// The texts the analytics window shows in more than one place: its title, its messages, the
// captions of the details and the titles of its reports.

#include "ui/Texts.h"

#include <QString>

namespace saldiro::analytics::texts {

inline const QString kWindowTitle = QStringLiteral("Сальдиро (аналитика)");
inline const QString& kErrorTitle = ui::texts::kError;
inline const QString kChooseAccount = QStringLiteral("Необходимо выбрать счет!");

// DataGrid2's caption, and the report buttons B2 / B3.
inline const QString kReceipts = QStringLiteral("Приход");
inline const QString kExpenses = QStringLiteral("Расход");

// The first and the last column of the yearly table's last row.
inline const QString kTotalsRow = QStringLiteral(" -- ИТОГО -- ");

inline const QString kReceiptsLayout = QStringLiteral("DataReport1");
inline const QString kExpensesLayout = QStringLiteral("DataReport2");
inline const QString kReceiptsReportTitle = QStringLiteral("Статистика поступлений за месяц");
inline const QString kExpensesReportTitle = QStringLiteral("Статистика расходов за месяц");

}  // namespace saldiro::analytics::texts
