#pragma once
// When a regular operation falls due: its repeat rule and the dates it gives. Pure
// arithmetic over dates, no data file.
//
// The occurrences are counted from the first date, never from the one before, so a
// schedule of the 31st stays on the 31st where a month has one: the 31st in a month of
// 30 days is the 30th (the last day), 29 February in another year is 28 February. The
// weekend rule moves the day an occurrence is posted, not the occurrence itself.

#include <QDate>

#include <optional>

namespace saldiro::books {

enum class RepeatUnit { Days = 1, Weeks = 2, Months = 3, Years = 4, MonthEnd = 5 };
// What an occurrence on a Saturday or a Sunday does.
enum class WeekendRule { Keep = 0, Before = 1, After = 2 };

struct RepeatRule {
    QDate first;
    RepeatUnit unit = RepeatUnit::Months;
    int every = 1;          // every N units
    WeekendRule weekend = WeekendRule::Keep;
    int endCount = 0;       // after N times; 0: no such end
    QDate endDate;          // the last day an occurrence may have; null: no such end
};

enum class RuleRefusal {
    NoFirstDate,
    EveryBelowOne,
    StepOverHundredYears,  // the next date more than 100 years away
    EndBeforeStart,
    EndCountBelowOne,
};

// Why a rule cannot be kept; nullopt when it can.
std::optional<RuleRefusal> checkRule(const RepeatRule& rule);

struct Occurrence {
    int index = 0;  // 0 for the first
    QDate date;     // the rule's own date
    QDate due;      // the day it is posted: the date moved off a weekend as the rule says
};

// The occurrence of `index`; nullopt when the rule has ended before it (or it is no valid date).
std::optional<Occurrence> occurrence(const RepeatRule& rule, int index);
// The first occurrence whose own date is after `after` (the first of all when `after` is
// null); nullopt when the rule has ended.
std::optional<Occurrence> occurrenceAfter(const RepeatRule& rule, const QDate& after);
// `date` moved off a Saturday or a Sunday as `weekend` says.
QDate movedOffWeekend(const QDate& date, WeekendRule weekend);

}  // namespace saldiro::books
