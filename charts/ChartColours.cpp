/*
 * Fits a chart to the window's palette, for the series' contrast and for the chart's own parts.
 * Both functions rest on the same dark-palette test and the same Base colour, so under a dark
 * palette the background that series are measured against is the one painted.
 */
#include "ChartColours.h"

#include "ui/Palette.h"

#include <QAbstractAxis>
#include <QChart>
#include <QLegend>

namespace saldiro::charts {

QColor chartBackground(const QPalette& palette)
{
    return ui::isDarkPalette(palette) ? palette.color(QPalette::Base) : QColor(Qt::white);
}

void applyPalette(QChart* chart, const QPalette& palette)
{
    if (!chart || !ui::isDarkPalette(palette))
        return;
    // These two are the ends of the grid's mix: a channel of 0.1 here and 0.9 in the text gives
    // about 0.37.
    const QColor background = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    // Grid lines a third of the way from the background to the text: seen, never in the way.
    const QColor grid = QColor::fromRgbF(background.redF() + (text.redF() - background.redF()) / 3,
                                         background.greenF() + (text.greenF() - background.greenF()) / 3,
                                         background.blueF() + (text.blueF() - background.blueF()) / 3);
    chart->setBackgroundBrush(background);
    chart->setBackgroundPen(QPen(grid));
    chart->setPlotAreaBackgroundVisible(false);
    chart->setTitleBrush(text);
    chart->legend()->setLabelColor(text);
    chart->legend()->setBorderColor(grid);
    // Reaches only axes already attached to the chart, so the call belongs after they are added.
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsBrush(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(grid);
        axis->setMinorGridLineColor(grid);
    }
}

}  // namespace saldiro::charts
