#include "Forecast.h"

#include "Budget.h"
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

// The rest of each account's budget less the regular expenses of the month charged to it.
data::Money expectedBeyond(QHash<qint64, data::Money> rests, QList<DueOccurrence>::const_iterator from,
                           QList<DueOccurrence>::const_iterator to)
{
    for (auto one = from; one != to; ++one) {
        if (one->fields.kind != ScheduleKind::Expense || !rests.contains(one->fields.account))
            continue;
        data::Money& rest = rests[one->fields.account];
        rest = std::max(data::Money(), rest - one->fields.amount.value_or(data::Money()));
    }
    data::Money total;
    for (data::Money rest : std::as_const(rests))
        total += rest;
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

    const QList<QHash<qint64, data::Money>> rests = budgetRests(db, {start.year(), start.month()}, months);

    auto next = coming.cbegin();
    for (int i = 0; i < months; ++i) {
        ForecastMonth month;
        month.month = start.addMonths(i);
        const QDate end = month.month.addMonths(1).addDays(-1);
        const auto monthEnd = std::find_if(next, coming.cend(), [&](const DueOccurrence& one) { return one.due > end; });
        month.budgetRest = expectedBeyond(rests.value(i), next, monthEnd);
        money -= month.budgetRest;
        month.lowestFree = money - sum(purses);
        for (; next != monthEnd; ++next) {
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
