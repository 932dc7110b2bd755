#include "ExpenseChart.h"

#include "ChartColours.h"
#include "SeriesPalette.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCursor>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QPainterPath>
#include <QScatterSeries>
#include <QTextDocument>
#include <QToolTip>
#include <QValueAxis>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <memory>

namespace saldiro::charts {

namespace {

// The share of the category taken by the bars: a few accounts get narrow bars.
qreal barGroupWidth(qsizetype bars)
{
    return std::min(0.6, 0.12 * static_cast<qreal>(bars));
}
constexpr qreal kHeadroom = 1.15;  // room above the highest bar for its marker

// An X of the marker's size: the series' colour with an outline of the marker's colour.
QImage crossImage(int size, const QColor& fill, const QColor& outline)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal inset = size * 0.18;
    QPainterPath cross;
    cross.moveTo(inset, inset);
    cross.lineTo(size - inset, size - inset);
    cross.moveTo(size - inset, inset);
    cross.lineTo(inset, size - inset);
    const qreal stroke = std::max<qreal>(2.0, size / 15.0);
    painter.strokePath(cross, QPen(outline, stroke + 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.strokePath(cross, QPen(fill, stroke, Qt::SolidLine, Qt::RoundCap));
    return image;
}

// The budget's mark over a bar: a short thick dash across it, outlined so that it shows on
// the bar's own colour and beside it.
QImage dashImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const int thickness = std::max(3, size / 6);
    const QRect dash(0, (size - thickness) / 2, size, thickness);
    painter.fillRect(dash.adjusted(0, -1, 0, 1), Qt::white);
    painter.fillRect(dash, Qt::black);
    return image;
}

QString axisFormat(double maximum)
{
    return maximum >= 10.0 ? QStringLiteral("%.0f") : QStringLiteral("%.2f");
}

}  // namespace

QChart* makeExpenseChart(const ChartData& data, const QPalette& palette)
{
    auto chart = std::make_unique<QChart>();
    chart->setAnimationOptions(QChart::NoAnimation);
    if (!data.visible)
        return chart.release();

    auto* bars = new QBarSeries;
    const qreal groupWidth = barGroupWidth(data.series.size());
    bars->setBarWidth(groupWidth);
    double maximum = 0.0;
    // The theme's own colours run out after a few sets and fade to white; every set gets one
    // of a palette that stays distinct and visible.
    const QList<QColor> colours = seriesPalette(data.series.size(), chartBackground(palette));
    for (qsizetype i = 0; i < data.series.size(); ++i) {
        const ChartSeries& s = data.series[i];
        auto* set = new QBarSet(s.legend);
        set->setColor(colours[i]);
        set->append(s.value.roubles());
        bars->append(set);
        maximum = std::max({maximum, s.value.roubles(), s.budget ? s.budget->roubles() : 0.0});
        QObject::connect(set, &QBarSet::hovered, set, [set, amount = s.value](bool status, int) {
            // An account's name is the user's text, never markup (a tooltip takes a text
            // that looks like HTML as HTML).
            if (status)
                QToolTip::showText(QCursor::pos(), Qt::convertFromPlainText(set->label().trimmed() + QStringLiteral(": ")
                                                                            + amount.text()));
            else
                QToolTip::hideText();
        });
    }
    chart->addSeries(bars);
    // The legend draws its labels as HTML: an account's name is shown as typed, never as markup
    // (a name like <img src=…> would load a picture).
    for (QLegendMarker* entry : chart->legend()->markers(bars))
        entry->setLabel(entry->label().toHtmlEscaped());

    auto* categories = new QBarCategoryAxis;
    categories->append(data.rowLabel);
    chart->addAxis(categories, Qt::AlignBottom);
    bars->attachAxis(categories);

    auto* values = new QValueAxis;
    values->setRange(0.0, maximum > 0.0 ? maximum * kHeadroom : 1.0);
    values->applyNiceNumbers();
    values->setLabelFormat(axisFormat(values->max()));
    chart->addAxis(values, Qt::AlignLeft);
    bars->attachAxis(values);

    // Series 1's marker: automatic markers off, its own style, size and outline.
    const SeriesMarker& marker = data.firstSeriesMarker;
    if (!marker.automatic && !bars->barSets().isEmpty()) {
        QBarSet* first = bars->barSets().first();
        first->setBorderColor(marker.outline);
        if (marker.style == kMarkerStyleX) {
            auto* point = new QScatterSeries;
            point->setName(QString::fromLatin1(kMarkerSeriesName));
            const qsizetype n = bars->count();
            // The centre of the first bar inside the category (-0.5 .. 0.5).
            const qreal x = -groupWidth / 2 + groupWidth / (2.0 * static_cast<qreal>(n));
            point->append(x, data.series.first().value.roubles());
            point->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
            point->setMarkerSize(marker.size);
            point->setBrush(QBrush(crossImage(marker.size, first->color(), marker.outline)));
            point->setPen(QPen(Qt::transparent));
            chart->addSeries(point);
            point->attachAxis(categories);
            point->attachAxis(values);
            for (QLegendMarker* entry : chart->legend()->markers(point))
                entry->setVisible(false);
        }
    }
    applyPalette(chart.get(), palette);
    // The budgets: a dash over the bar of every account that has one, one legend entry.
    const qsizetype n = data.series.size();
    auto* budgets = new QScatterSeries;
    budgets->setName(QCoreApplication::translate("ExpenseChart", "Бюджет"));
    for (qsizetype i = 0; i < n; ++i) {
        if (data.series[i].budget) {
            const qreal x = -groupWidth / 2 + groupWidth * (2.0 * static_cast<qreal>(i) + 1.0) / (2.0 * static_cast<qreal>(n));
            budgets->append(x, data.series[i].budget->roubles());
        }
    }
    if (budgets->count() == 0) {
        delete budgets;
        return chart.release();
    }
    const int dash = 24;
    budgets->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    budgets->setMarkerSize(dash);
    budgets->setBrush(QBrush(dashImage(dash)));
    budgets->setPen(QPen(Qt::transparent));
    budgets->setObjectName(QString::fromLatin1(kBudgetSeriesName));
    chart->addSeries(budgets);
    budgets->attachAxis(categories);
    budgets->attachAxis(values);
    // The legend keeps to the accounts (its place is laid out for them); the dash says what it
    // is when pointed at.
    for (QLegendMarker* entry : chart->legend()->markers(budgets))
        entry->setVisible(false);
    QObject::connect(budgets, &QScatterSeries::hovered, budgets, [](const QPointF& point, bool state) {
        if (state)
            QToolTip::showText(QCursor::pos(), QCoreApplication::translate("ExpenseChart", "Бюджет: ") + data::Money::fromRoubles(point.y()).text());
        else
            QToolTip::hideText();
    });
    return chart.release();
}

ExpenseChartView::ExpenseChartView(QWidget* parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(360, 320);
}

ExpenseChartView::~ExpenseChartView() = default;

void ExpenseChartView::draw(const ChartData& data)
{
    data_ = data;
    drawn_ = true;
    QChart* old = chart();
    setChart(makeExpenseChart(data, palette()));
    delete old;
    placeLegend();
    setVisible(data.visible);
}

void ExpenseChartView::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    placeLegend();
}

// A theme changed while the chart is shown: drawn again in its colours.
void ExpenseChartView::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && drawn_)
        draw(data_);
}

// The legend lies in the bottom left corner: detached from the chart's own layout, which
// can only centre it on an edge. Its entries run down in columns from the left, as many
// columns as keep it under a third of the chart's height; the plot keeps the room above it.
void ExpenseChartView::placeLegend()
{
    QChart* c = chart();
    if (!c || !data_.visible || data_.legend != LegendLocation::BottomLeft)
        return;
    QLegend* legend = c->legend();
    legend->setAlignment(Qt::AlignLeft);
    legend->detachFromChart();
    legend->setBackgroundVisible(false);

    const QRectF area = c->rect();
    // The size hint is the largest entry with the legend's margins; an entry itself is a
    // line of the legend's font with a small margin above and below.
    const QSizeF hint = legend->effectiveSizeHint(Qt::PreferredSize);
    const qreal line = std::min(hint.height(), QFontMetricsF(legend->font()).height() + 8.0);
    const qreal margins = hint.height() - line;
    const qsizetype entries = data_.series.size();
    if (hint.isEmpty() || entries == 0 || area.isEmpty())
        return;
    const qreal room = std::max(line, area.height() / 3.0 - margins);
    const qsizetype perColumn = std::max<qsizetype>(1, static_cast<qsizetype>(room / line));
    const qsizetype columns = (entries + perColumn - 1) / perColumn;
    const qsizetype rows = (entries + columns - 1) / columns;
    const qreal height = static_cast<qreal>(rows) * line + margins * 1.5 + 2.0;
    const qreal width = std::min(static_cast<qreal>(columns) * hint.width() + 8.0, area.width() - 16.0);

    c->setMargins(QMargins(8, 8, 8, static_cast<int>(std::ceil(height)) + 4));
    legend->setGeometry(QRectF(area.left() + 8.0, area.bottom() - height - 4.0, width, height));
    legend->update();
}

}  // namespace saldiro::charts
