#pragma once

#include <QString>

namespace saldiro::bench {

class Table;

// The regular operations on the 1,000,000-expense file with 200 of them: what is due, found
// as the start-up finds it, beyond the opening it shares; the forecast of 12 months.
void scheduleFigures(Table& table, const QString& largeSource, const QString& work, int runs);

}  // namespace saldiro::bench
