#pragma once

#include <QString>

namespace saldiro::bench {

class Table;

// The budget window of a month and the budget figures of a year on the 1,000,000-expense file,
// each against the least raw SQL for the same figures; the check at "Ввод" (whether the
// expense passed its account's budget) inside the expense's opening.
void budgetFigures(Table& table, const QString& largeSource, const QString& work, int runs);

}  // namespace saldiro::bench
