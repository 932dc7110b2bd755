#pragma once
// The month and year totals of the analytics window: what the bank received and what was
// spent in the period's month and in its year.

#include "Period.h"

#include "data/Money.h"

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

struct Totals {
    data::Money receiptsMonth;
    data::Money receiptsYear;
    data::Money expensesMonth;
    data::Money expensesYear;
};
// 0 where nothing is counted.
Totals monthAndYearTotals(const data::Opening& db, const Period& period);

}  // namespace saldiro::books
