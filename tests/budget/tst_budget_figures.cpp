// Budgets by expense account against the spent sums: the every-month figure, a month's own,
// carry-over within the year, the year as the sum of its months; a moved expense and an undo;
// the line at "Ввод" only when an expense passes the budget; refused figures; the upgrade of a
// file of the previous schema version.

#include "support/ScriptedDialogService.h"
#include "support/TestData.h"
#include "support/TestMain.h"

#include "books/Accounts.h"
#include "books/Budget.h"
#include "books/Expenses.h"
#include "books/History.h"
#include "books/OperationEdits.h"
#include "data/DataFileCheck.h"
#include "data/Opening.h"
#include "data/Schema.h"

#include <functional>

using namespace saldiro;
using data::Money;
using saldiro::testing::TestData;

namespace {

// Checks the budget figures the books work out against figures written by hand, mostly for March
// 2006 and its neighbours. The tests place accounts and expenses through TestData, change budgets
// through the books inside inAction, and read the result in a later action, so what they compare
// has been through a commit. Two of them are driven by rows: one takes a function that sets the
// budgets up, the other a list of expenses with the overrun expected after each. Accounts 1 and 2
// and purse 1 from fillBooks are used by number throughout.
Money rub(double roubles)
{
    return Money::fromRoubles(roubles);
}

// Opens the books, runs the body, commits and hands back the result by value. The body must return
// something, because a void result can't be stored. The commit also follows a body that reports a
// refusal, so the refusing call itself has to leave the books unchanged.
template <typename Body>
auto inAction(Body&& body)
{
    data::Opening db;
    auto result = body(db);
    db.commit();
    return result;
}

QList<books::BudgetLine> linesOf(int year, int lastMonth = 12)
{
    return inAction([&](const data::Opening& db) { return books::budgetLines(db, year, lastMonth); });
}

// The reference points into the caller's list. Called on a temporary list, it is good only until
// the end of that statement, so callers there copy what they need. A missing account aborts the
// run.
const books::BudgetLine& lineOf(const QList<books::BudgetLine>& lines, qint64 account)
{
    for (const books::BudgetLine& line : lines) {
        if (line.account == account)
            return line;
    }
    qFatal("no line of account %lld", account);
}

// Еда (1) and Дом (2), a purse with money for every expense.
void fillBooks(TestData& data)
{
    data.addAccount(1, QStringLiteral("Еда"));
    data.addAccount(2, QStringLiteral("Дом"));
    data.addPurse(1, QStringLiteral("Наличные"), 100000.0);
}

// A budget row as the window would store it.
using Setup = std::function<void(const data::Opening&)>;

// The budget here is what the month has in all, with any money carried in from the months before.
struct Expected {
    int month;
    bool hasBudget;
    double budget;
    double spent;
};

}  // namespace

// QTest columns and QFETCH pass values through QVariant, which needs these types declared. The
// macro has to stand outside any namespace, hence its place after the anonymous one.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(QList<Expected>)

class BudgetFiguresTest : public QObject {
    Q_OBJECT
private slots:
    void monthFiguresFollowTheRules_data();
    void monthFiguresFollowTheRules();
    void theYearIsTheSumOfItsMonths();
    void aMovedExpenseAndAnUndoMoveTheFigures();
    void theLineAtEntryComesOnlyAtTheCrossing_data();
    void theLineAtEntryComesOnlyAtTheCrossing();
    void badFiguresAreRefused();
    void anAccountDeletedTakesItsBudget();
    void aVersionFourFileGetsTheBudgets();
};

void BudgetFiguresTest::monthFiguresFollowTheRules_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QList<Expected>>("expected");  // of Еда, whose expenses are 400 in January,
                                                    // 1300 in February, 100 in March
    QTest::newRow("every month") << Setup([](const data::Opening& db) {
        // No month in the key means the figure holds for every month; a BudgetMonth in its place
        // sets that one month of that one year.
        books::setBudget(db, {1, std::nullopt}, rub(1000));
    }) << QList<Expected>{{1, true, 1000, 400}, {2, true, 1000, 1300}, {3, true, 1000, 100}, {4, true, 1000, 0}};
    QTest::newRow("a month's own overrides every month") << Setup([](const data::Opening& db) {
        books::setBudget(db, {1, std::nullopt}, rub(1000));
        books::setBudget(db, {1, books::BudgetMonth{2006, 2}}, rub(1500));
        books::setBudget(db, {1, books::BudgetMonth{2007, 3}}, rub(1));  // another year's March
    }) << QList<Expected>{{1, true, 1000, 400}, {2, true, 1500, 1300}, {3, true, 1000, 100}};
    // Months without a figure report no budget and 0, yet their spending is still counted:
    // February keeps its 1300.
    QTest::newRow("only a month's own") << Setup([](const data::Opening& db) {
        books::setBudget(db, {1, books::BudgetMonth{2006, 3}}, rub(250));
    }) << QList<Expected>{{2, false, 0, 1300}, {3, true, 250, 100}, {4, false, 0, 0}};
    // What is left comes over; an overspent month passes nothing on and takes nothing away.
    QTest::newRow("carry-over") << Setup([](const data::Opening& db) {
        // January leaves 1000 - 400 = 600, so February has 1600. That leaves 300, so March has
        // 1300, and its 1200 left makes April 2200.
        books::setBudget(db, {1, std::nullopt}, rub(1000));
        books::setCarryOver(db, 1, true);
    }) << QList<Expected>{{1, true, 1000, 400}, {2, true, 1600, 1300}, {3, true, 1300, 100}, {4, true, 2200, 0}};
    QTest::newRow("carry-over across a month's own") << Setup([](const data::Opening& db) {
        books::setBudget(db, {1, std::nullopt}, rub(1000));
        books::setCarryOver(db, 1, true);  // a figure added later carries over as well
        // February has 500 + 600 = 1100 and spends 1300. The 200 overspent is dropped, so March
        // starts from a plain 1000.
        books::setBudget(db, {1, books::BudgetMonth{2006, 2}}, rub(500));
    }) << QList<Expected>{{1, true, 1000, 400}, {2, true, 1100, 1300}, {3, true, 1000, 100}};
    QTest::newRow("carry-over switched off") << Setup([](const data::Opening& db) {
        books::setBudget(db, {1, std::nullopt}, rub(1000));
        books::setCarryOver(db, 1, true);
        books::setCarryOver(db, 1, false);
    }) << QList<Expected>{{2, true, 1000, 1300}, {3, true, 1000, 100}};
    // Removing March's 10 must bring back the every-month 1000 and not leave March without a
    // budget.
    QTest::newRow("a month's own removed") << Setup([](const data::Opening& db) {
        books::setBudget(db, {1, std::nullopt}, rub(1000));
        books::setBudget(db, {1, books::BudgetMonth{2006, 3}}, rub(10));
        books::removeBudget(db, {1, books::BudgetMonth{2006, 3}});
    }) << QList<Expected>{{3, true, 1000, 100}};
}

void BudgetFiguresTest::monthFiguresFollowTheRules()
{
    QFETCH(Setup, setup);
    QFETCH(QList<Expected>, expected);
    TestData data;
    ui::ScriptedDialogService dialogs;
    fillBooks(data);
    data.addExpense(QDate(2005, 12, 20), 1, 999.0);  // the year before carries nothing over
    data.addExpense(QDate(2006, 1, 10), 1, 400.0);
    data.addExpense(QDate(2006, 2, 1), 1, 1000.0);
    data.addExpense(QDate(2006, 2, 28), 1, 300.0);
    data.addExpense(QDate(2006, 3, 31), 1, 100.0);
    data.addExpense(QDate(2006, 3, 5), 2, 70.0);  // another account's
    // The setup functions return nothing, so a dummy 0 is returned to satisfy inAction.
    inAction([&](const data::Opening& db) {
        setup(db);
        return 0;
    });
    const QList<books::BudgetLine> year = linesOf(2006);
    for (const Expected& e : expected) {
        // The whole year read at once, one month read alone, and the account's own reading agree.
        const books::MonthFigure& inYear = lineOf(year, 1).in(e.month);
        // Reading only up to this month must give the same carried money as reading all twelve.
        // The figure is copied because its list is gone after the statement.
        const books::MonthFigure alone = lineOf(linesOf(2006, e.month), 1).in(e.month);
        const books::MonthFigure own = inAction([&](const data::Opening& db) {
            return books::accountMonth(db, 1, {2006, e.month});
        });
        for (const books::MonthFigure& figure : {inYear, alone, own}) {
            const QString where = QStringLiteral("month %1").arg(e.month);
            QVERIFY2(figure.hasBudget == e.hasBudget, qPrintable(where));
            QVERIFY2(figure.budget() == rub(e.budget), qPrintable(where + QStringLiteral(": budget ") + figure.budget().text()));
            QVERIFY2(figure.spent == rub(e.spent), qPrintable(where + QStringLiteral(": spent ") + figure.spent.text()));
            // What is left may be negative: 1000 against February's 1300 gives -300.
            QVERIFY2(figure.left() == rub(e.budget - e.spent), qPrintable(where));
        }
    }
    // An account with no budget still has a line, with its own spending and nothing of account
    // 1's.
    QVERIFY(!lineOf(year, 2).in(3).hasBudget);
    QCOMPARE(lineOf(year, 2).in(3).spent, rub(70));
}

void BudgetFiguresTest::theYearIsTheSumOfItsMonths()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    fillBooks(data);
    data.addExpense(QDate(2006, 1, 10), 1, 400.0);
    data.addExpense(QDate(2006, 7, 10), 1, 900.5);
    data.addExpense(QDate(2006, 7, 11), 2, 30.0);
    data.addExpense(QDate(2007, 1, 1), 1, 5.0);
    inAction([](const data::Opening& db) {
        books::setBudget(db, {1, std::nullopt}, rub(1000));
        books::setBudget(db, {1, books::BudgetMonth{2006, 12}}, rub(3000));
        // Carrying on must not raise the year: eleven months at 1000 and December at 3000 stay
        // 14000, though each month's own figure grows by what came over.
        books::setCarryOver(db, 1, true);  // moves money between months, adds none to the year
        return books::setBudget(db, {2, books::BudgetMonth{2006, 7}}, rub(50));
    });
    const QList<books::BudgetLine> year = linesOf(2006);
    QCOMPARE(lineOf(year, 1).yearBudget(), rub(11 * 1000 + 3000));
    QCOMPARE(lineOf(year, 1).yearSpent(), rub(1300.5));
    QCOMPARE(lineOf(year, 2).yearBudget(), rub(50));
    // Month 0 asks for the whole year; 1 to 12 ask for a single month.
    const books::BudgetTotals totals = books::budgetTotals(year, 0);
    QCOMPARE(totals.budget, rub(14050));
    QCOMPARE(totals.spent, rub(1330.5));
    QCOMPARE(totals.left(), rub(14050 - 1330.5));
    // A month's totals count the accounts with a budget that month: July has both.
    QCOMPARE(books::budgetTotals(year, 7).budget, lineOf(year, 1).in(7).budget() + rub(50));
    // Account 2 has a figure for July only, so June's total is account 1's alone.
    QCOMPARE(books::budgetTotals(year, 6).budget, lineOf(year, 1).in(6).budget());
    // What July's budgets still expect: Еда's rest; Дом (50 for 30 spent) its 20.
    const Money julyLeft = lineOf(year, 1).in(7).left();
    // January leaves 600 and the next six months add 1000 each, so account 1 has 6600 in July.
    // Less 900.50 that is 5699.50, and with the other account's 20 the rest is 5719.50.
    QCOMPARE(inAction([](const data::Opening& db) { return books::budgetRest(db, {2006, 7}); }), julyLeft + rub(20));
    // An overspent account expects nothing more.
    data.addExpense(QDate(2006, 7, 12), 2, 100.0);
    // Account 2 has now spent 130 of its 50. Its -80 counts as zero and must not eat into what the
    // other account still expects.
    QCOMPARE(inAction([](const data::Opening& db) { return books::budgetRest(db, {2006, 7}); }), julyLeft);
}

void BudgetFiguresTest::aMovedExpenseAndAnUndoMoveTheFigures()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    fillBooks(data);
    data.addExpense(QDate(2006, 3, 3), 1, 300.0, QStringLiteral("Лампа"));
    data.addExpense(QDate(2006, 3, 4), 1, 200.0, QStringLiteral("Хлеб"));
    inAction([](const data::Opening& db) {
        books::setBudget(db, {1, std::nullopt}, rub(1000));
        return books::setBudget(db, {2, std::nullopt}, rub(400));
    });
    // Reads both accounts afresh on each call, as a pair of what is left in March: account 1
    // first, then account 2.
    const auto march = [] {
        const QList<books::BudgetLine> lines = linesOf(2006, 3);
        return QList<Money>{lineOf(lines, 1).in(3).left(), lineOf(lines, 2).in(3).left()};
    };
    QCOMPARE(march(), (QList<Money>{rub(500), rub(400)}));
    // The lamp was for the house.
    const qint64 lamp = data.scalar("SELECT F0 FROM Bills WHERE F4 = 'Лампа'").toLongLong();
    QVERIFY(inAction([&](const data::Opening& db) {
        // Only the account changes, so the 300 leaves one budget and enters the other: 500 becomes
        // 800, and 400 becomes 100.
        return books::editExpense(db, lamp, {QDate(2006, 3, 3), 2, rub(300), QStringLiteral("Лампа"), {}, 1});
    }));
    QCOMPARE(march(), (QList<Money>{rub(800), rub(100)}));
    // Every expense of Еда to Дом.
    inAction([](const data::Opening& db) { return books::moveExpenses(db, 1, 2); });
    // The remaining 200 follows, so account 2 has 500 spent against 400 and stands at -100.
    QCOMPARE(march(), (QList<Money>{rub(1000), rub(-100)}));
    // A figure changed and undone: the figure before is back, and so on back to the edit.
    inAction([](const data::Opening& db) { return books::setBudget(db, {2, std::nullopt}, rub(600)); });
    QCOMPARE(march(), (QList<Money>{rub(1000), rub(100)}));
    // The text names the change that was undone, with its 600, and not the 400 that is back in
    // force.
    QCOMPARE(inAction([](const data::Opening& db) { return books::undoLast(db); }).value(),
             QStringLiteral("Бюджет счета Дом (каждый месяц) — 600,00"));
    QCOMPARE(march(), (QList<Money>{rub(1000), rub(-100)}));
    // Undo goes from the newest change back, so this one returns the moved expenses and leaves the
    // earlier edit of the lamp in place.
    inAction([](const data::Opening& db) { return books::undoLast(db); });
    QCOMPARE(march(), (QList<Money>{rub(800), rub(100)}));
    // Redo runs the other way: first the move, then the 600, which brings March back to 1000 and
    // 100.
    QVERIFY(inAction([](const data::Opening& db) { return books::redoNext(db); }).ok());
    QVERIFY(inAction([](const data::Opening& db) { return books::redoNext(db); }).ok());
    QCOMPARE(march(), (QList<Money>{rub(1000), rub(100)}));
}

void BudgetFiguresTest::theLineAtEntryComesOnlyAtTheCrossing_data()
{
    QTest::addColumn<QList<double>>("amounts");  // entered one after another in March
    QTest::addColumn<QList<double>>("over");     // -1: no line after that expense
    QTest::addColumn<bool>("carryOver");
    QTest::addColumn<double>("february");        // spent in February; nothing in January
    // The spending runs 600, 1100, 1150 against 1000. The second expense crosses by 100; the third
    // starts beyond the budget and gets no line.
    QTest::newRow("passed by one expense, not again after")
        << QList<double>{600, 500, 50} << QList<double>{-1, 100, -1} << false << 5000.0;
    QTest::newRow("reaching the budget is no passing") << QList<double>{1000, 0.01} << QList<double>{-1, 0.01} << false << 5000.0;
    QTest::newRow("one expense beyond the whole budget") << QList<double>{1200} << QList<double>{200} << false << 5000.0;
    // February has 2000 with January's money and spends 5000, so March keeps its plain 1000 and
    // 600 + 500 passes it by 100.
    QTest::newRow("an overspent February carries nothing")
        << QList<double>{600, 500} << QList<double>{-1, 100} << true << 5000.0;
    // January's 1 000 comes over to February (2 000), whose 1 800 left comes to March (2 800).
    QTest::newRow("carried money moves the line") << QList<double>{2000, 700, 200} << QList<double>{-1, -1, 100} << true << 200.0;
    // March has 2800, so 5000 passes it by 2200 in one go, and the next 10 finds it already
    // passed.
    QTest::newRow("past all that could have come over")
        << QList<double>{5000, 10} << QList<double>{2200, -1} << true << 200.0;
    // A February of refunds leaves 5 000 of its 2 000: it carries its 2 000 only.
    QTest::newRow("a month carries at most its budget")
        << QList<double>{3000, 0.01} << QList<double>{-1, 0.01} << true << -3000.0;
}

void BudgetFiguresTest::theLineAtEntryComesOnlyAtTheCrossing()
{
    QFETCH(QList<double>, amounts);
    QFETCH(QList<double>, over);
    QFETCH(bool, carryOver);
    QFETCH(double, february);
    TestData data;
    ui::ScriptedDialogService dialogs;
    fillBooks(data);
    data.addExpense(QDate(2006, 2, 10), 1, february);  // February's do not count in March
    inAction([&](const data::Opening& db) {
        books::setBudget(db, {1, std::nullopt}, rub(1000));
        return books::setCarryOver(db, 1, carryOver);
    });
    for (int i = 0; i < amounts.size(); ++i) {
        // The expense is already in the books when the question is asked. Its amount is handed
        // over as well, since only that tells spending that has just passed the budget from
        // spending that was beyond it before. The amount used is the one the books returned.
        const std::optional<books::BudgetPassed> passed = inAction([&](const data::Opening& db) {
            const auto entered = books::enterExpense(db, {QDate(2006, 3, 20), 1, rub(amounts[i]), QStringLiteral("Сыр"), {}, 1});
            return books::budgetPassedBy(db, 1, {2006, 3}, entered.value().amount);
        });
        // Each expense is checked in turn: a line must be there exactly when the row's figure
        // isn't negative.
        QCOMPARE(passed.has_value(), over[i] >= 0);
        if (passed) {
            QCOMPARE(passed->accountName, QStringLiteral("Еда"));
            QCOMPARE(passed->month, (books::BudgetMonth{2006, 3}));
            QCOMPARE(passed->over, rub(over[i]));
        }
    }
    // An account without a budget is never passed.
    QVERIFY(!inAction([](const data::Opening& db) {
        // With no budget there is no line to cross, however much is spent.
        books::enterExpense(db, {QDate(2006, 3, 20), 2, rub(10), QStringLiteral("Гвозди"), {}, 1});
        return books::budgetPassedBy(db, 2, {2006, 3}, rub(10));
    }));
}

void BudgetFiguresTest::badFiguresAreRefused()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    fillBooks(data);
    // A valid figure goes in first, so the refusals below have a row they could spoil.
    inAction([](const data::Opening& db) { return books::setBudget(db, {1, std::nullopt}, rub(100)); });
    const QList<QVariantList> before = data.rows("SELECT * FROM Budget");
    // A refused change must leave no entry in the history either, or the next undo would have an
    // empty step to take back.
    const qint64 history = data.count("History");
    QCOMPARE(inAction([](const data::Opening& db) { return books::setBudget(db, {1, std::nullopt}, rub(-0.01)); }),
             books::BudgetChange::Negative);
    // Account 9 was never made, so setting a figure for it is refused as Gone, and so is switching
    // its carry-over.
    QCOMPARE(inAction([](const data::Opening& db) { return books::setBudget(db, {9, std::nullopt}, rub(5)); }),
             books::BudgetChange::Gone);
    QCOMPARE(inAction([](const data::Opening& db) { return books::setCarryOver(db, 9, true); }), books::BudgetChange::Gone);
    QCOMPARE(data.rows("SELECT * FROM Budget"), before);
    QCOMPARE(data.count("History"), history);
}

void BudgetFiguresTest::anAccountDeletedTakesItsBudget()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    fillBooks(data);
    // Two rows, one for every month and one for March, so the deletion has to take both kinds.
    inAction([](const data::Opening& db) {
        books::setBudget(db, {2, std::nullopt}, rub(100));
        return books::setBudget(db, {2, books::BudgetMonth{2006, 3}}, rub(50));
    });
    QVERIFY(inAction([](const data::Opening& db) { return books::accountHasBudget(db, 2); }));
    QVERIFY(inAction([](const data::Opening& db) { return books::deleteAccount(db, 2); }).ok());
    QCOMPARE(data.count("Budget"), 0);
    // A new account under the same code starts without a budget.
    QCOMPARE(inAction([](const data::Opening& db) { return books::addAccount(db, QStringLiteral("Кино")); }), 2);
    // The new account gets code 2 again, so a budget row left behind would now count as its own.
    QVERIFY(!lineOf(linesOf(2006, 3), 2).in(3).hasBudget);
    // Undone, the account comes back with its figures.
    inAction([](const data::Opening& db) { return books::undoLast(db); });
    // Two undos are needed: the one before takes back the new account, which frees code 2, and
    // this one restores the deleted account under it.
    inAction([](const data::Opening& db) { return books::undoLast(db); });
    QCOMPARE(lineOf(linesOf(2006, 3), 2).in(3).budget(), rub(50));
    // April has no figure of its own, so its 100 shows that the every-month row came back beside
    // March's 50.
    QCOMPARE(lineOf(linesOf(2006, 4), 2).in(4).budget(), rub(100));
}

void BudgetFiguresTest::aVersionFourFileGetsTheBudgets()
{
    if (!TestData::testServer().isEmpty())
        QSKIP("the upgrade of an older version is the data file's");
    TestData data;
    ui::ScriptedDialogService dialogs;
    // The file as version 4 made it.
    data.asVersion(4);
    fillBooks(data);
    // The file was set to version 4 before the books were filled, so the current number here means
    // it has been upgraded in the meantime.
    QCOMPARE(data.scalar("PRAGMA user_version").toInt(), data::kSchemaVersion);
    data::VerifyDataFile();
    inAction([](const data::Opening& db) { return books::setBudget(db, {1, std::nullopt}, rub(100)); });
    // A figure for every month is stored with 0 in the month column, and the last column is 0
    // while carry-over is off.
    QCOMPARE(data.rows("SELECT F0, F1, F2, F3 FROM Budget"), (QList<QVariantList>{{1, 0, 100.0, 0}}));
}

SALDIRO_TEST_MAIN(BudgetFiguresTest)

#include "tst_budget_figures.moc"
