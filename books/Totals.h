#pragma once
// The month and year totals of the analytics window: what the bank received and what was
// spent in the period's month and in its year.

#include "Period.h"

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

struct Totals {
    double receiptsMonth = 0.0;
    double receiptsYear = 0.0;
    double expensesMonth = 0.0;
    double expensesYear = 0.0;
};
// Each rounded to the cent; 0 where nothing is counted.
Totals monthAndYearTotals(const data::Opening& db, const Period& period);

}  // namespace saldiro::books
