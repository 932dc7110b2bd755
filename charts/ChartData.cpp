#include "ChartData.h"

#include "books/ChartFigures.h"
#include "data/TextPiece.h"
#include "data/Values.h"

#include <cmath>

namespace saldiro::charts {

namespace {

constexpr double kCurrencyRange = 1e14;

ChartData chartData(const data::Opening& db, const books::DateRange& range, const QString& rowLabel,
                    data::Currency threshold)
{
    ChartData chart;
    chart.rowLabel = rowLabel;
    for (const books::AccountExpense& expense : books::expensesByAccount(db, range)) {
        // Compared as currency amounts, so that cents summed in floating point do not pass a
        // threshold they equal; totals beyond the currency's range compare as they are.
        const double total = expense.sum;
        const bool above = std::fabs(total) < kCurrencyRange
                               ? data::Currency::fromDouble(total).tenThousandths() > threshold.tenThousandths()
                               : total > threshold.toDouble();
        chart.series.append({data::TextPiece(expense.label, QStringLiteral("- "), 2), above ? 0.0 : total});
    }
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
    const std::optional<double> number = data::NumberOf(text);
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

}  // namespace saldiro::charts
