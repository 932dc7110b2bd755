#pragma once

#include <QString>

namespace saldiro::bench {

class Table;

// The receipts report rendered to PDF for a month of 10,000 bank operations and for one of
// 1,000, each on a copy of the pristine file made in `work`.
void reportFigure(Table& table, const QString& pristine, const QString& work, int runs);

}  // namespace saldiro::bench
