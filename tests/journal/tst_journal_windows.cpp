// Undo, redo, the journal and the recycle bin, driven through the frame's menu and the real
// windows by object name, with the scripted dialogs, each on a fresh copy of the shipped file.

#include "support/ScriptedDialogService.h"
#include "support/MoneyLiterals.h"
#include "support/TestData.h"
#include "support/TestMain.h"
#include "support/WindowDriving.h"

#include "books/BankOperations.h"
#include "books/Conversions.h"
#include "books/Expenses.h"
#include "books/Journal.h"
#include "data/Action.h"
#include "data/BooksChange.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "journal/JournalWindow.h"
#include "shell/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>

using namespace saldiro;
using namespace saldiro::testing;

namespace {

// Two accounts, a purse holding 500, the bank holding 1000 and three expenses of March.
void fillBooks(TestData& data)
{
    // The rows go straight into the tables, past the program's own actions, so a freshly filled
    // file has nothing to undo. The codes follow the order of the calls: Хлеб is expense 1, Молоко
    // 2 and Лампа 3, so the first expense a test enters is number 4. Reordering these lines breaks
    // the queries that look rows up by F0.
    data.addAccount(1, QStringLiteral("Еда"));
    data.addAccount(2, QStringLiteral("Дом"));
    // Adding an expense does not charge the purse here, so the balance is given already reduced:
    // 500 - 99.99 - 20 - 300 = 80.01. The tests start from this figure.
    data.addPurse(1, QStringLiteral("Наличные"), 500.0 - 99.99 - 20.0 - 300.0);
    data.addBank(QDate(2006, 3, 1), 1000.0, QStringLiteral("Зарплата"));
    data.addExpense(QDate(2006, 3, 2), 1, 99.99, QStringLiteral("Хлеб"), QStringLiteral("к чаю"));
    data.addExpense(QDate(2006, 3, 3), 1, 20.0, QStringLiteral("Молоко"));
    // The word хлеб stands only in this note, partly in capitals, so a text search that looked at
    // names alone, or minded the case, would miss the row.
    data.addExpense(QDate(2006, 3, 4), 2, 300.0, QStringLiteral("Лампа"), QStringLiteral("ХЛЕБница рядом"));
    // The remainder covers bank and purses together: 1000 - 419.99 = 580.01. Less the 80.01 in the
    // purse, that leaves the 500 the operations window shows for the bank.
    data.setRemainder(1000.0 - 99.99 - 20.0 - 300.0);
}

// Reads the displayed text through the model, so it works for a row scrolled out of sight too. In
// the journal grid the columns used below are 0 date, 1 kind, 2 amount, 3 account, 4 purse, 5
// name, 6 note and 7 the operation's number; the bin grid has an order of its own.
QString cell(QTableView* grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}

// Enters an expense in Form1 from purse 1 as the user does.
void enterExpense(QWidget* operations, const QString& amount, const QString& name)
{
    // The amount is passed as typed text, so a caller can also hand in something that is no
    // number, such as "пять". The helper does not look at the outcome: each caller checks the
    // tables and the dialogs itself.
    chooseIn(operations, "Combo1", QStringLiteral("1"));
    clickIn(operations, "VC1");
    typeIn(operations, "R1", amount);
    chooseIn(operations, "R2", QStringLiteral("1"));
    typeIn(operations, "R3", name);
    clickIn(operations, "B3");
}

// Money as the grids show it: "1_000,00" is 1 000,00 with the locale's digit group separator.
QString money(QString text)
{
    // The argument is taken by value because replace() changes the string in place. The underscore
    // stands in for the separator so that the expected texts hold whichever character the default
    // locale groups digits with.
    return text.replace(QLatin1Char('_'), QLocale().groupSeparator());
}

// Every text of the grid's rows and header fits its column, nothing is elided.
QString cutCell(QTableView* grid)
{
    // Returns the first text wider than its column together with the column and its width, or an
    // empty string when there is none. Comparing the result with QString() therefore makes a
    // failing test print the very cell that was cut.
    const QFontMetrics metrics = grid->fontMetrics();
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            const QString text = cell(grid, r, c);
            if (metrics.horizontalAdvance(text) > grid->columnWidth(c))
                return QStringLiteral("%1 (column %2, %3 px)").arg(text).arg(c).arg(grid->columnWidth(c));
        }
    }
    return {};
}

// Leaves every entry of the list showing its name alone: no text that names a code.
void showNamesOnly(QWidget* window, const char* name)
{
    // section() from field 1 on turns "2 - Дом" into "Дом" and leaves the blank entry blank.
    // setItemText() changes the display text only, so the code stored as the entry's data stays,
    // and a window that parsed the code out of the text would now fail.
    auto* list = control<QComboBox>(window, name);
    for (int i = 0; i < list->count(); ++i)
        list->setItemText(i, list->itemText(i).section(QStringLiteral(" - "), 1));
}

}  // namespace

// Each test builds its own TestData, then the scripted dialogs, then the frame. Locals are
// destroyed in reverse, so the frame goes while the dialogs and the data file still exist; keep
// that order in new tests. Qt Test runs a slot ending in _data first and then the slot of the same
// name once for each row it made.
class JournalWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void undoAfterAnExpense();
    void redoAfterUndoAndANewActionDropsIt();
    void undoOfAClearingBringsEveryRowBack();
    void anExpenseInFormOneShowsInTheJournalAndTheAnalysis();
    void aRefusedExpenseTellsNoWindow();
    void journalFiltersAndSums();
    void theJournalShowsWhoEnteredEachOperation();
    void textFilterFoldsRussianCapitals_data();
    void textFilterFoldsRussianCapitals();
    void amountBoundsKeepAnOperationOfThatAmount_data();
    void amountBoundsKeepAnOperationOfThatAmount();
    void columnsShowTheirWholeTexts();
    void aDayShowsItsOperationsInTheOrderOfEntry();
    void editMovesTheRemainderByTheDifference();
    void aWithdrawalBecomesAnExpenseAndBack();
    void filterAndEditTakeTheCodesOfTheChosenEntries();
    void aChosenFilterKeepsItsCodeWhenTheListsAreReadAgain();
    void severalRowsDeletedAsOneAction();
    void restoreFromTheBin();
    void binOpensWideEnoughForItsColumns();
    void aLongNoteInTheBinKeepsItWithinTheFrame();
};

// Follows one expense through the menu: the undo entry names it, Ctrl+Z takes it back from the
// row, the remainder and the purse alike, and the entry moves over to redo.
void JournalWindowsTest::undoAfterAnExpense()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QVERIFY(!action(frame, "UndoAction")->isEnabled());  // nothing before the books are open
    QWidget* operations = frame.showOperationsWindow();
    QVERIFY(!action(frame, "UndoAction")->isEnabled());  // nothing done yet

    enterExpense(operations, QStringLiteral("99,99"), QStringLiteral("Хлеб"));
    QCOMPARE(data.count("Bills"), 4);
    // The row is in the table as soon as the click returns, while the menu text is waited for. The
    // ampersand that marks a menu mnemonic is removed before the comparison, since its place in
    // the text does not matter here.
    QTRY_COMPARE(action(frame, "UndoAction")->text().remove(u'&'), QStringLiteral("Отменить: Расход 99,99 — Хлеб"));
    QVERIFY(action(frame, "UndoAction")->isEnabled());
    QCOMPARE(action(frame, "UndoAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QVERIFY(!action(frame, "RedoAction")->isEnabled());
    // A window shortcut fires only in the active window, so the frame is activated before the key
    // is sent to it.
    activate(&frame);

    // The expense had brought the purse to 80.01 - 99.99 = -19.98 and the remainder to 480.02.
    // Both must return to the fixture's 80.01 and 580.01, not just the row count.
    QTest::keyClick(&frame, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(data.count("Bills"), 3);
    QCOMPARE(data.remainder(), 580.01);
    QCOMPARE(data.scalar("SELECT F1 FROM Purse WHERE F0 = 1").toDouble(), 80.01);
    // The operations window shows the books as stored: 80,01 in purses, 500 in the bank.
    QCOMPARE(control<QLineEdit>(operations, "T10")->text(), QStringLiteral("80,01"));
    QCOMPARE(control<QLineEdit>(operations, "T11")->text(), QStringLiteral("500"));
    QCOMPARE(action(frame, "RedoAction")->text().remove(u'&'), QStringLiteral("Повторить: Расход 99,99 — Хлеб"));
    // One action was done and it is undone, so nothing is left to take back; the rows of the
    // fixture are no actions.
    QVERIFY(!action(frame, "UndoAction")->isEnabled());
    QCOMPARE(dialogs.texts().size(), 1);  // the expense's message only
}

// Redo must bring the same expense back, and must be dropped as soon as a different action is
// recorded after an undo.
void JournalWindowsTest::redoAfterUndoAndANewActionDropsIt()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* operations = frame.showOperationsWindow();
    enterExpense(operations, QStringLiteral("5"), QStringLiteral("Чай"));
    action(frame, "UndoAction")->trigger();
    QCOMPARE(data.count("Bills"), 3);

    activate(&frame);
    QTest::keyClick(&frame, Qt::Key_Y, Qt::ControlModifier);
    // The row returns under its old number 4 and is not entered afresh under another one. Its 5
    // leaves both totals again: 580.01 - 5 = 575.01 and 80.01 - 5 = 75.01.
    QCOMPARE(data.rows("SELECT F3, F4 FROM Bills WHERE F0 = 4"), (QList<QVariantList>{{5.0, QStringLiteral("Чай")}}));
    QCOMPARE(data.remainder(), 575.01);
    QCOMPARE(control<QLineEdit>(operations, "T10")->text(), QStringLiteral("75,01"));
    QCOMPARE(action(frame, "UndoAction")->text().remove(u'&'), QStringLiteral("Отменить: Расход 5 — Чай"));
    QVERIFY(!action(frame, "RedoAction")->isEnabled());

    // Undone again, then a new action: what was undone can no longer be redone.
    QTest::keyClick(&frame, Qt::Key_Z, Qt::ControlModifier);
    // Checked before the new expense, since otherwise the disabled state below could simply mean
    // that the second undo had never happened.
    QVERIFY(action(frame, "RedoAction")->isEnabled());
    enterExpense(operations, QStringLiteral("7"), QStringLiteral("Сыр"));
    QTRY_VERIFY(!action(frame, "RedoAction")->isEnabled());
    // With nothing to redo the entry falls back to the bare verb, without the description of the
    // dropped action.
    QCOMPARE(action(frame, "RedoAction")->text().remove(u'&'), QStringLiteral("Повторить"));
    QCOMPARE(action(frame, "UndoAction")->text().remove(u'&'), QStringLiteral("Отменить: Расход 7 — Сыр"));
}

// Clearing empties whole tables in one action, so its undo is judged by comparing complete table
// contents instead of single values.
void JournalWindowsTest::undoOfAClearingBringsEveryRowBack()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* operations = frame.showOperationsWindow();
    // Reads the tables anew at each call. The rowid is selected beside the columns, so a restored
    // row must also get its old rowid back: equal values under new rowids would not pass.
    const auto rowsOf = [&] {
        QList<QVariantList> all;
        for (const char* table : {"Bank", "Bills", "Bills_Dict", "Purse", "Purse_Dict", "Tech"})
            all += data.rows(qPrintable(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(QLatin1String(table))));
        return all;
    };
    // Taken right before the clearing, with the operations window already open, so that the
    // comparison covers the clearing and its undo alone.
    const QList<QVariantList> before = rowsOf();
    QWidget* service = frame.showServiceWindow();
    QTest::mouseClick(control<QCheckBox>(service, "Check1"), Qt::LeftButton);
    // The answer is queued before the click, because the question comes up while the click is
    // still being handled and the test has no turn in between.
    dialogs.answerQuestion(true);
    clickIn(service, "C16");
    QCOMPARE(data.count("Bills"), 0);
    QTRY_COMPARE(action(frame, "UndoAction")->text().remove(u'&'), QStringLiteral("Отменить: Очистка базы данных"));

    action(frame, "UndoAction")->trigger();
    // The purse and dictionary tables are among those compared, so the undo has to restore the
    // registers and balances along with the operations.
    QCOMPARE(rowsOf(), before);
    QCOMPARE(control<QLineEdit>(operations, "T10")->text(), QStringLiteral("80,01"));
    QCOMPARE(control<QComboBox>(service, "Combo1A")->count(), 2);  // the accounts are back in the lists
    QVERIFY(dialogs.unexpected().isEmpty());
}

// A change made in one window shows in the others that show the books, told once.
void JournalWindowsTest::anExpenseInFormOneShowsInTheJournalAndTheAnalysis()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* operations = frame.showOperationsWindow();
    QWidget* analytics = frame.showAnalyticsWindow();
    QWidget* journal = frame.showJournalWindow();
    auto* grid = control<QTableView>(journal, "JournalGrid");
    // One bank row and three expenses: the journal merges both tables into one list.
    QCOMPARE(grid->model()->rowCount(), 4);
    const QString monthExpenses = control<QLineEdit>(analytics, "T5")->text();
    // 99.99 + 20 + 300 = 419.99. The field is compared as a number, so its format does not matter,
    // and value_or(-1) turns an unreadable text into a plain mismatch.
    QCOMPARE(data::numberOf(monthExpenses).value_or(-1), 419.99);
    QList<data::BooksChange> told;
    QVERIFY(data::ChangeNotice::installed());
    // Connected after the windows are open, so the list starts empty for the expense entered next.
    // The lambda copies each change into it, which lets the test look at the tables afterwards.
    connect(data::ChangeNotice::installed(), &data::ChangeNotice::changed, this,
            [&](const data::BooksChange& change) { told.append(change); });

    enterExpense(operations, QStringLiteral("5"), QStringLiteral("Чай"));
    QCOMPARE(data.count("Bills"), 4);
    // One entry writes the expense, the purse, the remainder and the history, yet it has to arrive
    // as a single change naming all four tables. Several notices would make each open window read
    // the books several times.
    QCOMPARE(told.size(), 1);
    for (const char* table : {"Bills", "Purse", "Tech", "History"})
        QVERIFY2(told[0].touches(QLatin1String(table)), table);
    // The expense is paid from a purse, so a window that depends on the bank rows alone has no
    // reason to refresh.
    QVERIFY(!told[0].touches(QStringLiteral("Bank")));
    QTRY_COMPARE(grid->model()->rowCount(), 5);
    QCOMPARE(cell(grid, 0, 5), QStringLiteral("Чай"));
    QTRY_COMPARE(control<QLabel>(journal, "JournalCount")->text(), QStringLiteral("Операций: 5 (банк: 1, расходы: 4)"));
    // 419.99 + 5 = 424.99. The analysis window is not touched by the test, so the new total can
    // only come from the change it was told of.
    QTRY_COMPARE(data::numberOf(control<QLineEdit>(analytics, "T5")->text()).value_or(-1), 424.99);
    QCOMPARE(told.size(), 1);  // the refreshes read, they tell nothing
    QCOMPARE(dialogs.texts().size(), 1);  // the expense's message only
}

// A refused entry must leave no trace: no row, no notice to the windows and no action to undo.
void JournalWindowsTest::aRefusedExpenseTellsNoWindow()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* operations = frame.showOperationsWindow();
    QList<data::BooksChange> told;
    connect(data::ChangeNotice::installed(), &data::ChangeNotice::changed, this,
            [&](const data::BooksChange& change) { told.append(change); });
    enterExpense(operations, QStringLiteral("пять"), QStringLiteral("Чай"));
    QCOMPARE(data.count("Bills"), 3);
    QCOMPARE(dialogs.texts().size(), 1);  // the refusal
    // Lets the event loop run once, so that a notice still waiting there would be delivered.
    // Without it the list could be empty only because the test looked too early.
    QTest::qWait(0);
    QVERIFY(told.isEmpty());
    QVERIFY(!action(frame, "UndoAction")->isEnabled());
}

// Opens the journal by its shortcut, then narrows the list step by step and checks the count and
// the sums, which cover only the rows left by the filters.
void JournalWindowsTest::journalFiltersAndSums()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    activate(&frame);
    QTest::keyClick(&frame, Qt::Key_J, Qt::ControlModifier);
    // This asks for the window without opening one, so the check after it proves that Ctrl+J did
    // the work.
    QWidget* journal = frame.journalWindow();
    QVERIFY(journal);
    QCOMPARE(journal->objectName(), QStringLiteral("Form7"));
    QCOMPARE(journal->windowTitle(), QStringLiteral("Сальдиро (журнал операций)"));
    auto* grid = control<QTableView>(journal, "JournalGrid");
    QCOMPARE(grid->model()->rowCount(), 4);
    // Newest first, every column of the issue.
    QCOMPARE(cell(grid, 0, 0), QStringLiteral("04.03.2006"));
    QCOMPARE(cell(grid, 0, 1), QStringLiteral("Расход"));
    QCOMPARE(cell(grid, 0, 3), QStringLiteral("2 - Дом"));
    QCOMPARE(cell(grid, 0, 4), QStringLiteral("1 - Наличные"));
    QCOMPARE(cell(grid, 3, 1), QStringLiteral("Банк"));
    QCOMPARE(cell(grid, 3, 5), QStringLiteral("Зарплата"));
    QTRY_COMPARE(control<QLabel>(journal, "JournalCount")->text(), QStringLiteral("Операций: 4 (банк: 1, расходы: 3)"));
    // Every text whole, and the name takes the room the others leave.
    QCOMPARE(cutCell(grid), QString());
    QTRY_COMPARE(grid->horizontalHeader()->length(), grid->viewport()->width());

    // The text in a name or a note, whatever the case of its Russian letters.
    typeIn(journal, "JournalText", QStringLiteral("хлеб"));
    // Хлеб matches by its name and Лампа by its note "ХЛЕБница рядом". Together they make the
    // 99.99 + 300 = 399.99 expected in the sums below; Зарплата drops out and the bank sum is 0.
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(cell(grid, 0, 5), QStringLiteral("Лампа"));
    QCOMPARE(cell(grid, 1, 5), QStringLiteral("Хлеб"));
    QTRY_COMPARE(control<QLabel>(journal, "JournalCount")->text(), QStringLiteral("Операций: 2 (банк: 0, расходы: 2)"));
    QCOMPARE(control<QLabel>(journal, "JournalSums")->text(), QStringLiteral("Сумма банка: 0,00; сумма расходов: 399,99"));

    // And an amount range, then an account.
    typeIn(journal, "JournalText", QString());
    typeIn(journal, "JournalAmountFrom", QStringLiteral("50"));
    // The text is cleared first, since the filters add up. From 50 on, 1000, 99.99 and 300 stay
    // and Молоко with its 20 goes.
    QCOMPARE(grid->model()->rowCount(), 3);
    chooseIn(journal, "JournalAccount", QStringLiteral("1"));
    // Account 1 has Хлеб and Молоко, and the amount bound of 50 still holds, so Хлеб alone is
    // left. The bank row has no account and falls out as well.
    QCOMPARE(grid->model()->rowCount(), 1);
    QTRY_COMPARE(control<QLabel>(journal, "JournalSums")->text(), QStringLiteral("Сумма банка: 0,00; сумма расходов: 99,99"));
    QCOMPARE(frame.showJournalWindow(), journal);  // a single instance
    QVERIFY(dialogs.shown().isEmpty());
}

// Runs in two ways. On the file it checks that neither the column nor the list of people appears
// and ends there; with a test server it goes on to the names, the filter and a third person's
// entry.
void JournalWindowsTest::theJournalShowsWhoEnteredEachOperation()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    const bool onServer = !TestData::testServer().isEmpty();
    // Two people enter an operation each (on the file the one person enters both).
    const auto enter = [](const QString& name) {
        // Each entry opens the books and commits by itself, outside the frame. QVERIFY leaves only
        // the lambda it stands in: if the expense is refused, the inner one returns before
        // commit(), and the failure is recorded by Qt Test.
        QVERIFY(data::runAction([&] {
            data::Opening db;
            QVERIFY(books::enterExpense(db, {QDate(2006, 3, 5), 1, 10_rub, name, {}, 1}).ok());
            db.commit();
        }));
    };
    // The user is switched before the entry is made, because each call of enter opens the books
    // anew and the operation is recorded under the user of that moment.
    if (onServer)
        TestData::asServerUser(QStringLiteral("vera"));
    enter(QStringLiteral("Сыр"));
    if (onServer)
        TestData::asServerUser(QStringLiteral("gleb"));
    enter(QStringLiteral("Чай"));
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* journal = frame.showJournalWindow();
    auto* grid = control<QTableView>(journal, "JournalGrid");
    // Who is the last column, so its index equals the number of columns before it: that is the
    // whole count on the file, and one more on the server.
    const int who = static_cast<int>(books::JournalColumn::Who);
    // On the file there is one person: neither the column nor the choice of people is there.
    QCOMPARE(grid->model()->columnCount(), onServer ? who + 1 : who);
    auto* people = control<QComboBox>(journal, "JournalWho");
    QCOMPARE(people->isVisible(), onServer);
    QCOMPARE(grid->model()->rowCount(), 6);
    if (!onServer)
        return;
    QCOMPARE(grid->model()->headerData(who, Qt::Horizontal).toString(), QStringLiteral("Кто"));
    // Newest first; the operations of the fixture were entered before the books knew who.
    QCOMPARE(cell(grid, 0, who), QStringLiteral("gleb"));
    // Both entries have the same date, so the order of entry decides between them: gleb entered
    // second and stands above vera.
    QCOMPARE(cell(grid, 1, who), QStringLiteral("vera"));
    QCOMPARE(cell(grid, 2, who), QString());
    // A blank entry that stands for everybody, and the two names found in the books; rows without
    // a name add no entry.
    QCOMPARE(people->count(), 3);
    chooseIn(journal, "JournalWho", QStringLiteral("vera"));
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(cell(grid, 0, 5), QStringLiteral("Сыр"));
    QTRY_COMPARE(control<QLabel>(journal, "JournalCount")->text(), QStringLiteral("Операций: 1 (банк: 0, расходы: 1)"));
    // A third person's operation shows by itself; the chosen one stays chosen.
    TestData::asServerUser(QStringLiteral("lena"));
    // Entered past the window, so the list of people can grow to four only if the journal hears of
    // the change and reads the books again.
    enter(QStringLiteral("Кофе"));
    data::settleChanges();
    QTRY_COMPARE(people->count(), 4);
    QCOMPARE(people->currentText(), QStringLiteral("vera"));
    // The new row must not slip into a list filtered by vera, though the journal has just been
    // read again.
    QCOMPARE(grid->model()->rowCount(), 1);
    chooseIn(journal, "JournalWho", QString());
    // The blank choice lifts the filter: six rows from before and the new one.
    QCOMPARE(grid->model()->rowCount(), 7);
    QVERIFY(dialogs.unexpected().isEmpty());
}

// Each row types the same beginning in another mix of cases; the expected result is the same three
// operations.
void JournalWindowsTest::textFilterFoldsRussianCapitals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("capitals") << QStringLiteral("МАГАЗИН");
    QTest::newRow("a capital first") << QStringLiteral("Магазин");
    QTest::newRow("small letters") << QStringLiteral("магазин");
    // Ё and ё lie outside the contiguous А to я range of Unicode, so folding by a fixed offset
    // over that range would miss them. This row makes the search depend on that letter too.
    QTest::newRow("mixed, with ё") << QStringLiteral("мАгАзИн ЁЛ");
}

void JournalWindowsTest::textFilterFoldsRussianCapitals()
{
    QFETCH(QString, typed);
    TestData data;
    fillBooks(data);
    // Stored in small letters, with a capital first and in capitals: every one is found.
    data.addBank(QDate(2006, 3, 5), -40.0, QStringLiteral("магазин ёлок"));
    // The three added texts share the beginning "магазин ёл", which is as far as the longest typed
    // text goes. No row of fillBooks has it, so exactly three rows must be left.
    data.addExpense(QDate(2006, 3, 6), 1, 12.5, QStringLiteral("Магазин Ёлочка"));
    data.addExpense(QDate(2006, 3, 7), 2, 7.5, QStringLiteral("Свечи"), QStringLiteral("МАГАЗИН ЁЛКИ"));
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* journal = frame.showJournalWindow();
    auto* grid = control<QTableView>(journal, "JournalGrid");
    typeIn(journal, "JournalText", typed);
    QCOMPARE(grid->model()->rowCount(), 3);
    // Looked up in the note column: this row is named Свечи and is found by its note.
    QCOMPARE(cell(grid, 0, 6), QStringLiteral("МАГАЗИН ЁЛКИ"));
    QCOMPARE(cell(grid, 1, 5), QStringLiteral("Магазин Ёлочка"));
    QCOMPARE(cell(grid, 2, 5), QStringLiteral("магазин ёлок"));
    // The bank sum keeps its sign, -40, and the expenses add up to 12.5 + 7.5 = 20.
    QTRY_COMPARE(control<QLabel>(journal, "JournalSums")->text(), QStringLiteral("Сумма банка: -40,00; сумма расходов: 20,00"));
}

// Both bounds are inclusive. The names are listed newest first, as the grid shows them, because
// the test compares order as well as content.
void JournalWindowsTest::amountBoundsKeepAnOperationOfThatAmount_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("sums");
    // fillBooks: Зарплата 1000 (bank), Хлеб 99,99, Молоко 20, Лампа 300.
    QTest::newRow("from and to the amount") << QStringLiteral("99,99") << QStringLiteral("99,99") << QStringList{QStringLiteral("Хлеб")}
                                            << QStringLiteral("Сумма банка: 0,00; сумма расходов: 99,99");
    // An empty bound sets no limit, so from 20 on everything stays: expenses of 20 + 99.99 + 300 =
    // 419.99 and the bank's 1000.
    QTest::newRow("from the smallest") << QStringLiteral("20") << QString()
                                       << QStringList{QStringLiteral("Лампа"), QStringLiteral("Молоко"), QStringLiteral("Хлеб"), QStringLiteral("Зарплата")}
                                       << money(QStringLiteral("Сумма банка: 1_000,00; сумма расходов: 419,99"));
    QTest::newRow("to the smallest") << QString() << QStringLiteral("20") << QStringList{QStringLiteral("Молоко")}
                                     << QStringLiteral("Сумма банка: 0,00; сумма расходов: 20,00");
    // Both ends sit exactly on a stored amount, 300 for Лампа and 1000 for Зарплата, and both must
    // be kept, while 99.99 and 20 fall below.
    QTest::newRow("to the largest") << QStringLiteral("300") << QStringLiteral("1000")
                                    << QStringList{QStringLiteral("Лампа"), QStringLiteral("Зарплата")}
                                    << money(QStringLiteral("Сумма банка: 1_000,00; сумма расходов: 300,00"));
}

void JournalWindowsTest::amountBoundsKeepAnOperationOfThatAmount()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, names);
    QFETCH(QString, sums);
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* journal = frame.showJournalWindow();
    auto* grid = control<QTableView>(journal, "JournalGrid");
    // Typing the amount in the Russian form and reading it back must give the same value as the
    // stored number. With 99,99 in both fields the smallest deviation would empty the list.
    typeIn(journal, "JournalAmountFrom", from);
    typeIn(journal, "JournalAmountTo", to);
    QStringList shown;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        shown << cell(grid, r, 5);
    QCOMPARE(shown, names);
    QTRY_COMPARE(control<QLabel>(journal, "JournalSums")->text(), sums);
}

// Long names, a long note and amounts with grouped digits are laid out at the opening size and
// then in a window made too narrow for them.
void JournalWindowsTest::columnsShowTheirWholeTexts()
{
    TestData data;
    fillBooks(data);
    data.addAccount(7, QStringLiteral("Коммунальные платежи и связь"));
    data.addExpense(QDate(2006, 3, 9), 7, 85000.0, QStringLiteral("Квартплата"),
                    QStringLiteral("за декабрь и январь, по двум квитанциям"));
    // With this row the bank comes to 1000 + 70412.37 = 71412.37 and the expenses to 419.99 +
    // 85000 = 85419.99, both long enough to need the digit separator. Dated a day later, it takes
    // row 0 and puts the Квартплата expense in row 1.
    data.addBank(QDate(2006, 3, 10), 70412.37, QStringLiteral("Премия"));
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* journal = frame.showJournalWindow();
    auto* grid = control<QTableView>(journal, "JournalGrid");
    QCOMPARE(cell(grid, 1, 3), QStringLiteral("7 - Коммунальные платежи и связь"));
    QCOMPARE(cell(grid, 1, 2), money(QStringLiteral("85_000,00")));
    QCOMPARE(cutCell(grid), QString());
    // Wider than the window (held to the file's width: the server's books show one column more,
    // and the frame gives the window the room): the grid scrolls, no column gives up its room.
    journal->parentWidget()->resize(949, journal->parentWidget()->height());
    // Must hold first: if the columns still fitted, the checks after it would say nothing about a
    // grid that has to scroll.
    QTRY_VERIFY(grid->horizontalHeader()->length() > grid->viewport()->width());
    QCOMPARE(cutCell(grid), QString());
    QTRY_VERIFY(grid->horizontalScrollBar()->isVisible());
    // The totals in the grid's form.
    QTRY_COMPARE(control<QLabel>(journal, "JournalSums")->text(),
                 money(QStringLiteral("Сумма банка: 71_412,37; сумма расходов: 85_419,99")));
}

// Bank rows and expenses are numbered separately, so a number cannot tell which of two operations
// of a day came first. The test mixes both tables on one date and expects the order in which they
// were entered.
void JournalWindowsTest::aDayShowsItsOperationsInTheOrderOfEntry()
{
    TestData data;
    fillBooks(data);  // written without the program: no place of entry, older than what it enters
    // Shares the date of the entries below but is written directly to the table, so it has to sort
    // as older than all of them.
    data.addBank(QDate(2006, 3, 15), 10.0, QStringLiteral("Старая"));
    ui::ScriptedDialogService dialogs;
    const QDate day(2006, 3, 15);
    data::runAction([&] {
        data::Opening db;
        books::enterExpense(db, {day, 1, 5_rub, QStringLiteral("Первая"), {}, 1});  // expense N 4
        books::enterBankOperation(db, day, books::BankDirection::Deposit, 50_rub, QStringLiteral("Вторая"));  // bank N 3
        books::enterExpense(db, {day, 2, 7_rub, QStringLiteral("Третья"), {}, 1});  // expense N 5
        books::enterBankOperation(db, day, books::BankDirection::Withdrawal, 85_rub, QStringLiteral("Четвертая"));  // bank N 4
        // Entered last but dated a day earlier: the date counts before the order of entry, so it
        // stands below the whole of the 15th. It takes bank number 5, after 3 and 4 above.
        books::enterBankOperation(db, QDate(2006, 3, 14), books::BankDirection::Deposit, 1_rub, QStringLiteral("Вчера"));
        db.commit();
    });
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* journal = frame.showJournalWindow();
    auto* grid = control<QTableView>(journal, "JournalGrid");
    // Joins name and number, as in "Четвертая 4", so that a row replaced by another of the same
    // name but with a new number is noticed.
    const auto names = [&](int count) {
        QStringList shown;
        for (int r = 0; r < count; ++r)
            shown << cell(grid, r, 5) + QLatin1Char(' ') + cell(grid, r, 7);
        return shown;
    };
    // The newest entry first, whichever table holds it; the day's unplaced row last; then the day before.
    const QStringList newestFirst{QStringLiteral("Четвертая 4"), QStringLiteral("Третья 5"), QStringLiteral("Вторая 3"),
                                  QStringLiteral("Первая 4"), QStringLiteral("Старая 2"), QStringLiteral("Вчера 5")};
    QCOMPARE(names(6), newestFirst);
    // A click on the date's header: the oldest first, the day in the order of entry.
    grid->sortByColumn(0, Qt::AscendingOrder);
    // Oldest first, the four rows of fillBooks open the list, so the six of interest are the last
    // ones: of ten rows, rows 4 to 9.
    QStringList oldestFirst;
    for (int r = grid->model()->rowCount() - 6; r < grid->model()->rowCount(); ++r)
        oldestFirst << cell(grid, r, 5) + QLatin1Char(' ') + cell(grid, r, 7);
    QCOMPARE(oldestFirst, (QStringList{QStringLiteral("Вчера 5"), QStringLiteral("Старая 2"), QStringLiteral("Первая 4"),
                                       QStringLiteral("Вторая 3"), QStringLiteral("Третья 5"), QStringLiteral("Четвертая 4")}));
    grid->sortByColumn(0, Qt::DescendingOrder);

    // A withdrawal made an expense keeps its place; its undo too.
    std::optional<data::Result<qint64, books::EditRefusal>> converted;
    // Bank operation 4 is passed to the conversion. The result is kept in an optional outside the
    // lambda because it is first assigned in there and read after the action has ended.
    data::runAction([&] {
        data::Opening db;
        converted = books::convertToExpense(db, 4, {day, 1, 85_rub, QStringLiteral("Четвертая"), {}, 1});
        db.commit();
    });
    // Expenses 4 and 5 were entered above, so the converted one gets the next number of the
    // expenses, 6, and does not carry over its bank number 4.
    QCOMPARE(converted->value(), 6);
    // The conversion was made past the window, so the journal is told to read again before its
    // rows are compared. The frame hands out a plain QWidget, hence the cast to reach refresh().
    static_cast<journal::JournalWindow*>(journal)->refresh();
    QCOMPARE(names(4), (QStringList{QStringLiteral("Четвертая 6"), QStringLiteral("Третья 5"), QStringLiteral("Вторая 3"),
                                    QStringLiteral("Первая 4")}));
    // Undo has to remove expense 6 and return bank operation 4 to its old place in the day, so the
    // whole first list must match again.
    action(frame, "UndoAction")->trigger();
    QCOMPARE(names(6), newestFirst);
    QVERIFY(dialogs.unexpected().isEmpty());
}

// Changes an amount through the editor and checks that only the difference between the old and the
// new one reaches the remainder and the purse.
void JournalWindowsTest::editMovesTheRemainderByTheDifference()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* operations = frame.showOperationsWindow();
    QWidget* journal = frame.showJournalWindow();
    auto* grid = control<QTableView>(journal, "JournalGrid");
    // Newest first, the rows are Лампа, Молоко, Хлеб, Зарплата, so row 2 is Хлеб. The current
    // index chooses the row the editor opens on.
    grid->setCurrentIndex(grid->model()->index(2, 0));  // Хлеб, 99,99
    clickIn(journal, "JournalEdit");
    auto* editor = journal->findChild<QDialog*>(QStringLiteral("JournalEditor"));
    QVERIFY(editor);
    QCOMPARE(control<QLineEdit>(editor, "EditAmount")->text(), QStringLiteral("99,99"));
    // A text that is no amount brings the message and leaves the editor open, so the next lines go
    // on typing into the same dialog.
    typeIn(editor, "EditAmount", QStringLiteral("сто"));
    clickIn(editor, "EditSave");
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Необходимо указать номер счета, сумму расхода и выбрать кошелек!")});
    typeIn(editor, "EditAmount", QStringLiteral("150"));
    typeIn(editor, "EditName", QStringLiteral("Хлеб и сыр"));
    clickIn(editor, "EditSave");
    // Waits until the dialog object itself is gone, which shows that the save was accepted, and
    // also keeps a later search by this name from finding the old editor.
    QTRY_VERIFY(!journal->findChild<QDialog*>(QStringLiteral("JournalEditor")));

    QCOMPARE(data.rows("SELECT F3, F4 FROM Bills WHERE F0 = 1"), (QList<QVariantList>{{150.0, QStringLiteral("Хлеб и сыр")}}));
    // The change is 150 - 99.99 = 50.01, so the remainder becomes 530 and the purse 30. QCOMPARE
    // compares doubles with a tolerance, so writing the sums this way is no rounding trap.
    QCOMPARE(data.remainder(), 580.01 - 50.01);
    QCOMPARE(data.scalar("SELECT F1 FROM Purse WHERE F0 = 1").toDouble(), 80.01 - 50.01);
    QCOMPARE(control<QLineEdit>(operations, "T10")->text(), QStringLiteral("30"));
    QCOMPARE(cell(grid, 2, 2), QStringLiteral("150,00"));
    QCOMPARE(action(frame, "UndoAction")->text().remove(u'&'), QStringLiteral("Отменить: Изменение расхода N 1 — Хлеб и сыр"));
    action(frame, "UndoAction")->trigger();
    QCOMPARE(data.remainder(), 580.01);
    QCOMPARE(cell(grid, 2, 2), QStringLiteral("99,99"));
}

// Turns a bank withdrawal into an expense and back through the editor, with undo and redo between.
// Spending already counted once must not be counted again in the remainder.
void JournalWindowsTest::aWithdrawalBecomesAnExpenseAndBack()
{
    TestData data;
    fillBooks(data);
    // A card payment the statement import made a withdrawal (no account was known for it).
    data.addBank(QDate(2006, 3, 5), -85.0, QStringLiteral("Пятёрочка"));
    // Adding the bank row does not move the stored remainder, so it is lowered here by hand to
    // 495.01. Without this the books would not add up before the test begins.
    data.setRemainder(580.01 - 85.0);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* operations = frame.showOperationsWindow();
    QWidget* journal = frame.showJournalWindow();
    auto* grid = control<QTableView>(journal, "JournalGrid");
    // The rowid is read along with each row, so undo and redo must bring back the same rows in the
    // same places, not merely equal values.
    const auto rowsOf = [&] {
        QList<QVariantList> all;
        for (const char* table : {"Bank", "Bills", "Purse", "Tech"})
            all += data.rows(qPrintable(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(QLatin1String(table))));
        return all;
    };
    const QList<QVariantList> before = rowsOf();
    QCOMPARE(cell(grid, 0, 5), QStringLiteral("Пятёрочка"));
    grid->setCurrentIndex(grid->model()->index(0, 0));
    clickIn(journal, "JournalEdit");
    auto* editor = journal->findChild<QDialog*>(QStringLiteral("JournalEditor"));
    QVERIFY(editor);
    // A bank operation has no account, so the list stays disabled until the kind is changed to an
    // expense.
    QVERIFY(!control<QComboBox>(editor, "EditAccount")->isEnabled());
    chooseIn(editor, "EditKind", QStringLiteral("Расход"));
    // The same money as an expense's amount; an account and a purse are asked for.
    QCOMPARE(control<QLineEdit>(editor, "EditAmount")->text(), QStringLiteral("85"));
    // The amount has changed from -85 to 85: the bank table stores money out as negative, the
    // expense table as positive.
    QVERIFY(control<QComboBox>(editor, "EditAccount")->isEnabled());
    clickIn(editor, "EditSave");
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Необходимо указать номер счета, сумму расхода и выбрать кошелек!")});
    chooseIn(editor, "EditAccount", QStringLiteral("1"));
    chooseIn(editor, "EditPurse", QStringLiteral("1"));
    clickIn(editor, "EditSave");
    QTRY_VERIFY(!journal->findChild<QDialog*>(QStringLiteral("JournalEditor")));

    QCOMPARE(data.count("Bank"), 1);
    QCOMPARE(data.rows("SELECT F1, F2, F3, F4, F6 FROM Bills WHERE F0 = 4"),
             (QList<QVariantList>{{QStringLiteral("2006-03-05"), 1, 85.0, QStringLiteral("Пятёрочка"), 1}}));
    // The remainder keeps its value; the purse pays the expense, as for every expense of it.
    QCOMPARE(data.remainder(), 495.01);
    // The remainder fell by 85 when the withdrawal was written, so it stays at 495.01 and only the
    // purse moves: 80.01 - 85 = -4.99. A purse may go below zero.
    QCOMPARE(data.scalar("SELECT F1 FROM Purse WHERE F0 = 1").toDouble(), 80.01 - 85.0);
    QCOMPARE(control<QLineEdit>(operations, "T10")->text(), QStringLiteral("-4,99"));
    // The bank's share is the remainder less the purses: 495.01 + 4.99 = 500. The money has moved
    // from the purse's share to the bank's while the total stayed.
    QCOMPARE(control<QLineEdit>(operations, "T11")->text(), QStringLiteral("500"));
    QCOMPARE(cell(grid, 0, 1), QStringLiteral("Расход"));
    QCOMPARE(cell(grid, 0, 3), QStringLiteral("1 - Еда"));
    QCOMPARE(action(frame, "UndoAction")->text().remove(u'&'), QStringLiteral("Отменить: Снятие N 2 стало расходом — Пятёрочка"));
    // Taken before the undo, as the state that redo must reproduce row for row.
    const QList<QVariantList> after = rowsOf();

    action(frame, "UndoAction")->trigger();
    QCOMPARE(rowsOf(), before);
    QCOMPARE(cell(grid, 0, 1), QStringLiteral("Банк"));
    // With the withdrawal back, the purse is at 80.01 again and the bank's share is 495.01 - 80.01
    // = 415.
    QCOMPARE(control<QLineEdit>(operations, "T11")->text(), QStringLiteral("415"));
    action(frame, "RedoAction")->trigger();
    QCOMPARE(rowsOf(), after);

    // And back: the expense becomes a withdrawal, its note kept in the comment.
    data.exec("UPDATE Bills SET F5 = 'карта' WHERE F0 = 4");
    // The note was written directly to the table, so the journal must read the row again before
    // the editor can show it.
    static_cast<journal::JournalWindow*>(journal)->refresh();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    clickIn(journal, "JournalEdit");
    editor = journal->findChild<QDialog*>(QStringLiteral("JournalEditor"));
    QVERIFY(editor);
    chooseIn(editor, "EditKind", QStringLiteral("Банк"));
    // The sign turns back with the kind, and the name and the note are joined with a dash, since
    // the bank row has one comment field for both.
    QCOMPARE(control<QLineEdit>(editor, "EditAmount")->text(), QStringLiteral("-85"));
    QCOMPARE(control<QLineEdit>(editor, "EditName")->text(), QStringLiteral("Пятёрочка — карта"));
    QVERIFY(!control<QComboBox>(editor, "EditPurse")->isEnabled());
    clickIn(editor, "EditSave");
    QTRY_VERIFY(!journal->findChild<QDialog*>(QStringLiteral("JournalEditor")));
    QCOMPARE(data.count("Bills"), 3);
    // The operation returns as number 3. It was bank operation 2 before the conversion, and that
    // number is not given out again.
    QCOMPARE(data.rows("SELECT F1, F2, F3 FROM Bank WHERE F0 = 3"),
             (QList<QVariantList>{{QStringLiteral("2006-03-05"), -85.0, QStringLiteral("Пятёрочка — карта")}}));
    QCOMPARE(data.remainder(), 495.01);
    // The purse gets its 85 back, while the remainder above is still 495.01: neither direction of
    // the conversion changes the total.
    QCOMPARE(data.scalar("SELECT F1 FROM Purse WHERE F0 = 1").toDouble(), 80.01);
    QCOMPARE(action(frame, "UndoAction")->text().remove(u'&'), QStringLiteral("Отменить: Расход N 4 стал снятием — Пятёрочка — карта"));
    // A deposit stays a deposit: only money out changes kind.
    grid->setCurrentIndex(grid->model()->index(4, 0));
    QCOMPARE(cell(grid, 4, 5), QStringLiteral("Зарплата"));
    clickIn(journal, "JournalEdit");
    editor = journal->findChild<QDialog*>(QStringLiteral("JournalEditor"));
    QVERIFY(editor);
    QVERIFY(!control<QComboBox>(editor, "EditKind")->isEnabled());
    clickIn(editor, "EditCancel");
    QVERIFY(dialogs.unexpected().isEmpty());
}

// Each list entry shows a text and carries its code as data. The test strips the codes from the
// texts and expects the filter and the editor to work as before.
void JournalWindowsTest::filterAndEditTakeTheCodesOfTheChosenEntries()
{
    TestData data;
    fillBooks(data);
    // Code 10 stands at position 3 of its list and purse 12 at position 2 of its own, so code that
    // took the position for the code would pick the wrong entry.
    data.addAccount(10, QStringLiteral("Связь"));
    data.addPurse(12, QStringLiteral("Карта"), 200.0);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* journal = frame.showJournalWindow();
    auto* grid = control<QTableView>(journal, "JournalGrid");
    // The lists show the code-name texts and keep each code as the entry's data.
    QCOMPARE(entries(journal, "JournalAccount"), (QStringList{"=", "1 - Еда=1", "2 - Дом=2", "10 - Связь=10"}));
    // Each entry is written as text, equals sign, data. The filter lists begin with a blank entry
    // without data, which means no filter; the editor's list of accounts further down has none, as
    // an expense needs an account.
    QCOMPARE(entries(journal, "JournalPurse"), (QStringList{"=", "1 - Наличные=1", "12 - Карта=12"}));

    // Only the data counts: with texts that name no code the filter still keeps account 2, then
    // purse 1.
    showNamesOnly(journal, "JournalAccount");
    showNamesOnly(journal, "JournalPurse");
    chooseIn(journal, "JournalAccount", QStringLiteral("Дом"));
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(cell(grid, 0, 5), QStringLiteral("Лампа"));
    chooseIn(journal, "JournalAccount", QString());
    chooseIn(journal, "JournalPurse", QStringLiteral("Наличные"));
    // The three expenses are paid from purse 1; the bank row belongs to no purse and is left out.
    QCOMPARE(grid->model()->rowCount(), 3);
    chooseIn(journal, "JournalPurse", QStringLiteral("Карта"));
    QCOMPARE(grid->model()->rowCount(), 0);
    chooseIn(journal, "JournalPurse", QString());
    QCOMPARE(grid->model()->rowCount(), 4);

    // The editor chooses the row's own entries by their codes and stores the codes chosen.
    grid->setCurrentIndex(grid->model()->index(2, 0));  // Хлеб: account 1, purse 1
    clickIn(journal, "JournalEdit");
    auto* editor = journal->findChild<QDialog*>(QStringLiteral("JournalEditor"));
    QVERIFY(editor);
    // Read while the texts are still whole, since showNamesOnly below strips the codes from them.
    QCOMPARE(entries(editor, "EditAccount"), (QStringList{"1 - Еда=1", "2 - Дом=2", "10 - Связь=10"}));
    QCOMPARE(control<QComboBox>(editor, "EditAccount")->currentText(), QStringLiteral("1 - Еда"));
    QCOMPARE(control<QComboBox>(editor, "EditPurse")->currentText(), QStringLiteral("1 - Наличные"));
    showNamesOnly(editor, "EditAccount");
    showNamesOnly(editor, "EditPurse");
    chooseIn(editor, "EditAccount", QStringLiteral("Связь"));
    chooseIn(editor, "EditPurse", QStringLiteral("Карта"));
    clickIn(editor, "EditSave");
    QTRY_VERIFY(!journal->findChild<QDialog*>(QStringLiteral("JournalEditor")));
    QCOMPARE(dialogs.texts(), QStringList());
    // The row keeps its number 1 and its amount, and now holds account 10 and purse 12, codes
    // which by this time appeared in no visible text.
    QCOMPARE(data.rows("SELECT F2, F3, F6 FROM Bills WHERE F0 = 1"), (QList<QVariantList>{{10, 99.99, 12}}));
    // The old purse gets the whole amount back, 80.01 + 99.99 = 180, and the new one pays it, 200
    // - 99.99 = 100.01.
    QCOMPARE(data.scalar("SELECT F1 FROM Purse WHERE F0 = 1").toDouble(), 80.01 + 99.99);
    QCOMPARE(data.scalar("SELECT F1 FROM Purse WHERE F0 = 12").toDouble(), 200.0 - 99.99);
    QCOMPARE(cell(grid, 2, 3), QStringLiteral("10 - Связь"));
    QCOMPARE(cell(grid, 2, 4), QStringLiteral("12 - Карта"));
    QVERIFY(dialogs.unexpected().isEmpty());
}

// Refreshing fills the filter lists anew. The choice has to be found again by its code, because
// both the text and the position of an entry may have changed meanwhile.
void JournalWindowsTest::aChosenFilterKeepsItsCodeWhenTheListsAreReadAgain()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    auto* journal = static_cast<journal::JournalWindow*>(frame.showJournalWindow());
    auto* grid = control<QTableView>(journal, "JournalGrid");
    auto* accounts = control<QComboBox>(journal, "JournalAccount");
    chooseIn(journal, "JournalAccount", QStringLiteral("1"));
    QCOMPARE(grid->model()->rowCount(), 2);

    // Renamed in the register, with an account before it: the choice is still account 1.
    data.exec("UPDATE Bills_Dict SET F1 = 'Продукты' WHERE F0 = 1");
    // This account takes the place right after the blank entry and moves account 1 down by one. A
    // choice kept by position would now point to account 0, and one kept by text would find
    // nothing.
    data.addAccount(0, QStringLiteral("Прочее"));
    journal->refresh();
    QCOMPARE(accounts->currentText(), QStringLiteral("1 - Продукты"));
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(cell(grid, 0, 3), QStringLiteral("1 - Продукты"));

    // An account gone from the register is no choice any more: every row again.
    chooseIn(journal, "JournalAccount", QStringLiteral("2"));
    QCOMPARE(grid->model()->rowCount(), 1);
    data.exec("DELETE FROM Bills_Dict WHERE F0 = 2");
    journal->refresh();
    // Position 0 is the blank entry. The filter goes back to it when the chosen code is gone, so
    // the list is not left empty under a choice that can no longer be seen.
    QCOMPARE(accounts->currentIndex(), 0);
    // Лампа is shown although its account has left the register: the operations themselves are not
    // deleted with it.
    QCOMPARE(grid->model()->rowCount(), 4);
    QVERIFY(dialogs.unexpected().isEmpty());
}

// Deletes an expense and a bank operation together and takes them back with a single undo.
void JournalWindowsTest::severalRowsDeletedAsOneAction()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* journal = frame.showJournalWindow();
    auto* grid = control<QTableView>(journal, "JournalGrid");
    grid->selectRow(0);  // Лампа 300
    // Adds a row to the selection: without the Clear flag the first row stays selected, which
    // gives two rows that are not neighbours.
    grid->selectionModel()->select(grid->model()->index(3, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);  // Зарплата 1000
    dialogs.answerQuestion(true);
    QTest::keyClick(grid, Qt::Key_Delete);
    // The question adds up both kinds, 300 + 1000 = 1300, and gives the number of rows in
    // brackets.
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Удалить выбранные операции (2) на сумму 1300?")});
    // The default button is No, so an Enter pressed out of habit does not delete anything.
    QCOMPARE(dialogs.shown().first().defaultButton, ui::DialogButton::No);

    QCOMPARE(data.count("Bank"), 0);
    QCOMPARE(data.count("Bills"), 2);
    // The deposit leaves the remainder and the expense returns to it: 580.01 - 1000 + 300 =
    // -119.99. The purse gets only the expense back, 80.01 + 300 = 380.01.
    QCOMPARE(data.remainder(), 580.01 - 1000.0 + 300.0);
    QCOMPARE(data.scalar("SELECT F1 FROM Purse WHERE F0 = 1").toDouble(), 380.01);
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(action(frame, "UndoAction")->text().remove(u'&'), QStringLiteral("Отменить: Удаление операций: 2"));
    action(frame, "UndoAction")->trigger();
    QCOMPARE(data.count("Bank"), 1);
    QCOMPARE(data.count("Bills"), 3);
    QCOMPARE(data.remainder(), 580.01);
    QCOMPARE(grid->model()->rowCount(), 4);
}

// Deletes an expense, removes its purse behind the program's back, restores the expense from the
// bin, then undoes that and empties the bin.
void JournalWindowsTest::restoreFromTheBin()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* operations = frame.showOperationsWindow();
    QWidget* journal = frame.showJournalWindow();
    auto* grid = control<QTableView>(journal, "JournalGrid");
    grid->selectRow(1);  // Молоко 20
    dialogs.answerQuestion(true);
    clickIn(journal, "JournalDelete");
    QCOMPARE(data.count("Bills"), 2);
    // Its purse is deleted since: the expense comes back paid from no purse.
    data.exec("DELETE FROM Purse WHERE F0 = 1");
    data.exec("DELETE FROM Purse_Dict WHERE F0 = 1");
    // Drops the question about the deletion from the record, so that the comparison of texts below
    // sees the message of the restoring alone.
    dialogs.clear();

    action(frame, "BinAction")->trigger();
    QWidget* bin = frame.binWindow();
    QVERIFY(bin);
    QCOMPARE(bin->windowTitle(), QStringLiteral("Сальдиро (корзина)"));
    auto* binGrid = control<QTableView>(bin, "BinGrid");
    QCOMPARE(binGrid->model()->rowCount(), 1);
    QCOMPARE(cell(binGrid, 0, 4), QStringLiteral("Молоко"));
    // Only the date is compared, as the time of day after it varies. The 15th of March 2006 is the
    // test's own today, not the date of the machine.
    QVERIFY(cell(binGrid, 0, 0).startsWith(QStringLiteral("15.03.2006 ")));
    binGrid->selectRow(0);
    clickIn(bin, "BinRestore");
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Восстановлено операций: 1\r\nКошелька уже нет: расходы "
                                                         "восстановлены без кошелька (1)")});
    // The expense comes back under its old number 2 with an empty purse field, so it does not
    // point to a purse that no longer exists.
    QCOMPARE(data.rows("SELECT F0, F3, F6 FROM Bills WHERE F0 = 2"), (QList<QVariantList>{{2, 20.0, QVariant()}}));
    // The deletion had raised the remainder to 600.01 and the restoring takes the 20 off again,
    // even though there is no purse left to charge.
    QCOMPARE(data.remainder(), 580.01);
    QCOMPARE(binGrid->model()->rowCount(), 0);
    QCOMPARE(grid->model()->rowCount(), 4);  // the journal follows
    QCOMPARE(action(frame, "UndoAction")->text().remove(u'&'), QStringLiteral("Отменить: Восстановление из корзины: 1"));
    Q_UNUSED(operations);

    // Emptied after its question.
    action(frame, "UndoAction")->trigger();
    // Undoing the restoring puts the operation back into the bin, which gives the emptying below
    // something to remove.
    QCOMPARE(binGrid->model()->rowCount(), 1);
    dialogs.answerQuestion(true);
    clickIn(bin, "BinEmpty");
    QCOMPARE(binGrid->model()->rowCount(), 0);
}

void JournalWindowsTest::binOpensWideEnoughForItsColumns()
{
    // The test's today is set to the 10th of December 2026, which is the day the bin must show as
    // the time of deletion.
    TestData data(QDate(2026, 12, 10));
    fillBooks(data);
    data.addExpense(QDate(2026, 12, 9), 2, 85000.0, QStringLiteral("Холодильник"), QStringLiteral("в кухню, с доставкой и подъемом"));
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* journal = frame.showJournalWindow();
    auto* grid = control<QTableView>(journal, "JournalGrid");
    grid->selectRow(0);
    dialogs.answerQuestion(true);
    clickIn(journal, "JournalDelete");
    QCOMPARE(data.count("Bills"), 3);

    action(frame, "BinAction")->trigger();
    QWidget* bin = frame.binWindow();
    auto* binGrid = control<QTableView>(bin, "BinGrid");
    QCOMPARE(binGrid->model()->rowCount(), 1);
    // The time of the deletion as dates are shown, to the minute.
    QVERIFY2(QRegularExpression(QStringLiteral("^10\\.12\\.2026 \\d\\d:\\d\\d$")).match(cell(binGrid, 0, 0)).hasMatch(),
             qPrintable(cell(binGrid, 0, 0)));
    // In the bin the amount is in column 3, not 2 as in the journal. The long amount and note of
    // this expense are there to make the columns wide.
    QCOMPARE(cell(binGrid, 0, 3), money(QStringLiteral("85_000,00")));
    QCOMPARE(cutCell(binGrid), QString());
    // Every column in sight: the grid shows all of them without scrolling.
    QTRY_VERIFY2(binGrid->horizontalHeader()->length() <= binGrid->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(binGrid->horizontalHeader()->length()).arg(binGrid->viewport()->width())));
    QTRY_VERIFY(!binGrid->horizontalScrollBar()->isVisible());
}

// Texts as long as these cannot be shown whole, so here the name and the note give way: the window
// keeps inside the frame, and the tooltips hold what the cells cannot.
void JournalWindowsTest::aLongNoteInTheBinKeepsItWithinTheFrame()
{
    TestData data;
    fillBooks(data);
    // The phrase has 45 characters, so six of them make 270 and left() cuts the note to exactly
    // 255.
    const QString note = QStringLiteral("Примечание длиной во всю колонку базы данных ").repeated(6).left(255);
    // Nine times 27 characters give 243, below the limit, so left() returns this one uncut.
    const QString name = QStringLiteral("Наименование тоже длинное, ").repeated(9).left(255);
    data.addExpense(QDate(2006, 3, 9), 2, 85000.0, name, note);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* journal = frame.showJournalWindow();
    auto* grid = control<QTableView>(journal, "JournalGrid");
    grid->selectRow(0);
    dialogs.answerQuestion(true);
    clickIn(journal, "JournalDelete");
    frame.showBinWindow();
    QWidget* bin = frame.binWindow();
    auto* binGrid = control<QTableView>(bin, "BinGrid");
    QCOMPARE(binGrid->model()->rowCount(), 1);
    // The whole texts are in the tooltips; the window stays inside the frame's client area.
    QCOMPARE(binGrid->model()->index(0, 5).data(Qt::ToolTipRole).toString(), note);
    QCOMPARE(binGrid->model()->index(0, 4).data(Qt::ToolTipRole).toString(), name);
    // The window's parent is its frame inside the main window. Its geometry is measured in the
    // area that holds it, so its right edge can be compared directly with that area's width.
    QWidget* sub = bin->parentWidget();
    QVERIFY2(sub->geometry().right() < sub->parentWidget()->width(),
             qPrintable(QStringLiteral("%1 beyond %2").arg(sub->geometry().right()).arg(sub->parentWidget()->width())));
    QTRY_VERIFY(binGrid->horizontalHeader()->length() <= binGrid->viewport()->width());
    // The other columns whole.
    const QFontMetrics metrics = binGrid->fontMetrics();
    // Columns 4 and 5, the name and the note, are left out: they are the ones allowed to be
    // shortened.
    for (int c : {0, 1, 2, 3, 6})
        QVERIFY(metrics.horizontalAdvance(cell(binGrid, 0, c)) <= binGrid->columnWidth(c));
}

// The test class with its Q_OBJECT is defined in this source file and not in a header, so the
// output of moc has to be included after it; without that line the class would not link.
SALDIRO_TEST_MAIN(JournalWindowsTest)
#include "tst_journal_windows.moc"
