#pragma once

#include <QString>

namespace saldiro::bench {

class Table;

// A 10,000-row CSV statement read, previewed (planned) and imported, against entering the same
// rows through books/ directly; and the same statement imported again (all duplicates). Each
// run on a fresh copy of the pristine file made in `work`.
void importFigure(Table& table, const QString& pristine, const QString& work, int runs);

}  // namespace saldiro::bench
