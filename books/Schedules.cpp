/*
 * Stores regular operations as a pair of rows sharing one code, the operation in Schedule and its
 * repeat in ScheduleRule, and reads them back joined. Adding and changing pass the fields through
 * the same check before anything is written, and a refusal returns before a Recording is opened.
 * Writes go through a Recording, which puts the rows of one call under one title. Pausing,
 * deleting and the searches by account or purse start from the joined read, so both rows of a pair
 * must be kept together.
 */
#include "Schedules.h"

#include "Accounts.h"
#include "Recording.h"
#include "Rows.h"

#include "data/Opening.h"

namespace saldiro::books {
namespace {

// Separate bits of Schedule.F6, so one number holds both settings: 3 is an operation that posts
// itself and is paused.
constexpr int kPostsItself = 1;
constexpr int kPaused = 2;
constexpr int kNameLimit = 255;  // Schedule.F2

bool purseInRegister(const data::Opening& db, qint64 purse)
{
    return lastValue(db, "SELECT F0 FROM Purse_Dict WHERE F0 = ?", {purse}).has_value();
}

// An absent end is stored as null, not as an invalid date; read() leaves endDate invalid for a
// null, so the value survives the round trip.
QVariant nullable(const QDate& date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

// Zero means no end by count and becomes null here; read() turns the null back into 0.
QVariant nullable(int count)
{
    return count > 0 ? QVariant(count) : QVariant();
}

// Builds the whole of F6, so a caller changing one flag must pass fields whose other flag is the
// stored one, or that flag is overwritten.
int flagsOf(const ScheduleFields& fields)
{
    return (fields.postsItself ? kPostsItself : 0) | (fields.paused ? kPaused : 0);
}

// Null stands for an amount asked at posting; it is kept apart from zero, which checkSchedule()
// refuses.
QVariant amountOf(const ScheduleFields& fields)
{
    return fields.amount ? QVariant::fromValue(*fields.amount) : QVariant();
}

bool exists(const data::Opening& db, qint64 code)
{
    return lastValue(db, "SELECT F0 FROM Schedule WHERE F0 = ?", {code}).has_value();
}

// Inserts the repeat under the code of an existing Schedule row; that shared F0 is what read()
// joins on.
void writeRule(const Recording& recording, qint64 code, const RepeatRule& rule)
{
    recording.insert("ScheduleRule", "F0, F1, F2, F3, F4, F5, F6",
                     {code, rule.first, static_cast<int>(rule.unit), rule.every, static_cast<int>(rule.weekend),
                      nullable(rule.endCount), nullable(rule.endDate)});
}

// The condition becomes part of the SQL text, so it must be fixed text from this code, with values
// passed only through params. The inner join leaves out a Schedule row that has no ScheduleRule
// row.
QList<Schedule> read(const data::Opening& db, std::string_view where, std::initializer_list<QVariant> params)
{
    data::Statement st = db.select(
        "SELECT s.F0, s.F1, s.F2, s.F3, s.F4, s.F5, s.F6, r.F1, r.F2, r.F3, r.F4, r.F5, r.F6 "
        "FROM Schedule s JOIN ScheduleRule r ON r.F0 = s.F0 "
            + std::string(where) + " ORDER BY s.F0",
        params);
    QList<Schedule> list;
    while (st.next()) {
        Schedule s;
        // Columns are read by position: 0 to 6 come from Schedule, 7 to 12 are F1 to F6 of
        // ScheduleRule. A change to the select list must shift these numbers too.
        s.code = st.value(0).toLongLong();
        ScheduleFields& f = s.fields;
        f.kind = static_cast<ScheduleKind>(st.value(1).toInt());
        f.name = st.value(2).toString();
        if (!st.isNull(3))
            f.amount = st.money(3);
        // A kind without an account or purse has null here, which reads as 0; hasAccount() and
        // hasPurse() tell whether the number means anything.
        f.account = st.value(4).toLongLong();
        f.purse = st.value(5).toLongLong();
        const int flags = st.value(6).toInt();
        f.postsItself = (flags & kPostsItself) != 0;
        f.paused = (flags & kPaused) != 0;
        f.rule.first = QDate::fromString(st.value(7).toString(), Qt::ISODate);
        f.rule.unit = static_cast<RepeatUnit>(st.value(8).toInt());
        f.rule.every = st.value(9).toInt();
        f.rule.weekend = static_cast<WeekendRule>(st.value(10).toInt());
        f.rule.endCount = st.isNull(11) ? 0 : st.value(11).toInt();
        if (!st.isNull(12))
            f.rule.endDate = QDate::fromString(st.value(12).toString(), Qt::ISODate);
        list.append(s);
    }
    return list;
}

}  // namespace

bool hasAccount(ScheduleKind kind)
{
    return kind == ScheduleKind::Expense;
}

bool hasPurse(ScheduleKind kind)
{
    return kind == ScheduleKind::Expense || kind == ScheduleKind::PursePut || kind == ScheduleKind::PurseTake;
}

// The first failing test decides the refusal, so fields with several faults report only one.
std::optional<ScheduleCheck> checkSchedule(const data::Opening& db, const ScheduleFields& fields)
{
    // A name of blanks alone counts as none, and one over the limit gets the same refusal: 255
    // characters pass, 256 do not. The length is taken untrimmed, as the name is stored.
    if (fields.name.trimmed().isEmpty() || fields.name.size() > kNameLimit)
        return ScheduleCheck{ScheduleRefusal::NoName, {}};
    if (fields.amount && fields.amount->kopecks() <= 0)
        return ScheduleCheck{ScheduleRefusal::AmountNotPositive, {}};
    // Only a kind that uses the account has it looked up; a leftover number on another kind is
    // ignored here and stored as null.
    if (hasAccount(fields.kind) && !accountExists(db, fields.account))
        return ScheduleCheck{ScheduleRefusal::NoAccount, {}};
    if (hasPurse(fields.kind) && !purseInRegister(db, fields.purse))
        return ScheduleCheck{ScheduleRefusal::NoPurse, {}};
    if (const std::optional<RuleRefusal> rule = checkRule(fields.rule))
        return ScheduleCheck{ScheduleRefusal::Rule, rule};
    return std::nullopt;
}

QList<Schedule> schedules(const data::Opening& db)
{
    return read(db, {}, {});
}

std::optional<Schedule> schedule(const data::Opening& db, qint64 code)
{
    const QList<Schedule> one = read(db, "WHERE s.F0 = ?", {code});
    return one.isEmpty() ? std::nullopt : std::optional<Schedule>(one.first());
}

data::Result<qint64, ScheduleCheck> addSchedule(const data::Opening& db, const ScheduleFields& fields)
{
    if (const std::optional<ScheduleCheck> refused = checkSchedule(db, fields))
        return data::refused(*refused);
    const Recording recording(db, QStringLiteral("Новая регулярная операция — %1").arg(fields.name));
    // The Schedule row goes first because its insert yields the code that the rule row needs.
    const qint64 code = recording.insert(
        "Schedule", "F1, F2, F3, F4, F5, F6",
        {static_cast<int>(fields.kind), fields.name, amountOf(fields), hasAccount(fields.kind) ? QVariant(fields.account) : QVariant(),
         hasPurse(fields.kind) ? QVariant(fields.purse) : QVariant(), flagsOf(fields)});
    writeRule(recording, code, fields.rule);
    return code;
}

data::Result<void, ScheduleCheck> changeSchedule(const data::Opening& db, qint64 code, const ScheduleFields& fields)
{
    // Tested first because an update whose condition matches no row changes nothing, and the
    // caller would be told it was done.
    if (!exists(db, code))
        return data::refused(ScheduleCheck{ScheduleRefusal::Gone, {}});
    if (const std::optional<ScheduleCheck> refused = checkSchedule(db, fields))
        return data::refused(*refused);
    const Recording recording(db, QStringLiteral("Изменение регулярной операции — %1").arg(fields.name));
    recording.update("Schedule", "F1 = ?, F2 = ?, F3 = ?, F4 = ?, F5 = ?, F6 = ?",
                     {static_cast<int>(fields.kind), fields.name, amountOf(fields),
                      hasAccount(fields.kind) ? QVariant(fields.account) : QVariant(),
                      hasPurse(fields.kind) ? QVariant(fields.purse) : QVariant(), flagsOf(fields)},
                     "F0 = ?", {code});
    // The rule row is updated in place under the same code, and ScheduleDone is not touched, so
    // the record of past occurrences stays.
    recording.update("ScheduleRule", "F1 = ?, F2 = ?, F3 = ?, F4 = ?, F5 = ?, F6 = ?",
                     {fields.rule.first, static_cast<int>(fields.rule.unit), fields.rule.every,
                      static_cast<int>(fields.rule.weekend), nullable(fields.rule.endCount), nullable(fields.rule.endDate)},
                     "F0 = ?", {code});
    return data::done;
}

data::Result<void, ScheduleCheck> pauseSchedule(const data::Opening& db, qint64 code, bool paused)
{
    const std::optional<Schedule> found = schedule(db, code);
    if (!found)
        return data::refused(ScheduleCheck{ScheduleRefusal::Gone, {}});
    // Starts from the stored fields so that rewriting F6 keeps the bit for posting itself: 1
    // becomes 3 when paused and 1 again when resumed.
    ScheduleFields fields = found->fields;
    fields.paused = paused;
    const Recording recording(db, (paused ? QStringLiteral("Пауза регулярной операции — %1")
                                          : QStringLiteral("Возобновление регулярной операции — %1"))
                                      .arg(fields.name));
    recording.update("Schedule", "F6 = ?", {flagsOf(fields)}, "F0 = ?", {code});
    return data::done;
}

QList<Schedule> schedulesUsingAccount(const data::Opening& db, qint64 account)
{
    QList<Schedule> found;
    for (const Schedule& one : schedules(db)) {
        // The kind is tested before the number, since an operation without an account reads back
        // as account 0.
        if (!one.fields.paused && hasAccount(one.fields.kind) && one.fields.account == account)
            found.append(one);
    }
    return found;
}

QList<Schedule> schedulesUsingPurse(const data::Opening& db, qint64 purse)
{
    QList<Schedule> found;
    for (const Schedule& one : schedules(db)) {
        if (!one.fields.paused && hasPurse(one.fields.kind) && one.fields.purse == purse)
            found.append(one);
    }
    return found;
}

// F6 is rebuilt from the copies in the list, so the list should be freshly read: an older copy
// would put back an old setting for posting itself.
void pauseUsing(const data::Opening& db, const QList<Schedule>& using_)
{
    for (const Schedule& one : using_) {
        ScheduleFields fields = one.fields;
        fields.paused = true;
        const Recording recording(db, QStringLiteral("Пауза регулярной операции — %1").arg(fields.name));
        recording.update("Schedule", "F6 = ?", {flagsOf(fields)}, "F0 = ?", {one.code});
    }
}

data::Result<void, ScheduleCheck> deleteSchedule(const data::Opening& db, qint64 code)
{
    // Read before the removal, both to detect a missing code and to have the name for the action's
    // title.
    const std::optional<Schedule> found = schedule(db, code);
    if (!found)
        return data::refused(ScheduleCheck{ScheduleRefusal::Gone, {}});
    const Recording recording(db, QStringLiteral("Удаление регулярной операции — %1").arg(found->fields.name));
    // The rows that refer to the code go first and the Schedule row last, all within one
    // Recording.
    recording.remove("ScheduleDone", "F0 = ?", {code});
    recording.remove("ScheduleRule", "F0 = ?", {code});
    recording.remove("Schedule", "F0 = ?", {code});
    return data::done;
}

}  // namespace saldiro::books
