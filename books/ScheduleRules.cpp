#include "ScheduleRules.h"

#include <algorithm>
#include <limits>

namespace saldiro::books {
namespace {

// The longest step a rule may take, in its own unit: a hundred years.
int longestStep(RepeatUnit unit)
{
    switch (unit) {
    case RepeatUnit::Days: return 36525;
    case RepeatUnit::Weeks: return 5218;
    case RepeatUnit::Months:
    case RepeatUnit::MonthEnd: return 1200;
    case RepeatUnit::Years: return 100;
    }
    return 0;
}

QDate lastDayOfMonth(const QDate& inMonth)
{
    return QDate(inMonth.year(), inMonth.month(), inMonth.daysInMonth());
}

// The rule's own date of `index`, before any end or weekend.
QDate dateOf(const RepeatRule& rule, qint64 index)
{
    const qint64 steps = index * rule.every;
    switch (rule.unit) {
    case RepeatUnit::Days: return rule.first.addDays(steps);
    case RepeatUnit::Weeks: return rule.first.addDays(7 * steps);
    // QDate keeps the day where the month has it and takes the month's last day otherwise.
    case RepeatUnit::Months: return rule.first.addMonths(static_cast<int>(steps));
    case RepeatUnit::Years: return rule.first.addYears(static_cast<int>(steps));
    case RepeatUnit::MonthEnd: return lastDayOfMonth(rule.first.addMonths(static_cast<int>(steps)));
    }
    return {};
}

// An index at or below that of the first occurrence after `after`.
qint64 indexNotAfter(const RepeatRule& rule, const QDate& after)
{
    switch (rule.unit) {
    case RepeatUnit::Days: return rule.first.daysTo(after) / rule.every;
    case RepeatUnit::Weeks: return rule.first.daysTo(after) / (7LL * rule.every);
    case RepeatUnit::Months:
    case RepeatUnit::MonthEnd:
        return ((after.year() - rule.first.year()) * 12LL + after.month() - rule.first.month()) / rule.every - 1;
    case RepeatUnit::Years: return (after.year() - rule.first.year()) / rule.every - 1;
    }
    return 0;
}

}  // namespace

std::optional<RuleRefusal> checkRule(const RepeatRule& rule)
{
    if (!rule.first.isValid())
        return RuleRefusal::NoFirstDate;
    if (rule.every < 1)
        return RuleRefusal::EveryBelowOne;
    if (rule.every > longestStep(rule.unit))
        return RuleRefusal::StepOverHundredYears;
    if (rule.endDate.isValid() && rule.endDate < rule.first)
        return RuleRefusal::EndBeforeStart;
    if (rule.endCount < 0)
        return RuleRefusal::EndCountBelowOne;
    return std::nullopt;
}

QDate movedOffWeekend(const QDate& date, WeekendRule weekend)
{
    const int day = date.dayOfWeek();  // 6 Saturday, 7 Sunday
    if (day < 6 || weekend == WeekendRule::Keep)
        return date;
    if (weekend == WeekendRule::Before)
        return date.addDays(-(day - 5));
    return date.addDays(8 - day);
}

std::optional<Occurrence> occurrence(const RepeatRule& rule, int index)
{
    if (index < 0 || checkRule(rule) || (rule.endCount > 0 && index >= rule.endCount))
        return std::nullopt;
    const QDate date = dateOf(rule, index);
    if (!date.isValid() || (rule.endDate.isValid() && date > rule.endDate))
        return std::nullopt;
    return Occurrence{index, date, movedOffWeekend(date, rule.weekend)};
}

std::optional<Occurrence> occurrenceAfter(const RepeatRule& rule, const QDate& after)
{
    if (checkRule(rule))
        return std::nullopt;
    if (!after.isValid() || after < rule.first)
        return occurrence(rule, 0);
    qint64 index = std::max<qint64>(0, indexNotAfter(rule, after));
    // A few steps at most: the estimate is at or below the index sought.
    while (index < std::numeric_limits<int>::max()) {
        const QDate date = dateOf(rule, index);
        if (!date.isValid())
            return std::nullopt;
        if (date > after)
            return occurrence(rule, static_cast<int>(index));
        if (rule.endCount > 0 && index >= rule.endCount)
            return std::nullopt;
        if (rule.endDate.isValid() && date > rule.endDate)
            return std::nullopt;
        ++index;
    }
    return std::nullopt;
}

}  // namespace saldiro::books
