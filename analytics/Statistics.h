#pragma once
// The figures of the analytics window, read from the data file: the month and year totals,
// the yearly table by account and the details of one month. Each opens the data file for
// itself (nested in the caller's opening when there is one).

#include "MemoryTable.h"
#include "books/Period.h"

#include <QString>

#include <memory>

namespace saldiro::analytics {

// The four totals as the boxes show them (0 when nothing is counted).
struct Totals {
    QString receiptsMonth;  // T3
    QString receiptsYear;   // T4
    QString expensesMonth;  // T5
    QString expensesYear;   // T6
};
Totals monthAndYearTotals(const books::Period& period);

// The yearly table: one row per account with expenses in the year, in the order of the
// account code, then the totals row " -- ИТОГО -- ".
std::unique_ptr<MemoryTable> yearlyTable(int year);
inline const QString kTotalsRowText = QStringLiteral(" -- ИТОГО -- ");

// The details of the period's month, newest first: every bank operation, or the expenses of
// one account paid from a purse that still exists.
std::unique_ptr<MemoryTable> receiptsDetails(const books::Period& period);
std::unique_ptr<MemoryTable> expenseDetails(const books::Period& period, qint64 account);

}  // namespace saldiro::analytics
