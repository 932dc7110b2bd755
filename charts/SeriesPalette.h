#pragma once
// The colours of a chart's series: distinct from each other and from the chart's white
// background for any number of accounts.

#include <QColor>
#include <QList>

namespace saldiro::charts {

// `count` colours, the same first colours for every count (an account keeps its colour when
// another one is added after it).
QList<QColor> seriesPalette(qsizetype count);

}  // namespace saldiro::charts
