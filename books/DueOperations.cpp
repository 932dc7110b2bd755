/*
 * Works out which dates of the regular operations are due and records what became of them. A
 * schedule's rule generates the dates, and ScheduleDone holds the outcome under schedule and own
 * date, so the due list joins the dates after the newest row with the postponed rows. Posting,
 * skipping, postponing and marking an import all go through openOccurrence, then update the row of
 * a postponed occurrence or insert one for a fresh occurrence. Posting enters the ordinary
 * operation before writing that row, because the row notes the number of the new bank operation or
 * expense.
 */
#include "DueOperations.h"

#include "Accounts.h"
#include "BankOperations.h"
#include "Expenses.h"
#include "Purses.h"
#include "Recording.h"
#include "Rows.h"

#include "data/Opening.h"

#include <QHash>

#include <algorithm>

namespace saldiro::books {
namespace {

// Stored in ScheduleDone F2: renumbering would change the meaning of saved rows.
enum DoneState { kPosted = 1, kSkipped = 2, kPostponed = 3 };
// Stored in F4 and tells what F5 holds: a Bank number, a Bills number or a purse code.
enum PostedAs { kAsBank = 1, kAsBills = 2, kAsPurse = 3 };

struct DoneRow {
    int state = 0;
    QDate postponedTo;
};

// No value means the date has no row yet. postponedTo is invalid where F3 is null, as in a row
// posted without being postponed.
std::optional<DoneRow> doneRow(const data::Opening& db, qint64 schedule, const QDate& date)
{
    data::Statement st = db.select("SELECT F2, F3 FROM ScheduleDone WHERE F0 = ? AND F1 = ?", {schedule, date});
    if (!st.next())
        return std::nullopt;
    return DoneRow{st.value(0).toInt(), QDate::fromString(st.value(1).toString(), Qt::ISODate)};
}

// The latest occurrence dealt with per schedule: the due ones come after it.
QHash<qint64, QDate> lastDealtWith(const data::Opening& db)
{
    QHash<qint64, QDate> last;
    // F1 is read as ISO text, whose alphabetical order is date order, so max gives the latest
    // date.
    data::Statement st = db.select("SELECT F0, max(F1) FROM ScheduleDone GROUP BY F0");
    while (st.next())
        last.insert(st.value(0).toLongLong(), QDate::fromString(st.value(1).toString(), Qt::ISODate));
    return last;
}

bool purseInRegister(const data::Opening& db, qint64 purse)
{
    return lastValue(db, "SELECT F0 FROM Purse_Dict WHERE F0 = ?", {purse}).has_value();
}

QString describedPosting(const ScheduleFields& fields, data::Money amount)
{
    // Both texts go into one arg call: chained calls would substitute again inside a name that
    // itself contains a place marker.
    return QStringLiteral("Регулярная операция %1 — %2").arg(amount.text(), fields.name);
}

}  // namespace

QList<DueOccurrence> dueOccurrences(const data::Opening& db, const QDate& today, int perSchedule)
{
    const QHash<qint64, QDate> last = lastDealtWith(db);
    QList<DueOccurrence> due;
    QHash<qint64, ScheduleFields> active;
    for (const Schedule& s : schedules(db)) {
        if (s.fields.paused)
            continue;
        active.insert(s.code, s.fields);
        int listed = 0;
        // A schedule without rows is not in the hash, so the search then starts from an invalid
        // date.
        std::optional<Occurrence> next = occurrenceAfter(s.fields.rule, last.value(s.code));
        // With a monthly rule on the 1st, the last row on 1 January and today 15 March, this lists
        // 1 February and 1 March and stops at 1 April, if no weekend shifts them.
        while (next && next->due <= today && listed < perSchedule) {
            due.append({s.code, s.fields, next->date, next->due, false});
            ++listed;
            next = occurrence(s.fields.rule, next->index + 1);
        }
        // The weekend rule may move a later date before an earlier one's day: they are still
        // the next ones after the last dealt with.
    }
    // A postponed row counts as dealt with in lastDealtWith, so the loop above does not bring its
    // date back. It is found here by its new day instead.
    data::Statement st = db.select("SELECT F0, F1, F3 FROM ScheduleDone WHERE F2 = ? AND F3 <= ?", {kPostponed, today});
    while (st.next()) {
        const qint64 code = st.value(0).toLongLong();
        // Paused schedules were never put in the hash, so their postponed occurrences stay hidden
        // too.
        if (!active.contains(code))
            continue;
        due.append({code, active.value(code), QDate::fromString(st.value(1).toString(), Qt::ISODate),
                    QDate::fromString(st.value(2).toString(), Qt::ISODate), true});
    }
    // Rule dates and postponed ones were appended separately and need merging by day. On a full
    // tie the stable sort leaves the rule's date before the postponed one.
    std::stable_sort(due.begin(), due.end(), [](const DueOccurrence& a, const DueOccurrence& b) {
        return a.due != b.due ? a.due < b.due : a.schedule < b.schedule;
    });
    return due;
}

std::optional<Occurrence> nextOccurrence(const data::Opening& db, const Schedule& schedule)
{
    // With no rows, max still returns one row holding NULL, so this case has to end in an invalid
    // date, as in dueOccurrences.
    const std::optional<QVariant> last = lastValue(db, "SELECT max(F1) FROM ScheduleDone WHERE F0 = ?", {schedule.code});
    return occurrenceAfter(schedule.fields.rule, QDate::fromString(textOrEmpty(last), Qt::ISODate));
}

std::optional<DueOccurrence> openOccurrence(const data::Opening& db, qint64 code, const QDate& date)
{
    const std::optional<Schedule> found = schedule(db, code);
    if (!found || !date.isValid())
        return std::nullopt;
    const std::optional<DoneRow> done = doneRow(db, code, date);
    // A postponed row leaves the occurrence open; a posted or skipped one closes it.
    if (done && done->state != kPostponed)
        return std::nullopt;
    // It must be one of the rule's own dates.
    const std::optional<Occurrence> one = occurrenceAfter(found->fields.rule, date.addDays(-1));
    // For 15 March the search starts after 14 March: an answer of 20 March means the 15th is not a
    // date of this rule.
    if (!one || one->date != date)
        return std::nullopt;
    const bool postponed = done.has_value();
    return DueOccurrence{code, found->fields, date, postponed ? done->postponedTo : one->due, postponed};
}

std::variant<Posted, PostRefusal> postOccurrence(const data::Opening& db, qint64 code, const QDate& date,
                                                 std::optional<data::Money> amount)
{
    // Checked first because openOccurrence gives the same empty answer for a deleted schedule as
    // for a closed date.
    if (!schedule(db, code))
        return PostRefusal::Gone;
    const std::optional<DueOccurrence> open = openOccurrence(db, code, date);
    if (!open)
        return PostRefusal::NotOpen;
    const ScheduleFields& f = open->fields;
    // A given amount wins even when it is unusable: 0 given against the schedule's own 500 is
    // refused below, not replaced by 500.
    const std::optional<data::Money> money = amount ? amount : f.amount;
    if (!money)
        return PostRefusal::AmountNeeded;
    if (money->kopecks() <= 0)
        return PostRefusal::AmountNotPositive;
    if (hasAccount(f.kind) && !accountExists(db, f.account))
        return PostRefusal::NoAccount;
    if (hasPurse(f.kind) && !purseInRegister(db, f.purse))
        return PostRefusal::NoPurse;

    // The first recording names the action after the regular operation, not its parts.
    describeAction(db, describedPosting(f, *money));
    // These defaults serve the purse kinds, which note the purse's code in place of an operation
    // number.
    int as = kAsPurse;
    qint64 number = f.purse;
    switch (f.kind) {
    case ScheduleKind::Deposit:
    case ScheduleKind::Withdrawal:
        // Entered on the due day, while ScheduleDone below is keyed by the occurrence's own date.
        enterBankOperation(db, open->due,
                           f.kind == ScheduleKind::Deposit ? BankDirection::Deposit : BankDirection::Withdrawal,
                           *money, f.name);
        as = kAsBank;
        // Read straight after the entry, while the newest row is the one just made.
        number = lastValue(db, "SELECT max(F0) FROM Bank")->toLongLong();
        break;
    case ScheduleKind::Expense: {
        const auto entered = enterExpense(db, {open->due, f.account, *money, f.name, {}, f.purse});
        // A purse may be in the register yet have no balance row. enterExpense then writes
        // nothing, and returning here leaves the occurrence open.
        if (!entered.ok())
            return PostRefusal::NoPurseBalance;
        as = kAsBills;
        number = lastValue(db, "SELECT max(F0) FROM Bills")->toLongLong();
        break;
    }
    case ScheduleKind::PursePut:
    case ScheduleKind::PurseTake:
        purseOperation(db, f.purse, f.kind == ScheduleKind::PursePut ? PurseDirection::Put : PurseDirection::Take,
                       *money);
        break;
    }
    const Recording recording(db, describedPosting(f, *money));
    // A postponed occurrence already has its row, so it is changed in place to keep one row per
    // date.
    if (open->postponed)
        recording.update("ScheduleDone", "F2 = ?, F4 = ?, F5 = ?", {kPosted, as, number}, "F0 = ? AND F1 = ?", {code, date});
    else
        recording.insert("ScheduleDone", "F0, F1, F2, F3, F4, F5", {code, date, kPosted, QVariant(), as, number});
    return Posted{*money, open->due};
}

bool markImportedAs(const data::Opening& db, qint64 code, const QDate& date, bool expense)
{
    const std::optional<DueOccurrence> open = openOccurrence(db, code, date);
    if (!open)
        return false;
    // Relies on the import having entered its operation just before this call, with nothing newer
    // in that table.
    const qint64 number = lastValue(db, expense ? "SELECT max(F0) FROM Bills" : "SELECT max(F0) FROM Bank")->toLongLong();
    // A schedule that asks for its amount has none to show, so a default Money stands in the
    // description.
    const Recording recording(db, describedPosting(open->fields, open->fields.amount.value_or(data::Money())));
    const int as = expense ? kAsBills : kAsBank;
    if (open->postponed)
        recording.update("ScheduleDone", "F2 = ?, F4 = ?, F5 = ?", {kPosted, as, number}, "F0 = ? AND F1 = ?", {code, date});
    else
        recording.insert("ScheduleDone", "F0, F1, F2, F3, F4, F5", {code, date, kPosted, QVariant(), as, number});
    return true;
}

std::optional<PostRefusal> skipOccurrence(const data::Opening& db, qint64 code, const QDate& date)
{
    if (!schedule(db, code))
        return PostRefusal::Gone;
    const std::optional<DueOccurrence> open = openOccurrence(db, code, date);
    if (!open)
        return PostRefusal::NotOpen;
    const Recording recording(db, QStringLiteral("Пропуск регулярной операции %1 — %2")
                                      .arg(date.toString(QStringLiteral("dd.MM.yyyy")), open->fields.name));
    // The postponement date is cleared, since a skipped occurrence has no day left to wait for.
    if (open->postponed)
        recording.update("ScheduleDone", "F2 = ?, F3 = NULL", {kSkipped}, "F0 = ? AND F1 = ?", {code, date});
    else
        recording.insert("ScheduleDone", "F0, F1, F2", {code, date, kSkipped});
    return std::nullopt;
}

std::optional<PostponeRefusal> postponeOccurrence(const data::Opening& db, qint64 code, const QDate& date,
                                                  const QDate& to, const QDate& today)
{
    const std::optional<DueOccurrence> open = openOccurrence(db, code, date);
    if (!open)
        return PostponeRefusal::NotOpen;
    // Today itself is refused: with today 10 March, the earliest accepted day is 11 March.
    if (!to.isValid() || to <= today)
        return PostponeRefusal::NotAfterToday;
    const Recording recording(db, QStringLiteral("Регулярная операция отложена до %1 — %2")
                                      .arg(to.toString(QStringLiteral("dd.MM.yyyy")), open->fields.name));
    // Postponing again only moves F3; the state is already kPostponed and the key stays the
    // original date.
    if (open->postponed)
        recording.update("ScheduleDone", "F3 = ?", {to}, "F0 = ? AND F1 = ?", {code, date});
    else
        recording.insert("ScheduleDone", "F0, F1, F2, F3", {code, date, kPostponed, to});
    return std::nullopt;
}

}  // namespace saldiro::books
