/*
 * Turns a period's expenses into chart series, one for each account or one for each tag. The
 * public month and year functions choose the date range and the row label, and two helpers build
 * the series. For accounts, the budgets are gathered first and matched to the expenses by account
 * number; tag charts carry none. All reading goes through the opening the caller passes in.
 */
#include "ChartData.h"

#include "books/Budget.h"
#include "books/ChartFigures.h"
#include "books/Tags.h"
#include "data/TextPiece.h"
#include "data/Values.h"

#include <QHash>

namespace saldiro::charts {

namespace {

// The budgets of the period by account: the month's (0: the year's).
QHash<qint64, data::Money> budgetsOf(const data::Opening& db, const books::Period& period, int month)
{
    // Accounts without a budget are left out rather than entered as zero, so that chartData can
    // tell the two apart.
    QHash<qint64, data::Money> budgets;
    for (const books::BudgetLine& line : books::budgetLines(db, period.year, month == 0 ? 12 : month)) {
        if (month == 0 && line.hasYearBudget())
            budgets.insert(line.account, line.yearBudget());
        else if (month != 0 && line.in(month).hasBudget)
            budgets.insert(line.account, line.in(month).budget());
    }
    return budgets;
}

ChartData chartData(const data::Opening& db, const books::DateRange& range, const QString& rowLabel,
                    data::Currency threshold, const QHash<qint64, data::Money>& budgets)
{
    ChartData chart;
    chart.rowLabel = rowLabel;
    for (const books::AccountExpense& expense : books::expensesByAccount(db, range)) {
        ChartSeries series{data::TextPiece(expense.label, QStringLiteral("- "), 2),
                           books::chartedExpense(expense.sum, threshold), std::nullopt};
        // The check matters because value() on a missing key returns a default Money, which would
        // pass for a budget.
        if (budgets.contains(expense.account))
            series.budget = budgets.value(expense.account);
        chart.series.append(series);
    }
    // Visibility depends on there being series, not on their values: an account whose sum is
    // charted as 0 because of the threshold still keeps the chart visible.
    chart.visible = !chart.series.isEmpty();
    if (chart.visible)
        chart.firstSeriesMarker = {false, kMarkerStyleX, 60, QColor(0, 0, 0)};
    return chart;
}

// One bar per tag of the period's expenses, the largest sum first, the threshold as for accounts.
ChartData tagChartData(const data::Opening& db, const books::DateRange& range, const QString& rowLabel,
                       data::Currency threshold)
{
    ChartData chart;
    chart.rowLabel = rowLabel;
    // Takes the tags in the order tagSums returns them; the empty last field means no budget is
    // drawn.
    for (const books::TagSum& sum : books::tagSums(db, range))
        chart.series.append({sum.tag, books::chartedExpense(sum.sum, threshold), std::nullopt});
    chart.visible = !chart.series.isEmpty();
    if (chart.visible)
        chart.firstSeriesMarker = {false, kMarkerStyleX, 60, QColor(0, 0, 0)};
    return chart;
}

}  // namespace

std::optional<data::Currency> thresholdOf(const QString& text)
{
    // An empty text is a valid choice of the default, while an unreadable one returns nullopt, so
    // the caller can tell the two apart.
    if (text.isEmpty())
        return kDefaultThreshold;
    const std::optional<double> number = data::numberOf(text);
    if (!number)
        return std::nullopt;
    return data::Currency::fromDouble(*number);
}

QString monthRowLabel(const books::Period& period)
{
    // The month is padded to two digits with a zero: month 3 of 2005 gives 03.2005, and month 11
    // stays 11.
    return QStringLiteral("%1.%2").arg(period.month, 2, 10, QLatin1Char('0')).arg(period.year);
}

QString yearRowLabel(const books::Period& period)
{
    return QString::number(period.year);
}

ChartData monthChartData(const data::Opening& db, const books::Period& period, data::Currency threshold)
{
    // Range, label and budgets come from the same period, so each bar is set against the budget of
    // its own month.
    return chartData(db, books::monthRange(period), monthRowLabel(period), threshold,
                     budgetsOf(db, period, period.month));
}

ChartData yearChartData(const data::Opening& db, const books::Period& period, data::Currency threshold)
{
    // The 0 asks budgetsOf for the year's budgets in place of a month's.
    return chartData(db, books::yearRange(period.year), yearRowLabel(period), threshold, budgetsOf(db, period, 0));
}

ChartData monthTagChartData(const data::Opening& db, const books::Period& period, data::Currency threshold)
{
    return tagChartData(db, books::monthRange(period), monthRowLabel(period), threshold);
}

ChartData yearTagChartData(const data::Opening& db, const books::Period& period, data::Currency threshold)
{
    return tagChartData(db, books::yearRange(period.year), yearRowLabel(period), threshold);
}

}  // namespace saldiro::charts
