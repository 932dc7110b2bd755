// "Отчет" of the budget window: the accounts that have a budget in the month (the year) shown,
// with budget, spent and left, in the report preview (printing, PDF).

#include "BudgetModel.h"
#include "BudgetWindow.h"

#include "books/Budget.h"
#include "reports/ReportPreview.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QStandardItemModel>

namespace saldiro::budget {

void BudgetWindow::showReport()
{
    refresh();  // the report shows the books as stored
    const int month = chosenMonth();
    QStandardItemModel details(0, 4);
    details.setHorizontalHeaderLabels(
        {QCoreApplication::translate("FigureTables", "Счет"), QCoreApplication::translate("FigureTables", "Бюджет"), QCoreApplication::translate("FigureTables", "Потрачено"), QCoreApplication::translate("FigureTables", "Осталось")});
    for (const books::BudgetLine& line : model_->lines()) {
        const bool has = month == 0 ? line.hasYearBudget() : line.in(month).hasBudget;
        if (!has)
            continue;
        const data::Money budget = month == 0 ? line.yearBudget() : line.in(month).budget();
        const data::Money spent = month == 0 ? line.yearSpent() : line.in(month).spent;
        details.appendRow({new QStandardItem(QStringLiteral("%1 - %2").arg(line.account).arg(line.name)),
                           new QStandardItem(budget.groupedText()), new QStandardItem(spent.groupedText()),
                           new QStandardItem((budget - spent).groupedText())});
    }
    const QString year = QString::number(BudgetYear->value());
    const QString period = month == 0 ? year + QCoreApplication::translate("BudgetReport", " год") : books::budgetMonthName(month) + u' ' + year;
    reports::showReportPreview(this, {QStringLiteral("BudgetReport"), QCoreApplication::translate("BudgetReport", "Сальдиро (отчет: бюджет)"),
                                      {{QStringLiteral("L6"), period}}, &details});
}

}  // namespace saldiro::budget
