#pragma once
// What the regular operations have due, and dealing with it: posting an occurrence as the
// ordinary operation of its kind, skipping it, postponing it. Each is one undoable action.
//
// Every occurrence dealt with keeps one row in ScheduleDone under its own date, written in the
// action that posts it and checked inside that same transaction: an occurrence posted or
// skipped is never due again, across restarts and whoever posts first.

#include "Schedules.h"

#include "data/Money.h"

#include <QDate>
#include <QList>

#include <optional>
#include <variant>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

struct DueOccurrence {
    qint64 schedule = 0;
    ScheduleFields fields;
    QDate date;   // the occurrence's own date: what identifies it
    QDate due;    // the day it is posted (off the weekend, or the date it was postponed to)
    bool postponed = false;
};

// Every occurrence due on `today` or before and not yet posted or skipped, by due date, then
// by schedule. A paused schedule has nothing due. One schedule lists at most `perSchedule`.
QList<DueOccurrence> dueOccurrences(const data::Opening& db, const QDate& today, int perSchedule = 366);

// The first occurrence after the last one posted, skipped or postponed (due or still to come);
// nullopt when the rule has ended.
std::optional<Occurrence> nextOccurrence(const data::Opening& db, const Schedule& schedule);

// The occurrence of a schedule's own `date` as it stands now; nullopt when it is none of
// its dates or is posted or skipped already.
std::optional<DueOccurrence> openOccurrence(const data::Opening& db, qint64 schedule, const QDate& date);

enum class PostRefusal {
    Gone,            // the regular operation was deleted
    NotOpen,         // posted or skipped already, or no date of it
    AmountNeeded,    // its amount is asked and none was given
    AmountNotPositive,
    NoAccount,       // the expense account is no longer in the register
    NoPurse,         // the purse is no longer in the register
    NoPurseBalance,  // the purse has no balance row to pay from
};

struct Posted {
    data::Money amount;
    QDate date;
};

// Posts the occurrence as the ordinary operation of its kind on its due day, with `amount`
// when given, else the schedule's own. Writes nothing when refused.
std::variant<Posted, PostRefusal> postOccurrence(const data::Opening& db, qint64 schedule, const QDate& date,
                                                 std::optional<data::Money> amount = std::nullopt);
// An imported statement row became this occurrence: the operation the import just entered
// (the newest of Bank, or of Bills when `expense`) is noted as its posting, in the import's
// action. False, writing nothing, when the occurrence is no longer open.
bool markImportedAs(const data::Opening& db, qint64 schedule, const QDate& date, bool expense);

// This occurrence only: the next ones stay due.
std::optional<PostRefusal> skipOccurrence(const data::Opening& db, qint64 schedule, const QDate& date);
// Due again on `to` (after `today`).
enum class PostponeRefusal { NotOpen, NotAfterToday };
std::optional<PostponeRefusal> postponeOccurrence(const data::Opening& db, qint64 schedule, const QDate& date,
                                                  const QDate& to, const QDate& today);

}  // namespace saldiro::books
