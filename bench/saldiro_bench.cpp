// The benchmarks of `make bench`: every figure is the median of several runs, set against a
// baseline measured in the same run on the same file, and printed as one table.
//
//   saldiro_bench --small FILE --large FILE --pristine FILE --work DIR
//                 --startup-probe EXE --minimal-window EXE [--runs N] [--markdown OUT]
//
// FILE copies are made in DIR (on disk, so that full sync really syncs); the originals are
// never written.

#include "Measure.h"
#include "RawConnection.h"
#include "BudgetFigure.h"
#include "ImportCommandFigure.h"
#include "ImportFigure.h"
#include "JournalFigure.h"
#include "ReceiptFigure.h"
#include "ReportFigure.h"
#include "ScheduleFigure.h"

#include "data/Action.h"
#include "data/Clock.h"
#include "data/BooksKey.h"
#include "data/DataFile.h"
#include "data/KeyDerivation.h"
#include "data/LoginPassword.h"
#include "data/Opening.h"
#include "operations/OperationsWindow.h"
#include "analytics/MemoryTable.h"
#include "analytics/AnalyticsWindow.h"
#include "shell/MainFrame.h"
#include "support/ScriptedDialogService.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

using namespace saldiro;
using namespace saldiro::bench;

namespace {

const QString kNotBuilt = QStringLiteral("n/a (window not built yet)");

struct Options {
    QString small, large, pristine, work, startupProbe, minimalWindow, markdown;
    int runs = 7;
};

Options parse(const QStringList& args)
{
    Options o;
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        const QString& k = args[i];
        const QString& v = args[i + 1];
        if (k == "--small") o.small = v;
        else if (k == "--large") o.large = v;
        else if (k == "--pristine") o.pristine = v;
        else if (k == "--work") o.work = v;
        else if (k == "--startup-probe") o.startupProbe = v;
        else if (k == "--minimal-window") o.minimalWindow = v;
        else if (k == "--markdown") o.markdown = v;
        else if (k == "--runs") o.runs = v.toInt();
        else throw std::runtime_error("unknown option " + k.toStdString());
    }
    if (o.small.isEmpty() || o.large.isEmpty() || o.pristine.isEmpty() || o.work.isEmpty())
        throw std::runtime_error("usage: saldiro_bench --small FILE --large FILE --pristine FILE --work DIR ...");
    return o;
}

void note(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

// A program directory holding a fresh copy of `source` as sr.mdb.
QString workCopy(const QString& work, const QString& name, const QString& source)
{
    const QString dir = work + '/' + name;
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    if (!QFile::copy(source, dir + QStringLiteral("/sr.mdb")))
        throw std::runtime_error("cannot copy " + source.toStdString());
    return dir;
}

QString dataFileIn(const QString& dir)
{
    return dir + QStringLiteral("/sr.mdb");
}

// The last day with an expense: the benchmarks' "today", so that the current month is full
// of rows however long ago the file was made.
QDate lastExpenseDate(const QString& dir, const QByteArray& key)
{
    RawConnection raw(dataFileIn(dir), key);
    const double days = raw.scalar("SELECT julianday(MAX(F1)) - julianday('2000-01-01') FROM Bills");
    return QDate(2000, 1, 1).addDays(qint64(days));
}

void checkInvariant(const QString& dir, const QByteArray& key)
{
    RawConnection raw(dataFileIn(dir), key);
    const double remainder = raw.scalar("SELECT F2 FROM Tech WHERE F0 = 'OSTATOK'");
    const double sums = raw.scalar("SELECT (SELECT total(F2) FROM Bank) - (SELECT total(F3) FROM Bills)");
    const double expenses = raw.scalar("SELECT COUNT(*) FROM Bills");
    note(QStringLiteral("  %1: %2 expenses, remainder %3, bank − expenses %4 (%5)")
             .arg(dir)
             .arg(qint64(expenses))
             .arg(remainder, 0, 'f', 2)
             .arg(sums, 0, 'f', 2)
             .arg(std::abs(remainder - sums) < 0.005 ? "invariant kept" : "INVARIANT BROKEN"));
    if (std::abs(remainder - sums) >= 0.005)
        throw std::runtime_error("the remainder is not the bank sum minus the expense sum in " + dir.toStdString());
}

struct MonthRange {
    QDate from, to;  // [from, to)
};
MonthRange monthOf(const QDate& d)
{
    const QDate first(d.year(), d.month(), 1);
    return {first, first.addMonths(1)};
}
MonthRange yearOf(const QDate& d)
{
    return {QDate(d.year(), 1, 1), QDate(d.year() + 1, 1, 1)};
}

// ---- The opening layer ----

void openingFigures(Table& table, const QString& dir, const QByteArray& key, int runs)
{
    data::setProgramDirectory(dir);
    auto opening = [] {
        if (!data::runAction([] { data::Opening db; }))
            throw std::runtime_error("the data file did not open");
    };
    auto first = [&] {
        data::forgetDerivedKey();
        opening();
    };
    // The first opening is the one that derives the key; later ones reuse it.
    std::vector<double> firsts, laters;
    for (int i = 0; i < runs * 2 + 1; ++i) {
        firsts.push_back(millisecondsOf(first));
        laters.push_back(millisecondsOf(opening));
    }
    table.ratio(QStringLiteral("an opening after the first / the first opening (derives the key)"), median(laters),
                median(firsts), 0.1);

    const QDate day = data::today();
    auto layered = [&] {
        const bool done = data::runAction([&] {
            data::Opening db;
            db.run("INSERT INTO Bills (F1, F2, F3, F4, F5, F6) VALUES (?, ?, ?, ?, ?, ?)",
                   {day, qint64(1), 12.5, QStringLiteral("Хлеб"), QString(), qint64(1)});
            db.run("UPDATE Tech SET F2 = F2 - ? WHERE F0 = 'OSTATOK'", {12.5});
            db.run("UPDATE Purse SET F1 = F1 - ? WHERE F0 = ?", {12.5, qint64(1)});
            db.commit();
        });
        if (!done)
            throw std::runtime_error("the three-statement action failed");
    };
    auto raw = [&] {
        RawConnection c(dataFileIn(dir), key);
        c.exec("BEGIN EXCLUSIVE");
        c.query("INSERT INTO Bills (F1, F2, F3, F4, F5, F6) VALUES (?, ?, ?, ?, ?, ?)",
                {day, qint64(1), 12.5, QStringLiteral("Хлеб"), QString(), qint64(1)});
        c.query("UPDATE Tech SET F2 = F2 - ? WHERE F0 = 'OSTATOK'", {12.5});
        c.query("UPDATE Purse SET F1 = F1 - ? WHERE F0 = ?", {12.5, qint64(1)});
        c.exec("COMMIT");
    };
    const auto [a, b] = medianPair(runs * 3, layered, raw);
    table.ratio(QStringLiteral("three-statement action through the opening layer / raw SQLCipher"), a, b, 1.3);
}

// ---- The windows ----

template <typename T>
T* child(QWidget* w, const char* name)
{
    return w->findChild<T*>(QString::fromLatin1(name));
}

// The least SQL that yields the analytics window's figures for the period of `day`.
void analyticsBaseline(const QString& dir, const QByteArray& key, const QDate& day)
{
    RawConnection c(dataFileIn(dir), key);
    const MonthRange m = monthOf(day);
    const MonthRange y = yearOf(day);
    c.query("SELECT Bills.F2, substr(Bills.F1, 6, 2) AS M, Bills_Dict.F0 || ' - ' || Bills_Dict.F1 AS Bill, "
            "SUM(Bills.F3) AS Ras1 FROM Bills JOIN Bills_Dict ON Bills.F2 = Bills_Dict.F0 "
            "WHERE Bills.F1 >= ? AND Bills.F1 < ? GROUP BY Bills.F2, M",
            {y.from, y.to});
    c.scalar("SELECT SUM(F3) FROM Bills WHERE F1 >= ? AND F1 < ?", {m.from, m.to});
    c.scalar("SELECT SUM(F3) FROM Bills WHERE F1 >= ? AND F1 < ?", {y.from, y.to});
    c.scalar("SELECT SUM(F2) FROM Bank WHERE F1 >= ? AND F1 < ?", {m.from, m.to});
    c.scalar("SELECT SUM(F2) FROM Bank WHERE F1 >= ? AND F1 < ?", {y.from, y.to});
    c.query("SELECT F1, F2, F3, F0 FROM Bank WHERE F1 >= ? AND F1 < ? ORDER BY F1 DESC", {m.from, m.to});
}

void operationsBaseline(const QString& dir, const QByteArray& key, const QDate& day)
{
    RawConnection c(dataFileIn(dir), key);
    const MonthRange m = monthOf(day);
    const MonthRange p = monthOf(day.addMonths(-1));
    c.query("SELECT * FROM Bills_Dict ORDER BY F0");
    c.query("SELECT * FROM Purse_Dict ORDER BY F0");
    c.scalar("SELECT SUM(F1) FROM Purse");
    c.scalar("SELECT F2 FROM Tech WHERE F0 = ?", {QStringLiteral("OSTATOK")});
    c.scalar("SELECT SUM(F3) FROM Bills WHERE F1 >= ? AND F1 < ?", {m.from, m.to});
    c.scalar("SELECT SUM(F2) FROM Bank WHERE F1 >= ? AND F1 < ?", {m.from, m.to});
    c.scalar("SELECT SUM(F3) FROM Bills WHERE F1 >= ? AND F1 < ?", {p.from, p.to});
    c.scalar("SELECT SUM(F2) FROM Bank WHERE F1 >= ? AND F1 < ?", {p.from, p.to});
}

// Processes posted events until none is left (bounded, in case a timer keeps posting).
void processPostedEvents()
{
    QAbstractEventDispatcher* dispatcher = QThread::currentThread()->eventDispatcher();
    for (int round = 0; round < 100; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!dispatcher || !dispatcher->processEvents(QEventLoop::AllEvents))
            break;
    }
}

// The analytics window on one file, refreshed by "Пересчитать".
class AnalyticsOnFile {
public:
    AnalyticsOnFile(const QString& dir, const QDate& day) : dir_(dir), day_(day)
    {
        enter();
        frame_.emplace();
        frame_->show();
        analytics::AnalyticsWindow* window = frame_->showAnalyticsWindow();
        b1_ = child<QPushButton>(window, "B1");
        t6_ = child<QLineEdit>(window, "T6");
    }
    // False when the window cannot refresh yet.
    bool works(const ui::ScriptedDialogService& dialogs)
    {
        if (!b1_ || !t6_)
            return false;
        t6_->clear();
        refresh();
        return !t6_->text().isEmpty() && !dialogs.fatalErrorShown();
    }
    void refresh()
    {
        enter();
        QTest::mouseClick(b1_, Qt::LeftButton);
    }
    // The click as the user waits for it: until the window has processed everything the click
    // posted (the grids' simulated Enter, layouts, repaints, deferred deletions).
    void clickEndToEnd()
    {
        refresh();
        processPostedEvents();
    }
    void enter() const
    {
        data::setProgramDirectory(dir_);
        data::setToday(day_);
    }

private:
    QString dir_;
    QDate day_;
    std::optional<shell::MainFrame> frame_;  // the window as the program shows it
    QPushButton* b1_ = nullptr;
    QLineEdit* t6_ = nullptr;
};

void runProcess(const QString& program, const QStringList& args, QString* out = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("the probe failed: " + program.toStdString() + " exit code " + std::to_string(p.exitCode()));
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The data file tool the build puts beside the bench.
QString datafileTool()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/saldiro-datafile");
}

QStringList probeArgsFor(const QString& dir, const QDate& day)
{
    return {QStringLiteral("--data-dir"), dir, QStringLiteral("--today"), day.toString(Qt::ISODate)};
}

// Start-up: a process of its own, against a minimal widgets program; then with a login password.
void startupFigures(Table& table, const Options& o, const QString& smallDir, const QString& largeDir,
                    const QByteArray& smallKey, const QDate& largeDay)
{
    const QStringList probeArgs = probeArgsFor(largeDir, largeDay);
    const QString startupName = QStringLiteral("start-up to Form1 shown (offscreen, no password, 1,000,000 file) / minimal Qt Widgets program");
    QString probeAnswer;
    runProcess(o.startupProbe, probeArgs, &probeAnswer);
    if (probeAnswer == QLatin1String("Form1")) {
        const auto [a, b] = medianPair(o.runs, [&] { runProcess(o.startupProbe, probeArgs); },
                                       [&] { runProcess(o.minimalWindow, {}); });
        table.ratio(startupName, a, b, 1.5);
        // The same start-up on the smaller files: it should not grow with the file.
        const auto startupOn = [&](const QString& dir, const QDate& day) {
            return medianOf(o.runs, [&] {
                runProcess(o.startupProbe, {QStringLiteral("--data-dir"), dir, QStringLiteral("--today"), day.toString(Qt::ISODate)});
            });
        };
        const double small = startupOn(smallDir, lastExpenseDate(smallDir, smallKey));
        const double shipped = startupOn(workCopy(o.work, QStringLiteral("shipped"), o.pristine), QDate(2006, 3, 15));
        note(QStringLiteral("  (start-up on the 100,000 file: %1 ms = %2 ×; on the shipped data file: %3 ms = %4 ×)")
                 .arg(small, 0, 'f', 1)
                 .arg(small / b, 0, 'f', 2)
                 .arg(shipped, 0, 'f', 1)
                 .arg(shipped / b, 0, 'f', 2));
    } else {
        table.missing(startupName, kNotBuilt + " — " + probeAnswer, QStringLiteral("≤ 1.5"));
    }

    // Start-up with a login password: the books' key is derived from it (Argon2id, slow on
    // purpose); the rest of the start-up against the start-up without a password.
    const QString loginName = QStringLiteral("start-up with a login password minus its key derivation / start-up without one (shipped file)");
    {
        const QString plainDir = workCopy(o.work, QStringLiteral("plain"), o.pristine);
        const QString lockedDir = workCopy(o.work, QStringLiteral("locked"), o.pristine);
        const QString password = QStringLiteral("пароль для замера");
        const QString home = data::programDirectory();
        data::setProgramDirectory(lockedDir);
        const data::RekeyResult locked = data::rekeyBooks(password, data::LoginPasswordStoredForm(password));
        QFile salted(dataFileIn(lockedDir));
        const QByteArray salt = salted.open(QIODevice::ReadOnly) ? salted.read(data::kFileSaltBytes) : QByteArray();
        data::setProgramDirectory(home);
        data::forgetDerivedKey();
        if (!locked || salt.size() != data::kFileSaltBytes) {
            table.missing(loginName, QStringLiteral("the books could not be locked: ") + (locked ? QString() : locked.text()),
                          QStringLiteral("≤ 1.2"));
        } else {
            const QStringList day = {QStringLiteral("--today"), QStringLiteral("2006-03-15")};
            const QStringList plainArgs = QStringList{QStringLiteral("--data-dir"), plainDir} + day;
            const QStringList lockedArgs =
                QStringList{QStringLiteral("--data-dir"), lockedDir, QStringLiteral("--login"), password} + day;
            QString lockedAnswer;
            runProcess(o.startupProbe, lockedArgs, &lockedAnswer);
            if (lockedAnswer != QLatin1String("Form1")) {
                table.missing(loginName, QStringLiteral("the locked start-up did not reach Form1: ") + lockedAnswer,
                              QStringLiteral("≤ 1.2"));
            } else {
                // The derivation (half a second) is subtracted from the login start-up, so a drift of
                // the machine between the two would fall on the small rest tenfold: the four
                // processes run in turns, and the rest is taken run by run.
                const int runs = std::max(5, o.runs);
                const double warm = medianOf(std::max(3, o.runs / 2), [&] {
                    QByteArray key = data::deriveLoginFileKey(data::databasePasswordSetting(), password, salt);
                    data::wipeSecret(key);
                });
                const QString self = QCoreApplication::applicationFilePath();
                runProcess(o.startupProbe, plainArgs);  // today's copy of each file is made before timing
                std::vector<double> rests, derivations, logins, withouts;
                for (int i = 0; i < runs; ++i) {
                    const double deriving =
                        millisecondsOf([&] { runProcess(self, {QStringLiteral("--derive-once"), password}); });
                    const double empty = millisecondsOf([&] { runProcess(self, {QStringLiteral("--derive-none")}); });
                    const auto loginRun = [&] { return millisecondsOf([&] { runProcess(o.startupProbe, lockedArgs); }); };
                    const auto plainRun = [&] { return millisecondsOf([&] { runProcess(o.startupProbe, plainArgs); }); };
                    double login = 0;
                    double plain = 0;
                    if (i % 2) {
                        plain = plainRun();
                        login = loginRun();
                    } else {
                        login = loginRun();
                        plain = plainRun();
                    }
                    derivations.push_back(deriving - empty);
                    logins.push_back(login);
                    withouts.push_back(plain);
                    rests.push_back(login - (deriving - empty));
                }
                const double without = median(withouts);
                const double withLogin = median(logins);
                const double derivation = median(derivations);
                table.ratio(loginName, median(rests), without, 1.2);
                note(QStringLiteral("  (login start-up %1 ms; its key derivation %2 ms in a fresh process, %3 ms repeated "
                                    "in one; start-up without a password %4 ms)")
                         .arg(withLogin, 0, 'f', 1)
                         .arg(derivation, 0, 'f', 1)
                         .arg(warm, 0, 'f', 1)
                         .arg(without, 0, 'f', 1));
            }
        }
    }

}

void windowFigures(Table& table, const Options& o, const QString& smallDir, const QString& largeDir,
                   const QByteArray& smallKey, const QByteArray& largeKey)
{
    ui::ScriptedDialogService dialogs;
    // For a profile of one figure: SALDIRO_BENCH_ONLY=expense measures only the expense.
    const bool onlyExpense = qEnvironmentVariable("SALDIRO_BENCH_ONLY") == QLatin1String("expense");
    const bool onlyAnalytics = qEnvironmentVariable("SALDIRO_BENCH_ONLY") == QLatin1String("analytics");
    const bool onlyStartup = qEnvironmentVariable("SALDIRO_BENCH_ONLY") == QLatin1String("startup");

    // Analytics on both files, for the figure and for its growth.
    const QDate largeDay = lastExpenseDate(largeDir, largeKey);
    if (onlyStartup) {
        startupFigures(table, o, smallDir, largeDir, smallKey, largeDay);
        return;
    }
    const QDate smallDay = lastExpenseDate(smallDir, smallKey);
    AnalyticsOnFile large(largeDir, largeDay);
    AnalyticsOnFile small(smallDir, smallDay);
    const QString analyticsName = QStringLiteral("analytics refresh (StatS, StatMY, StatDet) on the 1,000,000 file / least raw SQL");
    const QString growthName = QStringLiteral("growth: analytics refresh on the 1,000,000 file / on the 100,000 file");
    const QString clickName = QStringLiteral("\"Пересчитать\" clicked until its posted events are processed, 1,000,000 file / least raw SQL");
    if (!onlyExpense && large.works(dialogs) && small.works(dialogs)) {
        processPostedEvents();
        const auto [a, b] = medianPair(
            o.runs * 2, [&] { large.refresh(); }, [&] { analyticsBaseline(largeDir, largeKey, largeDay); });
        table.ratio(analyticsName, a, b, 2.0);
        const auto [click, raw] = medianPair(
            o.runs * 2, [&] { large.clickEndToEnd(); }, [&] { analyticsBaseline(largeDir, largeKey, largeDay); });
        table.ratio(clickName, click, raw, 2.0);
        if (onlyAnalytics)
            return;
        // The two files in turns, so that the machine's drift cannot pass for growth. The key is
        // kept for one file at a time, so the first refresh after a switch (which derives the
        // key again) is not timed.
        std::vector<double> onLarge, onSmall;
        for (int i = 0; i < o.runs * 2; ++i) {
            large.refresh();
            onLarge.push_back(millisecondsOf([&] { large.refresh(); }));
            small.refresh();
            onSmall.push_back(millisecondsOf([&] { small.refresh(); }));
        }
        table.ratio(growthName, median(onLarge), median(onSmall), 2.0);
    } else if (!onlyExpense) {
        table.missing(analyticsName, kNotBuilt, QStringLiteral("≤ 2"));
        table.missing(growthName, kNotBuilt, QStringLiteral("≤ 2"));
    }

    // The operations window's two refresh procedures.
    data::setToday(largeDay);
    data::setProgramDirectory(largeDir);
    const QString operationsName = QStringLiteral("operations refresh (RefreshRegisters + RefreshMonthStats) on the 1,000,000 file / raw SQL");
    const QString expenseName = QStringLiteral("one expense entered end to end (\"Ввод\", full sync) / three raw writes in one transaction");
    {
        operations::OperationsWindow window;
        window.show();
        auto* t10 = child<QLineEdit>(&window, "T10");
        auto* s2 = child<QLineEdit>(&window, "S2");
        const bool built = t10 && s2 && !t10->text().isEmpty() && !s2->text().isEmpty();
        if (!onlyExpense && built) {
            const auto [a, b] = medianPair(
                o.runs,
                [&] {
                    window.RefreshRegisters();
                    window.RefreshMonthStats();
                },
                [&] { operationsBaseline(largeDir, largeKey, largeDay); });
            table.ratio(operationsName, a, b, 2.0);
        } else if (!onlyExpense) {
            table.missing(operationsName, kNotBuilt, QStringLiteral("≤ 2"));
        }

        // One expense: a purse loaded for editing, an account chosen, then "Ввод".
        auto* combo1 = child<QComboBox>(&window, "Combo1");
        auto* vc1 = child<QPushButton>(&window, "VC1");
        auto* r1 = child<QLineEdit>(&window, "R1");
        auto* r2 = child<QComboBox>(&window, "R2");
        auto* r3 = child<QLineEdit>(&window, "R3");
        auto* b3 = child<QPushButton>(&window, "B3");
        std::optional<std::pair<double, double>> expense;
        if (built && combo1 && vc1 && r1 && r2 && r3 && b3 && combo1->count() > 0 && r2->count() > 0) {
            combo1->setCurrentIndex(0);
            QTest::mouseClick(vc1, Qt::LeftButton);
            r2->setCurrentIndex(0);
            int entered = 0, tried = 0;
            auto enter = [&] {
                r1->setText(QStringLiteral("123,45"));
                r3->setText(QStringLiteral("Хлеб"));
                dialogs.clear();
                QTest::mouseClick(b3, Qt::LeftButton);
                ++tried;
                if (dialogs.texts().join('\n').contains(QStringLiteral("Успешно добавлен!")))
                    ++entered;
            };
            const QDate day = largeDay;
            auto raw = [&] {
                RawConnection c(dataFileIn(largeDir), largeKey);
                c.exec("BEGIN EXCLUSIVE");
                c.query("INSERT INTO Bills (F1, F2, F3, F4, F5, F6) VALUES (?, ?, ?, ?, ?, ?)",
                        {day, qint64(1), 123.45, QStringLiteral("Хлеб"), QString(), qint64(1)});
                c.query("UPDATE Tech SET F2 = F2 - ? WHERE F0 = 'OSTATOK'", {123.45});
                c.query("UPDATE Purse SET F1 = F1 - ? WHERE F0 = ?", {123.45, qint64(1)});
                c.exec("COMMIT");
            };
            const auto pair = medianPair(o.runs * 2, enter, raw);
            // Where the rest goes: the window's own statements (the remainder read first, the
            // purse row replaced, the purse total) and the month statistics it shows afterwards,
            // in a second opening as the window does, or inside the expense's own opening.
            enum class Stats { None, SecondOpening, SameOpening };
            auto monthStats = [&](RawConnection& c) {
                const MonthRange m = monthOf(day);
                const MonthRange p = monthOf(day.addMonths(-1));
                c.scalar("SELECT SUM(F3) FROM Bills WHERE F1 >= ? AND F1 < ?", {m.from, m.to});
                c.scalar("SELECT SUM(F2) FROM Bank WHERE F1 >= ? AND F1 < ?", {m.from, m.to});
                c.scalar("SELECT SUM(F3) FROM Bills WHERE F1 >= ? AND F1 < ?", {p.from, p.to});
                c.scalar("SELECT SUM(F2) FROM Bank WHERE F1 >= ? AND F1 < ?", {p.from, p.to});
            };
            auto rawAsWindow = [&](Stats stats) {
                {
                    RawConnection c(dataFileIn(largeDir), largeKey);
                    c.exec("BEGIN EXCLUSIVE");
                    c.query("INSERT INTO Bills (F1, F2, F3, F4, F5, F6) VALUES (?, ?, ?, ?, ?, ?)",
                            {day, qint64(1), 123.45, QStringLiteral("Хлеб"), QString(), qint64(1)});
                    c.scalar("SELECT F2 FROM Tech WHERE F0 = ?", {QStringLiteral("OSTATOK")});
                    c.query("UPDATE Tech SET F2 = F2 - ? WHERE F0 = 'OSTATOK'", {123.45});
                    const double balance = c.scalar("SELECT F1 FROM Purse WHERE F0 = ?", {qint64(1)});
                    c.query("DELETE FROM Purse WHERE F0 = ?", {qint64(1)});
                    c.query("INSERT INTO Purse (F0, F1) VALUES (?, ?)", {qint64(1), balance - 123.45});
                    c.scalar("SELECT SUM(F1) FROM Purse");
                    if (stats == Stats::SameOpening)
                        monthStats(c);
                    c.exec("COMMIT");
                }
                if (stats == Stats::SecondOpening) {
                    RawConnection c(dataFileIn(largeDir), largeKey);
                    c.exec("BEGIN EXCLUSIVE");
                    monthStats(c);
                    c.exec("COMMIT");
                }
            };
            const auto [w1, noStats] = medianPair(o.runs * 2, enter, [&] { rawAsWindow(Stats::None); });
            const auto [w2, second] = medianPair(o.runs * 2, enter, [&] { rawAsWindow(Stats::SecondOpening); });
            const auto [w3, same] = medianPair(o.runs * 2, enter, [&] { rawAsWindow(Stats::SameOpening); });
            const double window2 = median({pair.first, w1, w2, w3});
            note(QStringLiteral("  (expense: window %1 ms; raw: three writes %2 ms; the window's statements without "
                                "the month statistics %3 ms; with them in a second opening %4 ms (window / this %5); "
                                "with them in the same opening %6 ms)")
                     .arg(window2, 0, 'f', 2)
                     .arg(pair.second, 0, 'f', 2)
                     .arg(noStats, 0, 'f', 2)
                     .arg(second, 0, 'f', 2)
                     .arg(window2 / second, 0, 'f', 2)
                     .arg(same, 0, 'f', 2));
            if (entered == tried)
                expense = pair;
            else
                note(QStringLiteral("  the expense was entered %1 times of %2: %3").arg(entered).arg(tried).arg(dialogs.texts().join(" | ")));
        }
        if (expense)
            table.ratio(expenseName, expense->first, expense->second, 1.5);
        else
            table.missing(expenseName, kNotBuilt, QStringLiteral("≤ 1.5"));
    }
    if (onlyExpense)
        return;

    startupFigures(table, o, smallDir, largeDir, smallKey, largeDay);
    const QStringList probeArgs = probeArgsFor(largeDir, largeDay);

    // The receipts report rendered to PDF: 10,000 rows against 1,000.
    reportFigure(table, o.pristine, o.work, o.runs);
    // The statement import: 10,000 rows, and the same statement again.
    importFigure(table, o.pristine, o.work, o.runs);
    // The command's dry run of 500,000 rows against the window's reading of them.
    importCommandFigure(table, datafileTool(), o.pristine, o.work, o.runs);

    // Peak memory of the whole program (frame, Form1, analytics refreshed) on the large file.
    const QString memoryName = QStringLiteral("peak resident memory during the analytics refresh on the 1,000,000 file");
    QString peak;
    runProcess(o.startupProbe, probeArgs + QStringList{QStringLiteral("--analytics")}, &peak);
    bool isNumber = false;
    const double kb = peak.toDouble(&isNumber);
    if (isNumber)
        table.value(memoryName, kb / 1024.0, QStringLiteral("MB"), 120);
    else
        table.missing(memoryName, kNotBuilt + " — " + peak, QStringLiteral("≤ 120 MB"));
}

}  // namespace

int main(int argc, char** argv)
{
    // One derivation of a login key in a process of its own, as the start-up pays it (its
    // first touch of the derivation's memory included); "--derive-none" is the same process
    // without it.
    if (argc == 3 && std::string_view(argv[1]) == "--derive-once") {
        QByteArray key = data::deriveLoginFileKey(data::databasePasswordSetting(), QString::fromUtf8(argv[2]),
                                                  QByteArray(data::kFileSaltBytes, 's'));
        data::wipeSecret(key);
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--derive-none")
        return 0;
    if (argc >= 4 && std::string_view(argv[1]) == "--peak-of")
        return peakOf(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication app(argc, argv);
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);
    try {
        const Options o = parse(QCoreApplication::arguments());
        QDir().mkpath(o.work);
        note(QStringLiteral("copying the data files into %1").arg(o.work));
        const QString smallDir = workCopy(o.work, QStringLiteral("small"), o.small);
        const QString largeDir = workCopy(o.work, QStringLiteral("large"), o.large);
        const QByteArray smallKey = deriveRawKey(dataFileIn(smallDir));
        const QByteArray largeKey = deriveRawKey(dataFileIn(largeDir));
        checkInvariant(smallDir, smallKey);
        checkInvariant(largeDir, largeKey);

        Table table;
        // SALDIRO_BENCH_ONLY=import measures only the statement import.
        if (qEnvironmentVariable("SALDIRO_BENCH_ONLY") == QLatin1String("import")) {
            importFigure(table, o.pristine, o.work, o.runs);
            table.print();
            return 0;
        }
        // SALDIRO_BENCH_ONLY=import-command measures only the command's dry run against the window.
        if (qEnvironmentVariable("SALDIRO_BENCH_ONLY") == QLatin1String("import-command")) {
            importCommandFigure(table, datafileTool(), o.pristine, o.work, o.runs);
            table.print();
            return 0;
        }
        // SALDIRO_BENCH_ONLY=journal measures only the journal, undo and the history.
        if (qEnvironmentVariable("SALDIRO_BENCH_ONLY") == QLatin1String("journal")) {
            journalFigures(table, o.large, o.pristine, o.work, o.runs);
            table.print();
            return 0;
        }
        // SALDIRO_BENCH_ONLY=schedule measures only the regular operations.
        if (qEnvironmentVariable("SALDIRO_BENCH_ONLY") == QLatin1String("schedule")) {
            scheduleFigures(table, o.large, o.work, o.runs);
            table.print();
            return 0;
        }
        // SALDIRO_BENCH_ONLY=budget measures only the budgets.
        if (qEnvironmentVariable("SALDIRO_BENCH_ONLY") == QLatin1String("budget")) {
            budgetFigures(table, o.large, o.work, o.runs);
            table.print();
            return 0;
        }
        // SALDIRO_BENCH_ONLY=receipts measures only the receipts and the tag sums.
        if (qEnvironmentVariable("SALDIRO_BENCH_ONLY") == QLatin1String("receipts")) {
            receiptFigures(table, o.large, o.work, o.runs);
            table.print();
            return 0;
        }
        // For a profile of one figure: SALDIRO_BENCH_ONLY=report measures only the report.
        if (qEnvironmentVariable("SALDIRO_BENCH_ONLY") == QLatin1String("report")) {
            reportFigure(table, o.pristine, o.work, o.runs);
            table.print();
            return 0;
        }
        // SALDIRO_BENCH_ONLY=startup measures only the start-up, with and without a login password.
        if (qEnvironmentVariable("SALDIRO_BENCH_ONLY") == QLatin1String("startup")) {
            windowFigures(table, o, smallDir, largeDir, smallKey, largeKey);
            table.print();
            return 0;
        }
        if (qEnvironmentVariable("SALDIRO_BENCH_ONLY") != QLatin1String("analytics")) {
            // The opening layer is measured on a copy of its own, so its writes touch no other figure.
            const QString dir = workCopy(o.work, QStringLiteral("opening"), o.small);
            data::setToday(lastExpenseDate(dir, smallKey));
            note(QStringLiteral("measuring the opening layer"));
            openingFigures(table, dir, deriveRawKey(dataFileIn(dir)), o.runs);
        }
        note(QStringLiteral("measuring the windows"));
        windowFigures(table, o, smallDir, largeDir, smallKey, largeKey);
        // The expense alone is measured for a profile: the journal's clearing takes minutes.
        if (qEnvironmentVariable("SALDIRO_BENCH_ONLY") != QLatin1String("expense")) {
            note(QStringLiteral("measuring the journal and the history"));
            journalFigures(table, o.large, o.pristine, o.work, o.runs);
        }
        note(QStringLiteral("measuring the regular operations"));
        scheduleFigures(table, o.large, o.work, o.runs);
        note(QStringLiteral("measuring the budgets"));
        budgetFigures(table, o.large, o.work, o.runs);
        note(QStringLiteral("measuring receipts and tags"));
        receiptFigures(table, o.large, o.work, o.runs);
        table.print();
        if (!o.markdown.isEmpty()) {
            QFile out(o.markdown);
            if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                out.write(table.markdown().toUtf8());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "saldiro_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
