#pragma once
// The sums of a period: what the bank received and what was spent. Written as date ranges, so
// that the covering indexes Bank(F1, F2) and Bills(F1, F2, F3) answer them without a row read.

#include "Period.h"

#include "data/Money.h"

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

data::Money bankSum(const data::Opening& db, const DateRange& range);   // 0 when nothing is counted
data::Money expenseSum(const data::Opening& db, const DateRange& range);  // 0 when nothing is counted

}  // namespace saldiro::books
