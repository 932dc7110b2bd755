#pragma once
// The colours of a chart's series: distinct from each other and from the chart's background
// (white, or a dark theme's) for any number of accounts.

#include <QColor>
#include <QList>

namespace saldiro::charts {

// `count` colours, the same first colours for every count (an account keeps its colour when
// another one is added after it). Beyond the first ten, each is the farthest from those
// taken and from `background`.
QList<QColor> seriesPalette(qsizetype count, const QColor& background = Qt::white);

}  // namespace saldiro::charts
