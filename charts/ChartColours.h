#pragma once
// A chart's own colours under the window's palette: the chart theme's light colours while the
// palette is light (as the charts have always looked), the palette's own colours for the
// background, texts and lines under a dark one, so that no text is drawn dark on dark.

#include <QColor>
#include <QPalette>

class QChart;

namespace saldiro::charts {

// What the series must stand out against: white, or the dark palette's background.
QColor chartBackground(const QPalette& palette);

// Background, titles, axes, grid lines and the legend's labels of `chart` from a dark
// `palette`; a light palette leaves the chart's theme as it is.
void applyPalette(QChart* chart, const QPalette& palette);

}  // namespace saldiro::charts
