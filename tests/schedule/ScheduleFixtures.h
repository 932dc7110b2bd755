#pragma once
// Regular operations for the tests: fields made in one line, and actions run as the program
// runs them (one opening, committed).

#include "books/Schedules.h"
#include "data/Opening.h"

#include <utility>

namespace saldiro::testing {

inline books::ScheduleFields scheduleOf(books::ScheduleKind kind, const QString& name, std::optional<double> roubles,
                                        const QDate& first, books::RepeatUnit unit = books::RepeatUnit::Months,
                                        qint64 account = 0, qint64 purse = 0)
{
    books::ScheduleFields fields;
    fields.kind = kind;
    fields.name = name;
    if (roubles)
        fields.amount = data::Money::fromRoubles(*roubles);
    fields.account = account;
    fields.purse = purse;
    fields.rule.first = first;
    fields.rule.unit = unit;
    return fields;
}

// Runs `action` in one committed opening and returns what it returned.
template <typename Action>
auto inAction(Action&& action)
{
    data::Opening db;
    if constexpr (std::is_void_v<decltype(action(db))>) {
        action(db);
        db.commit();
    } else {
        auto result = action(db);
        db.commit();
        return result;
    }
}

inline qint64 addSchedule(const books::ScheduleFields& fields)
{
    return std::get<qint64>(inAction([&](const data::Opening& db) { return books::addSchedule(db, fields); }));
}

}  // namespace saldiro::testing
