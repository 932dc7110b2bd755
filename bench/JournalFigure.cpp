#include "JournalFigure.h"

#include "Measure.h"
#include "RawConnection.h"

#include "books/Clearing.h"
#include "books/Expenses.h"
#include "books/History.h"
#include "books/Journal.h"
#include "books/Lists.h"
#include "data/Action.h"
#include "data/Clock.h"
#include "data/DataFile.h"
#include "data/Money.h"
#include "data/Opening.h"
#include "journal/JournalWindow.h"
#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>

#include <cstdio>
#include <stdexcept>

namespace saldiro::bench {
namespace {

// What the journal asks for its first screen: both tables by date, newest first, 100 rows.
constexpr const char* kFirstScreen =
    "SELECT 0 AS K, F0 AS N, F1 AS D, F2 AS A, NULL AS AC, NULL AS P, F3 AS NM, NULL AS NT FROM Bank "
    "UNION ALL SELECT 1, F0, F1, F3, F2, F6, F4, F5 FROM Bills ORDER BY D DESC, N DESC, K LIMIT 100";
// The same rows with a text that the file holds in lower case only, so that the engine's own
// LIKE (case-sensitive for Russian letters) finds exactly what the journal's folded text finds.
constexpr const char* kFilterText = "зёрнах";
constexpr const char* kFiltered =
    "SELECT 0 AS K, F0 AS N, F1 AS D, F2 AS A, NULL AS AC, NULL AS P, F3 AS NM, NULL AS NT FROM Bank WHERE F3 LIKE ?1 "
    "UNION ALL SELECT 1, F0, F1, F3, F2, F6, F4, F5 FROM Bills WHERE F4 LIKE ?1 OR F5 LIKE ?1 "
    "ORDER BY D DESC, N DESC, K LIMIT 100";
constexpr const char* kTotals =
    "SELECT 0, count(*), total(F2) FROM Bank UNION ALL SELECT 1, count(*), total(F3) FROM Bills";

QString copyOf(const QString& source, const QString& work, const QString& name)
{
    const QString dir = QDir(work).filePath(name);
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const QString target = QDir(dir).filePath(QStringLiteral("sr.mdb"));
    if (!QFile::copy(source, target))
        throw std::runtime_error("cannot copy a data file");
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return dir;
}

void inAction(const std::function<void(const data::Opening&)>& body)
{
    if (!data::runAction([&] {
            data::Opening db;
            body(db);
            db.commit();
        }))
        throw std::runtime_error("an action failed");
}

// Measured by the window's own code: built, filled, shown and its first screen painted (the
// offscreen platform exposes a window only on the event loop, so the painting is asked for
// directly); the totals follow on the event loop and are measured apart.
void openJournal()
{
    journal::JournalWindow window;
    window.show();
    const QPixmap firstScreen = window.grab();
}

// The least window that shows the same rows: a bare table over the rows read by raw SQL, the
// same size, shown and painted alike.
void openBareTable(const QString& path, const QByteArray& key)
{
    RawConnection fresh(path, key);
    fresh.query("SELECT F0, F1 FROM Bills_Dict ORDER BY F0");
    fresh.query("SELECT F0, F1 FROM Purse_Dict ORDER BY F0");
    const QList<QStringList> rows = fresh.texts(kFirstScreen);
    QStandardItemModel model(static_cast<int>(rows.size()), 8);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 8; ++c)
            model.setItem(r, c, new QStandardItem(rows[r].value(c)));
    }
    QTableView window;
    window.setModel(&model);
    window.resize(980, 560);
    window.show();
    const QPixmap firstScreen = window.grab();
}

qint64 sizeOf(const QString& dir)
{
    return QFileInfo(QDir(dir).filePath(QStringLiteral("sr.mdb"))).size();
}

}  // namespace

void journalFigures(Table& table, const QString& largeSource, const QString& pristine, const QString& work, int runs)
{
    ui::ScriptedDialogService dialogs;
    const QString large = copyOf(largeSource, work, QStringLiteral("journal"));
    data::setProgramDirectory(large);
    const QByteArray key = deriveRawKey(QDir(large).filePath(QStringLiteral("sr.mdb")));
    // The file of the previous version is upgraded by the first action that commits.
    inAction([](const data::Opening&) {});
    const QString path = QDir(large).filePath(QStringLiteral("sr.mdb"));
    {
        // Every operation with its place of entry, as in books the program kept from the start:
        // each row of the journal then costs its look-up of that place.
        RawConnection raw(path, key);
        raw.exec("BEGIN; INSERT INTO EntryOrder (F1, F2) SELECT 1, F0 FROM Bank ORDER BY F1, F0; "
                 "INSERT INTO EntryOrder (F1, F2) SELECT 2, F0 FROM Bills ORDER BY F1, F0; COMMIT");
    }

    {
        // As every action of the program, the baseline opens the file for its reading: the
        // registers (for the names in the grid) and the first screen of rows.
        const auto [a, b] = medianPair(runs, [] { openJournal(); }, [&] {
            RawConnection fresh(path, key);
            fresh.query("SELECT F0, F1 FROM Bills_Dict ORDER BY F0");
            fresh.query("SELECT F0, F1 FROM Purse_Dict ORDER BY F0");
            fresh.query(kFirstScreen);
        });
        table.ratio(QStringLiteral("journal opened, first screen shown (1,000,000 file) / least raw SQL for its rows"), a, b, 2.0);
        const auto [shown, bare] = medianPair(runs, [] { openJournal(); }, [&] { openBareTable(path, key); });
        table.ratio(QStringLiteral("journal opened, first screen shown / a bare table of the same rows by raw SQL, shown alike"),
                    shown, bare, 2.0);
        const auto [r, q] = medianPair(
            runs,
            [] {
                data::runAction([] {
                    data::Opening db;
                    books::accountList(db);
                    books::purseList(db);
                    books::journalRows(db, {}, {}, 0, 100);
                });
            },
            [&] {
                RawConnection fresh(path, key);
                fresh.query("SELECT F0, F1 FROM Bills_Dict ORDER BY F0");
                fresh.query("SELECT F0, F1 FROM Purse_Dict ORDER BY F0");
                fresh.query(kFirstScreen);
            });
        table.ratio(QStringLiteral("the same rows read through books/ (one opening, no window) / least raw SQL"), r, q, 2.0);

        journal::JournalWindow window;
        window.show();
        auto* text = window.findChild<QLineEdit*>(QStringLiteral("JournalText"));
        auto* grid = window.findChild<QTableView*>(QStringLiteral("JournalGrid"));
        const QString pattern = QStringLiteral("%") + QString::fromUtf8(kFilterText) + QStringLiteral("%");
        const auto [f, g] = medianPair(
            runs,
            [&] {
                text->setText(QString::fromUtf8(kFilterText));
                const QPixmap shownRows = grid->grab();  // painted as the window would be
                text->clear();  // untimed in spirit: the cleared filter reads one page again
            },
            [&] {
                RawConnection fresh(path, key);
                fresh.query(kFiltered, {pattern});
                RawConnection again(path, key);
                again.query(kFirstScreen);
            });
        table.ratio(QStringLiteral("journal text filter applied and shown, then cleared / least raw SQL for the same rows"), f,
                    g, 2.0);
        if (grid->model()->rowCount() != 100)
            std::fprintf(stderr, "journal: the cleared filter shows %d rows\n", grid->model()->rowCount());

        const auto [t, u] = medianPair(
            runs,
            [] {
                inAction([](const data::Opening& db) {
                    books::journalTotals(db, {});
                });
            },
            [&] {
                RawConnection fresh(path, key);
                fresh.query(kTotals);
            });
        table.ratio(QStringLiteral("journal totals (count and sums, after the first screen) / raw SQL"), t, u, 2.0);
    }

    // Undo of one expense against entering it, both with the history, each one action.
    {
        std::vector<double> entered, undone;
        books::Expense entry{data::today(), 1, data::Money::fromKopecks(9999), QStringLiteral("Хлеб"), QString(), 1};
        data::runAction([&] {
            data::Opening db;
            data::Statement st = db.select("SELECT F0 FROM Purse ORDER BY F0 LIMIT 1");
            if (st.next())
                entry.purse = st.value(0).toLongLong();
        });
        for (int i = 0; i < runs * 3 + 1; ++i) {
            const double e = millisecondsOf([&] { inAction([&](const data::Opening& db) { books::enterExpense(db, entry); }); });
            const double u = millisecondsOf([] { inAction([](const data::Opening& db) { books::undoLast(db); }); });
            if (i > 0) {
                entered.push_back(e);
                undone.push_back(u);
            }
        }
        table.ratio(QStringLiteral("undo of one expense (1,000,000 file) / entering it"), median(undone), median(entered), 1.5);
    }

    // The clearing of the 1,000,000 file with its history, and its undo.
    {
        const qint64 before = sizeOf(large);
        const double cleared = millisecondsOf([] { inAction([](const data::Opening& db) { books::clearBooks(db); }); });
        const qint64 after = sizeOf(large);
        const double undone = millisecondsOf([] { inAction([](const data::Opening& db) { books::undoLast(db); }); });
        const QString rawDir = copyOf(largeSource, work, QStringLiteral("journal-raw"));
        const double rawClear = millisecondsOf([&] {
            RawConnection raw(QDir(rawDir).filePath(QStringLiteral("sr.mdb")), key);
            raw.exec("BEGIN EXCLUSIVE; DELETE FROM Bills; DELETE FROM Bills_Dict; DELETE FROM Bank; DELETE FROM Purse; "
                     "DELETE FROM Purse_Dict; UPDATE Tech SET F2 = 0 WHERE F0 = 'OSTATOK'; COMMIT");
        });
        table.ratio(QStringLiteral("clearing the 1,000,000 file with its history / the raw deletions"), cleared, rawClear, 0);
        table.ratio(QStringLiteral("undo of that clearing (every row back) / the clearing"), undone, cleared, 0);
        // At most a second copy of what was cleared: the file itself.
        table.value(QStringLiteral("file growth from the history of that clearing"), double(after - before) / 1e6, "MB",
                    double(before) / 1e6);
    }

    // 10,000 expenses, each one action, on the pristine file; their history's share of the file.
    {
        const QString dir = copyOf(pristine, work, QStringLiteral("journal-history"));
        data::setProgramDirectory(dir);
        inAction([](const data::Opening& db) {
            db.run("INSERT INTO Purse_Dict (F0, F1) VALUES (1, 'Наличные')");
            db.run("INSERT INTO Purse (F0, F1) VALUES (1, 0)");
            db.run("INSERT INTO Bills_Dict (F0, F1) VALUES (1, 'Еда')");
        });
        for (int i = 0; i < 10000; ++i) {
            inAction([&](const data::Opening& db) {
                books::enterExpense(db, {data::today(), 1, data::Money::fromKopecks(100 + i % 100 * 100), QStringLiteral("Покупка %1").arg(i), QString(), 1});
            });
        }
        const qint64 with = sizeOf(dir);
        const QString bare = copyOf(QDir(dir).filePath(QStringLiteral("sr.mdb")), work, QStringLiteral("journal-bare"));
        {
            RawConnection raw(QDir(bare).filePath(QStringLiteral("sr.mdb")), deriveRawKey(QDir(bare).filePath(QStringLiteral("sr.mdb"))));
            raw.exec("DELETE FROM History_Rows; DELETE FROM History; VACUUM");
        }
        RawConnection packed(QDir(dir).filePath(QStringLiteral("sr.mdb")), deriveRawKey(QDir(dir).filePath(QStringLiteral("sr.mdb"))));
        packed.exec("VACUUM");
        table.value(QStringLiteral("file growth from the history of 10,000 expenses (500 kept for undo)"),
                    double(sizeOf(dir) - sizeOf(bare)) / 1e6, "MB", 1.0);
        std::fprintf(stderr, "journal: 10,000 expenses: %.1f MB as written, %.1f MB packed, %.1f MB without history\n",
                     double(with) / 1e6, double(sizeOf(dir)) / 1e6, double(sizeOf(bare)) / 1e6);
    }
    data::setProgramDirectory(QString());
}

}  // namespace saldiro::bench
