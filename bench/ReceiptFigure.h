#pragma once

#include <QString>

namespace saldiro::bench {

class Table;

// Receipts and tags on the 1,000,000-expense file: the tag sums of a year against the least raw
// SQL that reads the same rows; entering a receipt of five parts (one action) against entering
// the same five expenses one by one, as five presses of "Ввод".
void receiptFigures(Table& table, const QString& largeSource, const QString& work, int runs);

}  // namespace saldiro::bench
