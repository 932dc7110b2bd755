// The analytics window driven through its controls: lists, totals, the yearly table by
// account, the details of a month, "Пересчитать" and the report buttons.

#include "support/TestData.h"
#include "support/TestMain.h"

#include "analytics/AnalyticsWindow.h"
#include "analytics/MemoryTable.h"
#include "books/Period.h"
#include "support/ScriptedDialogService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>

#include <memory>

using namespace saldiro;
using analytics::AnalyticsWindow;
using analytics::MemoryTable;
using saldiro::testing::TestData;

// Drives the analytics window through its controls, found by object name, and checks the texts,
// tables and dialogs that result. A test's rows go into TestData, a ScriptedDialogService records
// the messages, and the window is created after both, so it is destroyed before them. Rows written
// before openWindow() are there for the first fill; rows written later show up after a refresh
// through B1. click() and pick() work the controls, while items(), text(), shown(), amount() and
// hasAmount() read the outcome back. reportPeriodText checks the choice of period alone, without a
// window.
class AnalyticsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void reportPeriodText_data();
    void reportPeriodText();
    void clearedDatabaseShowsEmptyLists();
    void yearListHasOneItemPerYearOfBankOperations_data();
    void yearListHasOneItemPerYearOfBankOperations();
    void totalsFollowTheAnalysisPeriod_data();
    void totalsFollowTheAnalysisPeriod();
    void yearlyTableHasAccountRowsInCodeOrderAndTotalsLast();
    void receiptsDetailsAreNewestFirst();
    void expenseDetailsLeaveOutDeletedPurses();
    void expensesWithoutAccountShowTheMessageOnce();
    void optionButtonsSwitchTheReportButton();
    void recomputeAsksForChartsWhenTicked();
    void reportButtonsRefreshFirst();
    void focusOrderAndFixedSize();
    void gridsAnswerACurrentCellChangeWithOneEnter();
    void listsTravelAsCodes();
};

namespace {

// The window is shown because the mouse clicks and the focus checks need a visible one. The caller
// owns it; a test that lets the window delete itself on close has to release the pointer first.
std::unique_ptr<AnalyticsWindow> openWindow()
{
    auto window = std::make_unique<AnalyticsWindow>();
    window->show();
    return window;
}

QStringList items(const QComboBox* list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->itemText(i);
    return result;
}

// `box` must name an existing line edit: the lookup is used unchecked.
QString text(const AnalyticsWindow& window, const char* box)
{
    return window.findChild<QLineEdit*>(box)->text();
}

// Looks for QAbstractButton, so push buttons, radio buttons and check boxes all work. A failed
// check returns from this helper only: the test is marked failed, but its slot runs on.
void click(const AnalyticsWindow& window, const char* name)
{
    auto* button = window.findChild<QAbstractButton*>(name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Selects by shown text, because the year list may hold the same text twice; `occurrence` counts
// the equal texts from 0. With the items 2005, 2005, 2006 and occurrence 1, the first match lowers
// the counter to 0 and the second is taken, giving index 1.
void pick(const AnalyticsWindow& window, const char* list, const QString& item, int occurrence = 0)
{
    auto* combo = window.findChild<QComboBox*>(list);
    int index = -1;
    for (int i = 0; i < combo->count(); ++i) {
        // The text is compared first, so the counter goes down on matching items alone.
        if (combo->itemText(i) == item && occurrence-- == 0) {
            index = i;
            break;
        }
    }
    // Checked before the selection is set: index -1 would clear the list and the test would go on
    // with today's period instead of the one it names.
    QVERIFY2(index >= 0, qPrintable(item));
    combo->setCurrentIndex(index);
}

// A table's shown texts, row by row.
QList<QStringList> shown(const MemoryTable* table)
{
    // The texts are copied, so rows taken before a refresh can be compared with rows taken after
    // it, even when the window has built another table by then.
    QList<QStringList> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table->columnCount(); ++c)
            row << table->text(r, c);
        rows << row;
    }
    return rows;
}

// A cell that holds no amount gives -0.0001, which no test expects: a missing amount therefore
// fails a comparison with money(0) instead of passing as zero.
data::Currency amount(const MemoryTable* table, int row, const QString& column)
{
    const auto* value = std::get_if<data::Currency>(&table->cell(row, column));
    return value ? *value : data::Currency::fromTenThousandths(-1);
}

// Expected values go through the same type as the cells, so amounts are compared as Currency and
// not as doubles.
data::Currency money(double value)
{
    return data::Currency::fromDouble(value);
}

// Tells an empty month from one whose amounts add up to zero; the shown text is not consulted.
bool hasAmount(const MemoryTable* table, int row, const QString& column)
{
    return std::holds_alternative<data::Currency>(table->cell(row, column));
}

}  // namespace

// Month and year fall back to today's date separately: with only 2005 picked, the month still
// comes from 15.03.2006 and the period is 03.2005.
void AnalyticsWindowTest::reportPeriodText_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("period");
    QTest::newRow("lists empty on 15.03.2006") << "" << "" << "03.2006";
    QTest::newRow("November 2006") << "11 - Ноябрь" << "2006" << "11.2006";
    QTest::newRow("only the year picked") << "" << "2005" << "03.2005";
}

void AnalyticsWindowTest::reportPeriodText()
{
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, period);
    // Needed although no row is read from it here: it sets the day that empty lists fall back to.
    TestData data;
    QCOMPARE(books::reportPeriodText(books::analysisPeriod(month, year)), period);
}

// With no bank operations and no accounts the year and account lists are empty, while the twelve
// months are there all the same.
void AnalyticsWindowTest::clearedDatabaseShowsEmptyLists()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    auto window = openWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Сальдиро (аналитика)"));
    QCOMPARE(window->findChild<QComboBox*>("Combo2")->count(), 0);
    QCOMPARE(window->findChild<QComboBox*>("R2")->count(), 0);
    const QStringList months = items(window->findChild<QComboBox*>("Combo1"));
    QCOMPARE(months.size(), 12);
    QCOMPARE(months.first(), QStringLiteral("1 - Январь"));
    QCOMPARE(months.last(), QStringLiteral("12 - Декабрь"));
    // Index -1 means that nothing is picked, not even the current month; the window then works
    // with today's period.
    for (const char* list : {"Combo1", "Combo2", "R2"})
        QCOMPARE(window->findChild<QComboBox*>(list)->currentIndex(), -1);
    QCOMPARE(window->monthText(), QString());
    for (const char* box : {"T3", "T4", "T5", "T6"})
        QCOMPARE(text(*window, box), QStringLiteral("0"));

    const MemoryTable* yearly = window->yearlyTable();
    // The account, twelve months, the account again and the total: 1 + 12 + 1 + 1 = 15. The
    // repeated name at column 13 stands beside the total at column 14.
    QCOMPARE(yearly->columnCount(), 15);
    // The totals row is there even when no account has expenses.
    QCOMPARE(yearly->rowCount(), 1);
    QCOMPARE(yearly->text(0, 0), QStringLiteral(" -- ИТОГО -- "));
    QCOMPARE(yearly->text(0, 13), QStringLiteral(" -- ИТОГО -- "));
    QCOMPARE(yearly->text(0, 1), QString());  // a month without amount shows empty
    // Unlike a month, the total of an empty year is a real zero amount, not an empty cell.
    QCOMPARE(amount(yearly, 0, "ИТОГО"), money(0));
    QCOMPARE(window->detailsTable()->rowCount(), 0);
    // The receipts layout has four columns even without rows; the expenses layout has six.
    QCOMPARE(window->detailsTable()->columnCount(), 4);
    QCOMPARE(window->detailsCaption(), QStringLiteral("Приход"));
    QVERIFY(dialogs.shown().isEmpty());
}

void AnalyticsWindowTest::yearListHasOneItemPerYearOfBankOperations_data()
{
    QTest::addColumn<QStringList>("bankDates");  // ISO dates; empty text for none
    QTest::addColumn<QStringList>("years");
    // The two dates of 2006 give one item, and the years come in ascending order whatever the
    // order of the rows. The expense dated 2005 that the test adds gives no item.
    QTest::newRow("expenses of 2005 do not count") << QStringList{"2006-07-01", "2004-02-03", "2006-01-01"}
                                                   << QStringList{"2004", "2006"};
    // An operation without a date still gets an item, shown as 2005, though no operation here is
    // dated in that year.
    QTest::newRow("no date comes first as 2005") << QStringList{"2006-07-01", ""} << QStringList{"2005", "2006"};
    // The item for missing dates is not merged with the real 2005, so the same text stands twice.
    // This is why pick() takes an occurrence.
    QTest::newRow("no date and 2005: twice") << QStringList{"2005-07-01", "", "2007-01-01"}
                                             << QStringList{"2005", "2005", "2007"};
}

void AnalyticsWindowTest::yearListHasOneItemPerYearOfBankOperations()
{
    QFETCH(QStringList, bankDates);
    QFETCH(QStringList, years);
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addAccount(1, "Еда");
    data.addExpense(QDate(2005, 5, 5), 1, 10.0);
    // An empty text becomes a null QVariant, so F1 is stored as NULL and not as an empty string.
    for (const QString& date : bankDates)
        data.exec("INSERT INTO Bank (F1, F2) VALUES (?, 1)", {date.isEmpty() ? QVariant() : QVariant(date)});
    auto window = openWindow();
    QCOMPARE(items(window->findChild<QComboBox*>("Combo2")), years);
}

void AnalyticsWindowTest::totalsFollowTheAnalysisPeriod_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("yearOccurrence");
    QTest::addColumn<QStringList>("totals");  // T3, T4, T5, T6
    // T3 and T4 are the receipts of the month and of the year, T5 and T6 the expenses. March: 2000
    // - 500 = 1500, and with January's 100 the year has 1600; expenses are 30.5 + 5 = 35.5, and
    // with February's 20 the year has 55.5.
    QTest::newRow("lists empty: March 2006") << "" << "" << 0 << QStringList{"1500", "1600", "35,5", "55,5"};
    QTest::newRow("a month of expenses only") << "2 - Февраль" << "2006" << 0 << QStringList{"0", "1600", "20", "55,5"};
    // Occurrence 0 is the item that the undated operation brought in. It still reads the year
    // 2005: the dated 40 is counted in T4 and the undated 7 is not. The month stays March, so T3
    // is 0.
    QTest::newRow("item 2005 of operations without date") << "" << "2005" << 0 << QStringList{"0", "40", "0", "0"};
    // Occurrence 1 is the dated 2005. With February picked, the operation of 1 February counts in
    // both the month and the year.
    QTest::newRow("the real 2005") << "2 - Февраль" << "2005" << 1 << QStringList{"40", "40", "0", "0"};
}

void AnalyticsWindowTest::totalsFollowTheAnalysisPeriod()
{
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(int, yearOccurrence);
    QFETCH(QStringList, totals);
    TestData data;  // today 15.03.2006
    ui::ScriptedDialogService dialogs;
    data.addAccount(1, "Еда");
    data.addPurse(1, "Наличные");
    data.addBank(QDate(2006, 3, 3), 2000, "зарплата");
    data.addBank(QDate(2006, 3, 20), -500);
    data.addBank(QDate(2006, 1, 10), 100);
    data.addBank(QDate(2005, 2, 1), 40);
    // This row adds a second "2005" to the year list, which makes the occurrence in the test data
    // matter.
    data.exec("INSERT INTO Bank (F1, F2) VALUES (NULL, 7)");
    data.addExpense(QDate(2006, 3, 5), 1, 30.5);
    data.addExpense(QDate(2006, 2, 10), 1, 20);
    data.addExpense(QDate(2006, 3, 6), 9, 5);  // an account no longer in the register
    auto window = openWindow();
    // An empty name leaves the list without a selection, which is the fallback to today that some
    // rows test.
    if (!month.isEmpty())
        pick(*window, "Combo1", month);
    if (!year.isEmpty())
        pick(*window, "Combo2", year, yearOccurrence);
    click(*window, "B1");
    QCOMPARE((QStringList{text(*window, "T3"), text(*window, "T4"), text(*window, "T5"), text(*window, "T6")}),
             totals);
    QVERIFY(dialogs.shown().isEmpty());
}

// Accounts are added out of order on purpose. Rows must follow the numeric code, 2, 10, 1500;
// sorted as text, 10 and 1500 would come before 2.
void AnalyticsWindowTest::yearlyTableHasAccountRowsInCodeOrderAndTotalsLast()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addAccount(10, "Транспорт");
    data.addAccount(2, "Еда");
    data.addAccount(1500, "Дача");  // beyond the old working store: kept
    data.addAccount(3, "Пусто");    // no expenses: no row
    data.addExpense(QDate(2006, 1, 5), 10, 100);
    data.addExpense(QDate(2006, 3, 7), 10, 30);
    data.addExpense(QDate(2006, 3, 31), 10, 20);
    data.addExpense(QDate(2006, 2, 1), 2, 10);
    data.addExpense(QDate(2006, 12, 1), 1500, 1);
    data.addExpense(QDate(2006, 3, 6), 9, 5);  // deleted account: only in T6
    data.addExpense(QDate(2007, 1, 5), 10, 100);
    data.addExpense(QDate(2007, 3, 7), 10, 50);
    // One operation in each year, because the year list is made from bank operations: without the
    // second, 2007 could not be picked below.
    data.addBank(QDate(2006, 1, 1), 1);
    data.addBank(QDate(2007, 1, 1), 1);
    auto window = openWindow();

    const MemoryTable* yearly = window->yearlyTable();
    QStringList headers;
    for (int c = 0; c < yearly->columnCount(); ++c)
        headers << yearly->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"Счет", "Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август",
                                   "Сентябрь", "Октябрь", "Ноябрь", "Декабрь", "Счета", "ИТОГО"}));
    QStringList accounts;
    for (int r = 0; r < yearly->rowCount(); ++r)
        accounts << yearly->text(r, 0);
    QCOMPARE(accounts, (QStringList{"2 - Еда", "10 - Транспорт", "1500 - Дача", " -- ИТОГО -- "}));
    // Two expenses of March on account 10: 30 + 20 = 50. With January's 100 its total is 150.
    QCOMPARE(amount(yearly, 1, "Март"), money(50));
    QCOMPARE(amount(yearly, 1, "ИТОГО"), money(150));
    QCOMPARE(amount(yearly, 3, "Январь"), money(100));
    QCOMPARE(amount(yearly, 3, "Февраль"), money(10));
    // January 100, February 10, March 50 and December 1 make 161. The totals row adds up the rows
    // shown, so the deleted account's 5 is missing here and T6 is 5 higher.
    QCOMPARE(amount(yearly, 3, "ИТОГО"), money(161));
    // A month in which no account has an expense stays without an amount in the totals row too.
    QVERIFY(!hasAmount(yearly, 3, "Апрель"));
    QCOMPARE(text(*window, "T6"), QStringLiteral("166"));  // with the deleted account's 5
    auto* grid = window->findChild<QTableView*>("DataGrid1");
    QCOMPARE(grid->model(), yearly);
    // Both columns that carry the account's name get the same width.
    QCOMPARE(grid->columnWidth(0), window->twipsToPixels(2000));
    QCOMPARE(grid->columnWidth(13), window->twipsToPixels(2000));
    QCOMPARE(grid->currentIndex(), yearly->index(0, 0));

    // The month list changes nothing here.
    const QList<QStringList> before = shown(yearly);
    pick(*window, "Combo1", "6 - Июнь");
    click(*window, "B1");
    QCOMPARE(shown(window->yearlyTable()), before);

    // 100 in January and 50 in March on one account: its row and the totals row agree.
    pick(*window, "Combo2", "2007");
    click(*window, "B1");
    // Fetched again after the refresh: the earlier pointer belongs to the table of 2006, which the
    // window may have replaced.
    yearly = window->yearlyTable();
    QCOMPARE(yearly->rowCount(), 2);
    QList<QStringList> rows = shown(yearly);
    QCOMPARE(rows[0][0], QStringLiteral("10 - Транспорт"));
    // Columns 1 to 12 are the months. Columns 0 and 13 are left out because they hold the
    // account's name in one row and the totals caption in the other.
    QCOMPARE(rows[0].mid(1, 12), rows[1].mid(1, 12));
    QCOMPARE(rows[0][14], rows[1][14]);
    QCOMPARE(amount(yearly, 0, "ИТОГО"), money(150));
    QVERIFY(!hasAmount(yearly, 0, "Февраль"));

    // A renamed account shows its new name at the next refresh.
    data.exec("UPDATE Bills_Dict SET F1 = 'Поездки' WHERE F0 = 10");
    click(*window, "B1");
    QCOMPARE(window->yearlyTable()->text(0, 0), QStringLiteral("10 - Поездки"));
    QCOMPARE(window->yearlyTable()->text(0, 13), QStringLiteral("10 - Поездки"));
    QVERIFY(dialogs.shown().isEmpty());
}

void AnalyticsWindowTest::receiptsDetailsAreNewestFirst()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addBank(QDate(2006, 3, 3), 2000, "зарплата");
    data.addBank(QDate(2006, 3, 20), -500);
    data.addBank(QDate(2006, 4, 1), 99);
    auto window = openWindow();
    const MemoryTable* details = window->detailsTable();
    // The operation of April is outside the period, March 2006, so two of the three rows remain.
    QCOMPARE(details->rowCount(), 2);
    QCOMPARE(details->text(0, 0), QStringLiteral("20.03.2006"));
    QCOMPARE(amount(details, 0, "Сумма"), money(-500));
    // An operation stored without a description shows an empty text.
    QCOMPARE(details->text(0, 2), QString());
    // Operations are numbered in the order they were added: 20 March was added second, so it is
    // number 2 although it comes first by date.
    QCOMPARE(details->text(0, 3), QStringLiteral("2"));
    QCOMPARE(details->text(1, 2), QStringLiteral("зарплата"));
    // The operation number is held as a Currency like the sum, yet its text has no decimals, as
    // the "2" in the row above shows.
    QCOMPARE(amount(details, 1, "N_операции"), money(1));
    auto* grid = window->findChild<QTableView*>("DataGrid2");
    QCOMPARE(grid->model(), details);
    QCOMPARE(grid->columnWidth(2), window->twipsToPixels(3500));
    QCOMPARE(grid->columnWidth(3), window->twipsToPixels(1200));
    QCOMPARE(grid->currentIndex(), details->index(0, 0));
    QCOMPARE(window->detailsCaption(), QStringLiteral("Приход"));
}

// Of the four expenses, number 2 drops out because its purse is not in the register and number 3
// because it belongs to account 5. Numbers 4 and 1 remain, the newer first.
void AnalyticsWindowTest::expenseDetailsLeaveOutDeletedPurses()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addAccount(4, "Дом");
    data.addAccount(5, "Еда");
    data.addPurse(1, "Наличные");
    data.addExpense(QDate(2006, 3, 10), 4, 15, "Лампа", "в коридор", 1);
    data.addExpense(QDate(2006, 3, 12), 4, 25, "Стол", {}, 2);  // purse 2 was deleted
    data.addExpense(QDate(2006, 3, 11), 5, 7, "Хлеб", {}, 1);
    data.addExpense(QDate(2006, 3, 14), 4, 3, {}, {}, 1);
    auto window = openWindow();
    click(*window, "O2");
    // The expenses need an account: without a pick here B1 would show the message and leave the
    // details as they are.
    pick(*window, "R2", "4 - Дом");
    click(*window, "B1");
    QVERIFY(dialogs.shown().isEmpty());
    const MemoryTable* details = window->detailsTable();
    QCOMPARE(window->detailsCaption(), QStringLiteral("Расход"));
    QCOMPARE(details->columnCount(), 6);
    QCOMPARE(shown(details), (QList<QStringList>{{"14.03.2006", "3,00", "", "Наличные", "4", ""},
                                                 {"10.03.2006", "15,00", "Лампа", "Наличные", "1", "в коридор"}}));
    // The month's total takes in the expenses of both accounts and of the missing purse: 15 + 25 +
    // 7 + 3 = 50, though the details show only 18.
    QCOMPARE(text(*window, "T5"), QStringLiteral("50"));  // the deleted purse's expense counts here
    auto* grid = window->findChild<QTableView*>("DataGrid2");
    const QList<int> widths{grid->columnWidth(2), grid->columnWidth(3), grid->columnWidth(4), grid->columnWidth(5)};
    QCOMPARE(widths, (QList<int>{window->twipsToPixels(3500), window->twipsToPixels(1500),
                                 window->twipsToPixels(1200), window->twipsToPixels(3500)}));

    // An account without expenses in the month: an empty table with its caption.
    pick(*window, "Combo1", "4 - Апрель");
    click(*window, "B1");
    QCOMPARE(window->detailsTable()->rowCount(), 0);
    QCOMPARE(window->detailsCaption(), QStringLiteral("Расход"));
    // An empty table has no cell to make current, so the index must be invalid instead of pointing
    // at row 0.
    QVERIFY(!window->findChild<QTableView*>("DataGrid2")->currentIndex().isValid());
}

void AnalyticsWindowTest::expensesWithoutAccountShowTheMessageOnce()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addAccount(4, "Дом");
    data.addBank(QDate(2006, 3, 3), 2000);
    auto window = openWindow();
    // Kept to show that the refused refresh leaves this very table in place.
    const MemoryTable* before = window->detailsTable();
    // Added after the window has read its data: it tells what B1 recomputes (T3 becomes 2100) from
    // what it leaves alone (the details keep one row).
    data.addBank(QDate(2006, 3, 4), 100);
    click(*window, "O2");
    click(*window, "B1");
    QCOMPARE(dialogs.texts(), QStringList{"Необходимо выбрать счет!"});
    QCOMPARE(dialogs.shown()[0].title, QStringLiteral("Ошибка"));
    QCOMPARE(dialogs.shown()[0].kind, ui::DialogKind::Information);
    QCOMPARE(window->detailsTable(), before);
    QCOMPARE(window->detailsTable()->rowCount(), 1);
    // The caption follows the table that is shown, not the option button: O2 is already chosen
    // here.
    QCOMPARE(window->detailsCaption(), QStringLiteral("Приход"));
    QCOMPARE(text(*window, "T3"), QStringLiteral("2100"));  // the totals were recomputed

    // "Расход" without an account: only the message, nothing is refreshed.
    dialogs.clear();
    const MemoryTable* yearly = window->yearlyTable();
    // Would raise T3 to 2101 if B3 refreshed anything; the check below expects 2100.
    data.addBank(QDate(2006, 3, 5), 1);
    click(*window, "B3");
    QCOMPARE(dialogs.texts(), QStringList{"Необходимо выбрать счет!"});
    QCOMPARE(window->yearlyTable(), yearly);
    QCOMPARE(text(*window, "T3"), QStringLiteral("2100"));
}

// O1 goes with B2 and O2 with B3: just the report button of the chosen kind is enabled. Switching
// alone must not rebuild the details or change their caption.
void AnalyticsWindowTest::optionButtonsSwitchTheReportButton()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addBank(QDate(2006, 3, 3), 2000);
    auto window = openWindow();
    auto* b2 = window->findChild<QPushButton*>("B2");
    auto* b3 = window->findChild<QPushButton*>("B3");
    QVERIFY(window->findChild<QRadioButton*>("O1")->isChecked());
    QVERIFY(!window->findChild<QCheckBox*>("C1")->isChecked());
    QVERIFY(b2->isEnabled());
    QVERIFY(!b3->isEnabled());
    const MemoryTable* details = window->detailsTable();
    click(*window, "O2");
    QVERIFY(!b2->isEnabled());
    QVERIFY(b3->isEnabled());
    click(*window, "O1");
    QVERIFY(b2->isEnabled());
    QVERIFY(!b3->isEnabled());
    QCOMPARE(window->detailsTable(), details);  // nothing recomputed
    QCOMPARE(window->detailsCaption(), QStringLiteral("Приход"));

    // Ownership leaves the unique_ptr because the window is about to delete itself on close;
    // otherwise it would be deleted twice. The QPointer turns null when the window is gone.
    QPointer<AnalyticsWindow> open(window.release());
    open->setAttribute(Qt::WA_DeleteOnClose);
    click(*open, "B4");
    // The deletion waits for the event loop, hence the retrying check.
    QTRY_VERIFY(open.isNull());
}

void AnalyticsWindowTest::recomputeAsksForChartsWhenTicked()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    auto window = openWindow();
    QSignalSpy charts(window.get(), &AnalyticsWindow::chartsRequested);
    click(*window, "B1");
    QCOMPARE(charts.size(), 0);
    click(*window, "C1");
    click(*window, "B1");
    QCOMPARE(charts.size(), 1);
    // Nothing is picked and the year list is empty, so both arguments come from today's period,
    // not from the lists.
    QCOMPARE(charts[0], (QVariantList{"3 - Март", "2006"}));

    // A month without its Mon row gives an empty item (T1 keeps its text).
    data.exec("DELETE FROM Mon WHERE F0 = 11");
    // The list was filled before the row was deleted and still offers November, but the month's
    // text for the signal is looked up anew and comes out empty.
    pick(*window, "Combo1", "11 - Ноябрь");
    click(*window, "O2");  // no account: the message, then the charts still open
    click(*window, "B1");
    QCOMPARE(dialogs.texts(), QStringList{"Необходимо выбрать счет!"});
    QCOMPARE(charts.size(), 2);
    QCOMPARE(charts[1], (QVariantList{"", "2006"}));
}

void AnalyticsWindowTest::reportButtonsRefreshFirst()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addAccount(4, "Дом");
    data.addPurse(1, "Наличные");
    data.addBank(QDate(2006, 11, 3), 300, "ноябрь");
    data.addExpense(QDate(2006, 11, 10), 4, 15, "Лампа", "в коридор", 1);
    auto window = openWindow();
    // Nothing lies in March, so what appears after the clicks below can come only from a refresh
    // for November.
    QCOMPARE(window->detailsTable()->rowCount(), 0);
    pick(*window, "Combo1", "11 - Ноябрь");
    click(*window, "B2");  // no "Пересчитать": the button refreshes first
    QCOMPARE(text(*window, "T3"), QStringLiteral("300"));
    QCOMPARE(window->detailsTable()->text(0, 2), QStringLiteral("ноябрь"));
    auto* receipts = window->findChild<QWidget*>("DataReport1");
    QVERIFY(receipts);
    QCOMPARE(receipts->windowTitle(), QStringLiteral("Статистика поступлений за месяц"));
    // Pressed again: the new preview replaces the earlier one.
    QPointer<QWidget> earlier(receipts);
    click(*window, "B2");
    // The earlier preview may be deleted later through the event loop; once it is gone, one child
    // of that name must be left.
    QTRY_VERIFY(earlier.isNull());
    QCOMPARE(window->findChildren<QWidget*>("DataReport1").size(), 1);

    // O2 has to come first: B3 is disabled until it is chosen, and an account must be picked for
    // the expenses report.
    click(*window, "O2");
    pick(*window, "R2", "4 - Дом");
    click(*window, "B3");
    QCOMPARE(window->detailsCaption(), QStringLiteral("Расход"));
    QCOMPARE(window->detailsTable()->text(0, 2), QStringLiteral("Лампа"));
    QCOMPARE(text(*window, "T5"), QStringLiteral("15"));
    auto* expenses = window->findChild<QWidget*>("DataReport2");
    QVERIFY(expenses);
    QCOMPARE(expenses->windowTitle(), QStringLiteral("Статистика расходов за месяц"));
    QVERIFY(dialogs.shown().isEmpty());
}

void AnalyticsWindowTest::focusOrderAndFixedSize()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    auto window = openWindow();
    // Tab moves the focus only in the active window, so the order below cannot be checked before
    // this.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // The limits come to 1024 by 696 pixels; 60 and 24 are the place at which the main frame puts
    // this window.
    QVERIFY(window->width() <= 1100 - 60 - 16 && window->height() <= 760 - 24 - 40);
    for (const char* box : {"T3", "T4", "T5", "T6"}) {
        auto* edit = window->findChild<QLineEdit*>(box);
        QVERIFY(edit->isReadOnly());
        QVERIFY(edit->focusPolicy() & Qt::TabFocus);  // read from the keyboard
        QCOMPARE(edit->alignment(), Qt::AlignCenter);
    }
    window->findChild<QWidget*>("Combo1")->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    // The chain has 14 stops, so 15 presses go once round and one step further: the repeated
    // Combo1 and Combo2 at the end show that it closes. Of the two option buttons only the checked
    // O1 is a stop.
    for (int i = 0; i < 15; ++i) {
        // Sent to whichever control has the focus now. A grid has to pass Tab on to the next
        // control instead of moving to its next cell, or the chain would stick there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    // B3 is disabled at start, so Tab passes over it.
    QCOMPARE(order, (QStringList{"Combo1", "Combo2", "T3", "T4", "T5", "T6", "DataGrid1", "B1", "O1", "R2", "DataGrid2",
                                 "B2", "B4", "C1", "Combo1", "Combo2"}));
}

void AnalyticsWindowTest::gridsAnswerACurrentCellChangeWithOneEnter()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addBank(QDate(2006, 3, 3), 2000);
    data.addBank(QDate(2006, 3, 4), 1);
    auto window = openWindow();
    // Delivers what opening the window has queued, so that those presses are not counted below.
    QCoreApplication::processEvents();

    // Installed on the window itself, so it counts the presses that arrive there; a press that a
    // child control keeps is not seen.
    struct EnterCounter : QObject {
        int presses = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // The type is tested before the cast, which is valid for key events only. The keypad's
            // Key_Enter is a different key and is not counted.
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
                ++presses;
            // False lets the event go on, so counting does not change what the window does with
            // it.
            return false;
        }
    } counter;
    window->installEventFilter(&counter);
    for (const char* name : {"DataGrid1", "DataGrid2"}) {
        counter.presses = 0;
        auto* grid = window->findChild<QTableView*>(name);
        // Column 1 of row 0 differs from the current cell at column 0, so this is a real change.
        // The first grid has its totals row even without expenses.
        grid->setCurrentIndex(grid->model()->index(0, 1));
        QCOMPARE(counter.presses, 0);  // queued, not sent
        QCoreApplication::processEvents();
        QCOMPARE(counter.presses, 1);
    }
}

void AnalyticsWindowTest::listsTravelAsCodes()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addAccount(4, "Дом");
    data.addAccount(5, "Еда");
    data.addPurse(1, "Наличные");
    data.addBank(QDate(2005, 2, 1), 40);
    data.addBank(QDate(2006, 3, 3), 2000);
    data.addExpense(QDate(2005, 2, 10), 5, 7, "Хлеб", {}, 1);
    data.addExpense(QDate(2005, 2, 11), 4, 15, "Лампа", {}, 1);
    auto window = openWindow();
    // Each list keeps its entries' codes as their data: accounts, months, years.
    auto* accounts = window->findChild<QComboBox*>("R2");
    auto* months = window->findChild<QComboBox*>("Combo1");
    auto* years = window->findChild<QComboBox*>("Combo2");
    QCOMPARE(items(accounts), (QStringList{"4 - Дом", "5 - Еда"}));
    // The data holds the account's code, 5, and not its position in the list, 1.
    QCOMPARE(accounts->itemData(1).toLongLong(), 5);
    QCOMPARE(months->count(), 12);
    for (int i = 0; i < months->count(); ++i)
        QCOMPARE(months->itemData(i).toLongLong(), i + 1);
    QCOMPARE(items(years), (QStringList{"2005", "2006"}));
    QCOMPARE(years->itemData(0).toLongLong(), 2005);

    // Only the data counts: with texts that name no code, February 2005 and account 5 are read.
    for (QComboBox* list : {accounts, months}) {
        // Cuts the code off the text: "5 - Еда" becomes "Еда". Code that read the number from the
        // text would now find none.
        for (int i = 0; i < list->count(); ++i)
            list->setItemText(i, list->itemText(i).section(QStringLiteral(" - "), 1));
    }
    for (int i = 0; i < years->count(); ++i)
        years->setItemText(i, QStringLiteral("год ") + years->itemText(i));
    click(*window, "O2");
    pick(*window, "R2", "Еда");
    pick(*window, "Combo1", "Февраль");
    pick(*window, "Combo2", "год 2005");
    click(*window, "B1");
    QVERIFY(dialogs.shown().isEmpty());
    QCOMPARE(window->period().month, 2);
    QCOMPARE(window->period().year, 2005);
    // The expenses of February are 7 + 15 = 22 across both accounts, while the details below are
    // limited to account 5 and show the one of 7.
    QCOMPARE((QStringList{text(*window, "T3"), text(*window, "T4"), text(*window, "T5"), text(*window, "T6")}),
             (QStringList{"40", "40", "22", "22"}));
    QCOMPARE(window->detailsTable()->rowCount(), 1);
    QCOMPARE(window->detailsTable()->text(0, 2), QStringLiteral("Хлеб"));
}

SALDIRO_TEST_MAIN(AnalyticsWindowTest)
#include "tst_analytics_window.moc"
