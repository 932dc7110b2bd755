/*
 * Times finding the due operations and building the forecast, on a copy of the large file that
 * first receives 200 schedules. Adding them is the one committed step; the timed actions run
 * without a commit, so the runs work on the same books. Each figure is the median of its action
 * minus the median of an almost empty action, taken in turns with it. What remains is the cost of
 * the reading itself, which goes into the table against a limit in milliseconds.
 */
#include "ScheduleFigure.h"

#include "Measure.h"

#include "books/DueOperations.h"
#include "books/Forecast.h"
#include "books/Lists.h"
#include "books/Schedules.h"
#include "data/Action.h"
#include "data/Clock.h"
#include "data/DataFile.h"
#include "data/Opening.h"
#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace saldiro::bench {
namespace {

constexpr int kSchedules = 200;

// With commit false the body's action ends without a commit, which suits timings that just read. A
// failed action throws in either case.
void inAction(const std::function<void(const data::Opening&)>& body, bool commit)
{
    if (!data::runAction([&] {
            data::Opening db;
            body(db);
            if (commit)
                db.commit();
        }))
        throw std::runtime_error("an action failed");
}

// 200 regular operations of every kind and repeat, each with something behind it.
void addSchedules(const QDate& today)
{
    inAction([&](const data::Opening& db) {
        const QList<data::ListItem> accounts = books::accountList(db);
        const QList<data::ListItem> purses = books::purseList(db);
        // The remainders below divide by these sizes, so empty lists must stop here.
        if (accounts.isEmpty() || purses.isEmpty())
            throw std::runtime_error("the large file has no accounts or purses");
        for (int i = 0; i < kSchedules; ++i) {
            books::ScheduleFields f;
            // Kind and repeat unit both follow i % 5 and so move together: i = 6 gives 2 for both.
            // The weekend rule follows i % 3, so the combinations start over after 15 schedules.
            f.kind = static_cast<books::ScheduleKind>(1 + i % 5);
            f.name = QStringLiteral("Регулярная %1").arg(i);
            // Amounts differ per schedule, from 100.00 for i = 0 to 372.63 for i = 199.
            f.amount = data::Money::fromKopecks(10000 + 137 * i);
            f.account = accounts[i % accounts.size()].code.value_or(0);
            f.purse = purses[i % purses.size()].code.value_or(0);
            // First dates lie 40 to 69 days back, so the schedules start in the past and leave
            // something to look for.
            f.rule.first = today.addDays(-40 - i % 30);
            f.rule.unit = static_cast<books::RepeatUnit>(1 + i % 5);
            // A repeat in days is made weekly; the other units repeat at every single one.
            f.rule.every = f.rule.unit == books::RepeatUnit::Days ? 7 : 1;
            f.rule.weekend = static_cast<books::WeekendRule>(i % 3);
            // The result holds the new code, or something else when the schedule is refused. A
            // refusal stops the run, since the figures are labelled with 200 operations.
            const auto added = books::addSchedule(db, f);
            if (!std::holds_alternative<qint64>(added))
                throw std::runtime_error("a regular operation was refused");
            // The older occurrences dealt with, as in books kept for a while.
            if (i % 2 == 0)
                books::skipOccurrence(db, std::get<qint64>(added), f.rule.first);
        }
    }, true);
}

}  // namespace

void scheduleFigures(Table& table, const QString& largeSource, const QString& work, int runs)
{
    ui::ScriptedDialogService dialogs;
    const QString dir = QDir(work).filePath(QStringLiteral("schedule"));
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const QString target = QDir(dir).filePath(QStringLiteral("sr.mdb"));
    if (!QFile::copy(largeSource, target))
        throw std::runtime_error("cannot copy a data file");
    // A copy of a read-only source would be read-only too, and the schedules have to be written to
    // it.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    data::setProgramDirectory(dir);
    // Read once, so that the schedules and both figures use the same day even if midnight passes
    // during the run.
    const QDate today = data::today();
    addSchedules(today);

    // The start-up opens the books anyway: what the due check adds is its reading in an opening.
    const auto [due, opening] = medianPair(
        runs, [&] { inAction([&](const data::Opening& db) { books::dueOccurrences(db, today); }, false); },
        [] { inAction([](const data::Opening& db) { db.select("SELECT 1").next(); }, false); });
    // With medians of 3.4 and 2.1 ms the figure is 1.3 ms. Noise can make the opening the slower
    // one; the difference is then shown as 0, not as a negative time.
    table.value(QStringLiteral("what is due found at the start (1,000,000 file, 200 regular operations), beyond the opening"),
                std::max(0.0, due - opening), QStringLiteral("ms"), 2.0);
    // The opening is timed again here and not reused from above, so that it alternates with the
    // forecast under the same conditions.
    const auto [forecast, opened] = medianPair(
        runs, [&] { inAction([&](const data::Opening& db) { books::forecast(db, today); }, false); },
        [] { inAction([](const data::Opening& db) { db.select("SELECT 1").next(); }, false); });
    table.value(QStringLiteral("forecast of 200 regular operations over 12 months (1,000,000 file), beyond the opening"),
                std::max(0.0, forecast - opened), QStringLiteral("ms"), 20.0);
}

}  // namespace saldiro::bench
