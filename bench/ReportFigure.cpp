#include "ReportFigure.h"

#include "Measure.h"

namespace saldiro::bench {

void reportFigure(Table& table, const QString&, const QString&, int)
{
    table.missing(QStringLiteral("receipts report of 10,000 rows rendered to PDF / of 1,000 rows"),
                  QStringLiteral("n/a (window not built yet)"), QStringLiteral("≤ 12"));
}

}  // namespace saldiro::bench
