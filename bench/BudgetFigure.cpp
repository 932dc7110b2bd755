/*
 * Times the budget window and the yearly budget figures against hand-written SQL for the same
 * data, and the budget check on its own. The work is done on a copy of the large file, which is
 * first given a budget for every account and then dated by its latest expense. Preparation must
 * come first: the program directory has to point at the copy before an opening is made, and the
 * periods and the two accounts measured later are taken from what the preparing action reads.
 */
#include "BudgetFigure.h"

#include "Measure.h"
#include "RawConnection.h"

#include "books/Budget.h"
#include "budget/BudgetWindow.h"
#include "data/Action.h"
#include "data/Clock.h"
#include "data/DataFile.h"
#include "data/Opening.h"
#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QPixmap>

#include <stdexcept>

namespace saldiro::bench {
namespace {

QString copyOf(const QString& source, const QString& work)
{
    // The directory name is fixed, so a copy left by an earlier run is deleted first; QFile::copy
    // refuses to overwrite an existing target.
    const QString dir = QDir(work).filePath(QStringLiteral("budget"));
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const QString target = QDir(dir).filePath(QStringLiteral("sr.mdb"));
    if (!QFile::copy(source, target))
        throw std::runtime_error("cannot copy a data file");
    // QFile::copy carries the source's permissions over, so a read-only source would give a copy
    // that the budgets could not be written to.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return dir;
}

// The least SQL for the figures of `from` .. `to`: the accounts, the budgets, the sums.
void rawFigures(const QString& path, const QByteArray& key, const QString& from, const QString& to)
{
    // A new connection on each call, so the baseline pays for opening the file as the measured
    // side does.
    RawConnection fresh(path, key);
    fresh.query("SELECT F0, F1 FROM Bills_Dict ORDER BY F0");
    fresh.query("SELECT F0, F1, F2, F3 FROM Budget");
    // The period is half-open: `from` is included and `to` is not. Dates are ISO text, so they
    // compare in date order, and substr(F1, 6, 2) takes the month, "03" from 2021-03-15. The month
    // alone is the group, so a period must stay within one year.
    fresh.query("SELECT F2, substr(F1, 6, 2), SUM(F3) FROM Bills WHERE F1 >= ?1 AND F1 < ?2 GROUP BY F2, substr(F1, 6, 2)",
                {from, to});
}

}  // namespace

void budgetFigures(Table& table, const QString& largeSource, const QString& work, int runs)
{
    ui::ScriptedDialogService dialogs;
    const QString dir = copyOf(largeSource, work);
    data::setProgramDirectory(dir);
    const QString path = QDir(dir).filePath(QStringLiteral("sr.mdb"));
    const QByteArray key = deriveRawKey(path);
    QDate last;
    qint64 account = 1;
    qint64 plainAccount = 1;
    // Upgraded by the first action; every account gets a budget, the first one with carry-over.
    if (!data::runAction([&] {
            data::Opening db;
            data::Statement st = db.select("SELECT max(F1) FROM Bills");
            // max() over an empty table still gives one row, holding NULL; its text is empty,
            // `last` stays invalid and the check after the action stops the run.
            if (st.next())
                last = QDate::fromString(st.value(0).toString(), Qt::ISODate);
            data::Statement accounts = db.select("SELECT F0 FROM Bills_Dict ORDER BY F0");
            bool first = true;
            while (accounts.next()) {
                const qint64 code = accounts.value(0).toLongLong();
                books::setBudget(db, {code, std::nullopt}, data::Money::fromRoubles(5000));
                // Overwritten on every pass, so it ends as the highest code; with two or more
                // accounts that one has no carry-over, unlike `account`, the lowest.
                plainAccount = code;
                if (first) {
                    account = code;
                    books::setCarryOver(db, code, true);
                    first = false;
                }
            }
            db.commit();
        }))
        throw std::runtime_error("the budgets could not be stored");
    if (!last.isValid())
        throw std::runtime_error("the file has no expenses");
    data::setToday(last);
    // The first day of the next month, as the excluded end: a last expense on 2021-12-15 gives
    // 2022-01-01.
    const QString monthTo = QDate(last.year(), last.month(), 1).addMonths(1).toString(Qt::ISODate);
    const QString yearFrom = QDate(last.year(), 1, 1).toString(Qt::ISODate);
    const QString yearTo = QDate(last.year() + 1, 1, 1).toString(Qt::ISODate);

    // The month with carry-over needs the months before it: the least SQL reads them as well.
    const auto [m, n] = medianPair(
        runs,
        [] {
            budget::BudgetWindow window;
            window.show();
            // grab() renders the widget at once, so the painting is timed without waiting for the
            // event loop.
            const QPixmap shown = window.grab();
        },
        [&] { rawFigures(path, key, yearFrom, monthTo); });
    table.ratio(QStringLiteral("budget window of a month opened and shown (1,000,000 file) / least raw SQL"), m, n, 2.0);
    const auto [y, z] = medianPair(
        runs,
        [&] {
            data::runAction([&] {
                data::Opening db;
                books::budgetLines(db, last.year(), 12);
            });
        },
        [&] { rawFigures(path, key, yearFrom, yearTo); });
    table.ratio(QStringLiteral("budget figures of a year (1,000,000 file) / least raw SQL"), y, z, 2.0);

    // The check runs in the opening of the expense it follows: only its own statements count.
    double check = 0;
    // Both checks ask about the same month and amount, so the two figures differ by the account
    // alone.
    double plainCheck = 0;
    data::runAction([&] {
        data::Opening db;
        check = medianOf(runs * 10, [&] {
            books::budgetPassedBy(db, account, {last.year(), last.month()}, data::Money::fromRoubles(99.99));
        });
        plainCheck = medianOf(runs * 10, [&] {
            books::budgetPassedBy(db, plainAccount, {last.year(), last.month()}, data::Money::fromRoubles(99.99));
        });
    });
    table.value(QStringLiteral("budget check at \"Ввод\", account with carry-over (1,000,000 file)"), check,
                QStringLiteral("ms"), 0.3);
    table.value(QStringLiteral("budget check at \"Ввод\", account without carry-over (1,000,000 file)"), plainCheck,
                QStringLiteral("ms"), 0.3);
}

}  // namespace saldiro::bench
