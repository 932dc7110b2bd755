#pragma once
// The register of regular operations (Schedule with its repeat in ScheduleRule): what each
// posts, when, and whether it posts by itself. Every change is one undoable action.

#include "ScheduleRules.h"

#include "data/Money.h"
#include "data/Result.h"

#include <QList>
#include <QString>

#include <optional>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

// What a posting becomes: an ordinary operation of that kind.
enum class ScheduleKind { Deposit = 1, Withdrawal = 2, Expense = 3, PursePut = 4, PurseTake = 5 };

struct ScheduleFields {
    ScheduleKind kind = ScheduleKind::Expense;
    QString name;
    std::optional<data::Money> amount;  // nullopt: asked when posted
    qint64 account = 0;                 // an expense's account
    qint64 purse = 0;                   // an expense's purse, or the purse of a purse operation
    RepeatRule rule;
    bool postsItself = false;
    bool paused = false;
};

struct Schedule {
    qint64 code = 0;
    ScheduleFields fields;
};

// Whether a kind is charged to an account, and whether it moves a purse.
bool hasAccount(ScheduleKind kind);
bool hasPurse(ScheduleKind kind);

enum class ScheduleRefusal {
    NoName,
    AmountNotPositive,
    NoAccount,       // no account, or one no longer in the register
    NoPurse,         // no purse, or one no longer in the register
    Rule,            // see the rule's own refusal
    Gone,            // the regular operation is no longer there
};

struct ScheduleCheck {
    ScheduleRefusal refusal;
    std::optional<RuleRefusal> rule;  // with ScheduleRefusal::Rule
};

// Why the fields cannot be stored; nullopt when they can.
std::optional<ScheduleCheck> checkSchedule(const data::Opening& db, const ScheduleFields& fields);

// Every regular operation, by code.
QList<Schedule> schedules(const data::Opening& db);
std::optional<Schedule> schedule(const data::Opening& db, qint64 code);

// Adds one; returns its code.
data::Result<qint64, ScheduleCheck> addSchedule(const data::Opening& db, const ScheduleFields& fields);
// Replaces one whole; what it has posted or skipped stays.
data::Result<void, ScheduleCheck> changeSchedule(const data::Opening& db, qint64 code, const ScheduleFields& fields);
// Paused, it is never due and never forecast; resumed, what fell due meanwhile is due.
data::Result<void, ScheduleCheck> pauseSchedule(const data::Opening& db, qint64 code, bool paused);
// The regular operations not paused that use the account (an expense charged to it) or the
// purse (paid from it, or cash put into or taken from it), by code.
QList<Schedule> schedulesUsingAccount(const data::Opening& db, qint64 account);
QList<Schedule> schedulesUsingPurse(const data::Opening& db, qint64 purse);
// Pauses them within the caller's action: deleting an account or a purse pauses what uses it,
// and the deletion's undo resumes them with it.
void pauseUsing(const data::Opening& db, const QList<Schedule>& using_);

// Removes it with its record of occurrences; the operations it posted stay.
data::Result<void, ScheduleCheck> deleteSchedule(const data::Opening& db, qint64 code);

}  // namespace saldiro::books
