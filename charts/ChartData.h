#pragma once
// What one expense chart shows: one row for the period, one series per expense account with
// its legend text and value, the marker of series 1 and the place of the legend. Built from
// the books' expenses by account by ChartBegin; the view only draws it.

#include "books/ChartFigures.h"
#include "books/Period.h"
#include "data/Currency.h"
#include "data/Money.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace saldiro::data {
class Opening;
}

namespace saldiro::charts {

// Expenses above this are charted as 0 unless the user types another threshold.
inline constexpr data::Currency kDefaultThreshold = books::kDefaultChartThreshold;

// The threshold typed in T3: the default for an empty text, nullopt for a text that is not
// a number under the user's number format.
std::optional<data::Currency> thresholdOf(const QString& text);

// The marker of a series' points as the chart stores it.
struct SeriesMarker {
    bool automatic = true;
    int style = 0;  // 2: the X-shaped marker
    int size = 0;
    QColor outline;
    friend bool operator==(const SeriesMarker&, const SeriesMarker&) = default;
};
inline constexpr int kMarkerStyleX = 2;

enum class LegendLocation { BottomLeft = 6 };

struct ChartSeries {
    QString legend;
    data::Money value;
    std::optional<data::Money> budget;  // the account's budget of the period, drawn over its bar
    friend bool operator==(const ChartSeries&, const ChartSeries&) = default;
};

struct ChartData {
    bool visible = false;  // false: no expenses in the period, "РАСХОДОВ НЕ БЫЛО!!!" shows
    QString rowLabel;      // 03.2005 on the month chart, 2005 on the year chart
    QList<ChartSeries> series;  // in the statement's order (by the account's text)
    SeriesMarker firstSeriesMarker;
    LegendLocation legend = LegendLocation::BottomLeft;
};

QString monthRowLabel(const books::Period& period);  // "03.2005"
QString yearRowLabel(const books::Period& period);   // "2005"

// The charts of a period, read inside the caller's opening of the data file.
ChartData monthChartData(const data::Opening& db, const books::Period& period, data::Currency threshold);
ChartData yearChartData(const data::Opening& db, const books::Period& period, data::Currency threshold);
// The same with one bar per tag (books/Tags.h) across every account instead of one per account.
ChartData monthTagChartData(const data::Opening& db, const books::Period& period, data::Currency threshold);
ChartData yearTagChartData(const data::Opening& db, const books::Period& period, data::Currency threshold);

}  // namespace saldiro::charts
