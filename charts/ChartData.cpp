#include "ChartData.h"

#include "data/Clock.h"
#include "data/Opening.h"
#include "data/TextPiece.h"
#include "data/Values.h"

#include <QDate>

#include <cmath>

namespace saldiro::charts {

namespace {

constexpr double kCurrencyRange = 1e14;

// Expenses of the accounts that still exist, summed per account text. The text order puts
// code 10 before code 2; the date range lets the engine read the covering index.
constexpr std::string_view kExpensesByAccount =
    "SELECT Bills_Dict.F0 || ' - ' || COALESCE(Bills_Dict.F1, '') AS Bill, SUM(Bills.F3) AS Ras1 "
    "FROM Bills INNER JOIN Bills_Dict ON Bills.F2 = Bills_Dict.F0 "
    "WHERE Bills.F1 >= ? AND Bills.F1 < ? "
    "GROUP BY Bill ORDER BY Bill";

ChartData chartData(const QDate& from, const QDate& until, const QString& rowLabel, data::Currency threshold)
{
    ChartData chart;
    chart.rowLabel = rowLabel;
    if (!from.isValid() || !until.isValid())
        return chart;

    data::Opening db;
    data::Statement rows = db.select(kExpensesByAccount, {from, until});
    while (rows.next()) {
        const QString bill = rows.value("Bill").toString();
        const QVariant sum = rows.value("Ras1");
        // A sum of amounts that are all empty counts as nothing spent.
        const double total = sum.isNull() ? 0.0 : sum.toDouble();
        // Compared as currency amounts, so that cents summed in floating point do not pass a
        // threshold they equal; totals beyond the currency's range compare as they are.
        const bool above = std::fabs(total) < kCurrencyRange
                               ? data::Currency::fromDouble(total).tenThousandths() > threshold.tenThousandths()
                               : total > threshold.toDouble();
        chart.series.append({data::TextPiece(bill, QStringLiteral("- "), 2), above ? 0.0 : total});
    }
    chart.visible = !chart.series.isEmpty();
    if (chart.visible)
        chart.firstSeriesMarker = {false, kMarkerStyleX, 60, QColor(0, 0, 0)};
    return chart;
}

int wholeNumber(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

}  // namespace

ChartPeriod chartPeriod(const QString& monthItem, const QString& yearText)
{
    const QDate today = data::today();
    return {wholeNumber(data::TextPiece(monthItem, QStringLiteral(" -"), 1), today.month()),
            wholeNumber(yearText, today.year())};
}

std::optional<data::Currency> thresholdOf(const QString& text)
{
    if (text.isEmpty())
        return kDefaultThreshold;
    const std::optional<double> number = data::NumberOf(text);
    if (!number)
        return std::nullopt;
    return data::Currency::fromDouble(*number);
}

QString monthRowLabel(const ChartPeriod& period)
{
    return QStringLiteral("%1.%2").arg(period.month, 2, 10, QLatin1Char('0')).arg(period.year);
}

QString yearRowLabel(const ChartPeriod& period)
{
    return QString::number(period.year);
}

ChartData monthChartData(const ChartPeriod& period, data::Currency threshold)
{
    const QDate from(period.year, period.month, 1);
    return chartData(from, from.addMonths(1), monthRowLabel(period), threshold);
}

ChartData yearChartData(const ChartPeriod& period, data::Currency threshold)
{
    const QDate from(period.year, 1, 1);
    return chartData(from, from.addYears(1), yearRowLabel(period), threshold);
}

}  // namespace saldiro::charts
