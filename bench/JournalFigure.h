#pragma once

#include <QString>

namespace saldiro::bench {

class Table;

// The operations journal on the 1,000,000-expense file: opened with its first screen shown,
// and a text filter applied, each against the least raw SQL for the same rows; its totals;
// the undo of one expense against entering it; the clearing of the file with its history and
// its undo; the file's growth from the history of 10,000 actions (on the pristine file).
void journalFigures(Table& table, const QString& largeSource, const QString& pristine, const QString& work, int runs);

}  // namespace saldiro::bench
