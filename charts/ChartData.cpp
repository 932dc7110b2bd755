#include "ChartData.h"

#include "books/ChartFigures.h"
#include "books/Tags.h"
#include "data/TextPiece.h"
#include "data/Values.h"

namespace saldiro::charts {

namespace {

ChartData chartData(const data::Opening& db, const books::DateRange& range, const QString& rowLabel,
                    data::Currency threshold)
{
    ChartData chart;
    chart.rowLabel = rowLabel;
    for (const books::AccountExpense& expense : books::expensesByAccount(db, range)) {
        chart.series.append({data::TextPiece(expense.label, QStringLiteral("- "), 2),
                             books::chartedExpense(expense.sum, threshold)});
    }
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
    for (const books::TagSum& sum : books::tagSums(db, range))
        chart.series.append({sum.tag, books::chartedExpense(sum.sum.roubles(), threshold)});
    chart.visible = !chart.series.isEmpty();
    if (chart.visible)
        chart.firstSeriesMarker = {false, kMarkerStyleX, 60, QColor(0, 0, 0)};
    return chart;
}

}  // namespace

std::optional<data::Currency> thresholdOf(const QString& text)
{
    if (text.isEmpty())
        return kDefaultThreshold;
    const std::optional<double> number = data::numberOf(text);
    if (!number)
        return std::nullopt;
    return data::Currency::fromDouble(*number);
}

QString monthRowLabel(const books::Period& period)
{
    return QStringLiteral("%1.%2").arg(period.month, 2, 10, QLatin1Char('0')).arg(period.year);
}

QString yearRowLabel(const books::Period& period)
{
    return QString::number(period.year);
}

ChartData monthChartData(const data::Opening& db, const books::Period& period, data::Currency threshold)
{
    return chartData(db, books::monthRange(period), monthRowLabel(period), threshold);
}

ChartData yearChartData(const data::Opening& db, const books::Period& period, data::Currency threshold)
{
    return chartData(db, books::yearRange(period.year), yearRowLabel(period), threshold);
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
