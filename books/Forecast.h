#pragma once
// The money month by month for the next months: today's remainder and purses moved by every
// occurrence of the regular operations still to come, as posting them would move them.

#include "data/ListItem.h"
#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

struct ForecastMonth {
    QDate month;                 // its first day
    data::Money remainder;       // at the month's end
    QList<data::Money> purses;   // at the month's end, in the order of Forecast::purses
    data::Money free;            // the remainder less the purses ("В банке"), at the month's end
    data::Money lowestFree;      // the least free money at any day of the month
    // What the month's budgets still expect to be spent beyond its regular expenses, taken off
    // the remainder and the free money on the month's first day (today in today's month).
    data::Money budgetRest;
};

struct Forecast {
    QList<data::ListItem> purses;
    QList<ForecastMonth> months;  // today's month first
    // The regular operations whose amount is asked when posted: counted as nothing.
    QStringList askedAmounts;
};

// The forecast from `today` over `months` months (today's month the first). Occurrences due
// and not yet posted count on `today`; paused regular operations do not count. The rest of
// each month's budgets counts as spent at the month's start: of an account's budget, what its
// regular expenses of the month leave (never below nothing).
Forecast forecast(const data::Opening& db, const QDate& today, int months = 12);

}  // namespace saldiro::books
