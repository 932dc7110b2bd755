#pragma once
// What a data file holds, read through the data layer: the rows of every table in a form
// that compares exactly (types and values), the engine's integrity check, and the money
// invariant that every action keeps.

#include <QStringList>

namespace saldiro::testing {

// Every row of the eight tables and of the counters' table, one line per row, in storage order.
// Runs its own action; a failure to open the file is a fatal error of the test.
QStringList booksContent();
// The same for another data file (a backup copy), read from a copy of it.
QStringList booksContentOf(const QString& file);

// The engine's integrity check of the data file: "ok" when it is whole.
QString integrityCheck();

// The bank remainder minus (bank sum - expense sum), the sums rounded to two decimals.
// Zero when the books agree.
double remainderDrift();

}  // namespace saldiro::testing
