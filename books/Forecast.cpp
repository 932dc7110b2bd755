#include "Forecast.h"

#include "DueOperations.h"
#include "Lists.h"
#include "Purses.h"
#include "Remainder.h"

#include <algorithm>

namespace saldiro::books {
namespace {

// A daily regular operation has at most this many occurrences in a year, with some behind.
constexpr int kPerSchedule = 1000;

struct Movement {
    data::Money remainder;
    data::Money purse;  // of the schedule's purse
};

// What posting moves: the remainder by what a bank row or an expense keeps, the purse by an
// expense paid from it or the cash put in or taken out.
Movement movementOf(ScheduleKind kind, data::Money amount)
{
    switch (kind) {
    case ScheduleKind::Deposit: return {amount, {}};
    case ScheduleKind::Withdrawal: return {-amount, {}};
    case ScheduleKind::Expense: return {-amount, -amount};
    case ScheduleKind::PursePut: return {{}, amount};
    case ScheduleKind::PurseTake: return {{}, -amount};
    }
    return {};
}

data::Money sum(const QList<data::Money>& amounts)
{
    data::Money total;
    for (data::Money amount : amounts)
        total += amount;
    return total;
}

}  // namespace

Forecast forecast(const data::Opening& db, const QDate& today, int months)
{
    Forecast result;
    result.purses = purseList(db);
    QList<data::Money> purses;
    for (const data::ListItem& item : result.purses)
        purses.append(item.code ? purseBalance(db, *item.code).value_or(data::Money()) : data::Money());
    data::Money money = remainder(db);

    const QDate start(today.year(), today.month(), 1);
    const QDate horizon = start.addMonths(months).addDays(-1);
    const QList<DueOccurrence> coming = dueOccurrences(db, horizon, kPerSchedule);
    for (const DueOccurrence& one : coming) {
        if (!one.fields.amount && !result.askedAmounts.contains(one.fields.name))
            result.askedAmounts.append(one.fields.name);
    }

    auto next = coming.cbegin();
    for (int i = 0; i < months; ++i) {
        ForecastMonth month;
        month.month = start.addMonths(i);
        const QDate end = month.month.addMonths(1).addDays(-1);
        month.lowestFree = money - sum(purses);
        for (; next != coming.cend() && next->due <= end; ++next) {
            const Movement moved = movementOf(next->fields.kind, next->fields.amount.value_or(data::Money()));
            money += moved.remainder;
            for (int p = 0; p < result.purses.size(); ++p) {
                if (result.purses[p].code == next->fields.purse && hasPurse(next->fields.kind))
                    purses[p] += moved.purse;
            }
            month.lowestFree = std::min(month.lowestFree, money - sum(purses));
        }
        month.remainder = money;
        month.purses = purses;
        month.free = money - sum(purses);
        result.months.append(month);
    }
    return result;
}

}  // namespace saldiro::books
