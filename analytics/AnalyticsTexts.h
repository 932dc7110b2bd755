#pragma once
// The texts the analytics window shows in more than one place: its title, its messages, the
// captions of the details and the titles of its reports.

#include "ui/Texts.h"

#include <QCoreApplication>
#include <QString>

namespace saldiro::analytics::texts {

inline QString kWindowTitle()
{
    return QCoreApplication::translate("AnalyticsTexts", "Сальдиро (аналитика)");
}
inline QString kErrorTitle()
{
    return ui::texts::kError();
}
inline QString kChooseAccount()
{
    return QCoreApplication::translate("AnalyticsTexts", "Необходимо выбрать счет!");
}

// DataGrid2's caption, and the report buttons B2 / B3.
inline QString kReceipts()
{
    return QCoreApplication::translate("AnalyticsTexts", "Приход");
}
inline QString kExpenses()
{
    return QCoreApplication::translate("AnalyticsTexts", "Расход");
}

// The first and the last column of the yearly table's last row.
inline QString kTotalsRow()
{
    return QCoreApplication::translate("AnalyticsTexts", " -- ИТОГО -- ");
}

inline const QString kReceiptsLayout = QStringLiteral("DataReport1");
inline const QString kExpensesLayout = QStringLiteral("DataReport2");
inline QString kReceiptsReportTitle()
{
    return QCoreApplication::translate("AnalyticsTexts", "Статистика поступлений за месяц");
}
inline QString kExpensesReportTitle()
{
    return QCoreApplication::translate("AnalyticsTexts", "Статистика расходов за месяц");
}

}  // namespace saldiro::analytics::texts
