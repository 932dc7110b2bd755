#pragma once
// The analytics window's tables, made from the figures of the books: their columns (names,
// kinds, widths) and one row per figure row.

#include "MemoryTable.h"

#include "books/Details.h"
#include "books/Tags.h"
#include "books/YearlyTable.h"

#include <memory>

namespace saldiro::analytics {

// One row per account, then the totals row " -- ИТОГО -- ".
std::unique_ptr<MemoryTable> makeYearlyTable(const books::YearlyTable& figures);
std::unique_ptr<MemoryTable> makeReceiptsTable(const QList<books::ReceiptRow>& rows);
std::unique_ptr<MemoryTable> makeExpensesTable(const QList<books::ExpenseRow>& rows);
// Тег, Сумма, Операций: one row per tag, the largest sum first.
std::unique_ptr<MemoryTable> makeTagSumsTable(const QList<books::TagSum>& sums);

}  // namespace saldiro::analytics
