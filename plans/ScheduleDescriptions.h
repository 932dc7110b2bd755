#pragma once
// How the windows name a regular operation's parts: its kind, its repeat, its refusals.

#include "books/DueOperations.h"
#include "books/Schedules.h"

#include <QString>
#include <QStringList>

namespace saldiro::plans {

// In the order of the kind list (ScheduleKind 1..5).
QStringList kindNames();
QString kindName(books::ScheduleKind kind);
// "каждый месяц", "каждые 2 недели", "в последний день месяца", with the weekend rule and the end.
QString repeatText(const books::RepeatRule& rule);
QString amountText(const books::ScheduleFields& fields);
QString refusalText(const books::ScheduleCheck& check);
QString refusalText(books::PostRefusal refusal, const books::DueOccurrence& occurrence);

}  // namespace saldiro::plans
