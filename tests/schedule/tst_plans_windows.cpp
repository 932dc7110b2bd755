// The windows of the regular operations through the real frame: the menu "Планы", the register
// Form10 with its refusals, what is due Form11 at the start and when the date changes, each
// posting, skipping and postponing undone from the menu; the forecast's warning.

#include "ScheduleFixtures.h"

#include "support/ScriptedDialogService.h"
#include "support/TestData.h"
#include "support/TestMain.h"
#include "support/WindowDriving.h"

#include "books/DueOperations.h"
#include "books/Budget.h"
#include "data/Clock.h"
#include "importing/ImportRowsModel.h"
#include "importing/ImportWindow.h"
#include "plans/ForecastWindow.h"
#include "reports/ReportPages.h"
#include "reports/ReportPainter.h"
#include "reports/ReportPreview.h"
#include "service/ServiceWindow.h"
#include "shell/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QPrintPreviewDialog>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>

using namespace saldiro;
using books::ScheduleKind;
using saldiro::testing::action;
using saldiro::testing::addSchedule;
using saldiro::testing::chooseIn;
using saldiro::testing::clickIn;
using saldiro::testing::control;
using saldiro::testing::inAction;
using saldiro::testing::putIn;
using saldiro::testing::scheduleOf;
using saldiro::testing::TestData;

namespace {

// The tests run on this date instead of the real one, so the dates due, postponed or forecast
// below can be fixed. It lies in the first month of the year, which makes January row 0 of the
// forecast.
const QDate kToday(2027, 1, 10);

// The 1000 of the remainder include the 500 in the purse, so 500 are free; the forecast test
// counts on that. Account 7 and purse 1 are the codes the operations below refer to.
void fillBooks(TestData& data)
{
    data.addAccount(7, QStringLiteral("Квартира"));
    data.addPurse(1, QStringLiteral("Наличные"), 500.0);
    data.setRemainder(1000.0);
}

int rows(QWidget* window, const char* grid)
{
    return control<QTableView>(window, grid)->model()->rowCount();
}

// Gives the text the user sees, with grouping and decimals. For a row that does not exist Qt's
// table models give an empty text, so check rows() before expecting an empty cell.
QString cell(QWidget* window, const char* grid, int row, int column)
{
    return control<QTableView>(window, grid)->model()->index(row, column).data().toString();
}

double purseOf(TestData& data)
{
    return data.scalar("SELECT F1 FROM Purse WHERE F0 = 1").toDouble();
}

// The buttons act on the chosen row. Row numbers shift when an operation leaves the list, so work
// out the row anew after a posting, a skip or a postponement.
void chooseRow(QWidget* window, const char* grid, int row)
{
    control<QTableView>(window, grid)->selectRow(row);
}

}  // namespace

// The tests set up the data, a scripted dialog service and then the frame, in this order, so the
// frame goes first at the end while the other two are still there. The script answers questions
// and prompts in place of a user: an answer is set before the click that needs it, and what was
// shown is checked afterwards.
class PlansWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row. It puts the date back after the midnight
    // test, which moves it on to the 11th.
    void init() { data::setToday(kToday); }
    void thePlansMenuStandsBetweenEditAndHelp();
    void theRegisterAddsChangesPausesAndDeletes();
    void badInputInTheRegisterIsRefused_data();
    void badInputInTheRegisterIsRefused();
    void whatIsDueIsShownAfterTheStartAndAtMidnight();
    void postingSkippingAndPostponingFromTheWindowAreUndone();
    void theForecastNamesTheMonthsWithoutMoney();
    void theForecastSaysHowTheBudgetsCount();
    void deletingWhatARegularOperationUsesNamesItAndPausesIt_data();
    void deletingWhatARegularOperationUsesNamesItAndPausesIt();
    void aStatementRowOfADueOperationIsMarkedAndPostsIt();
};

void PlansWindowsTest::thePlansMenuStandsBetweenEditAndHelp()
{
    TestData data(kToday);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    QStringList menus;
    for (QAction* menu : frame.findChild<QMenuBar*>(QStringLiteral("MenuBar"))->actions())
        menus.append(menu->menu()->objectName());
    QCOMPARE(menus, (QStringList{QStringLiteral("FileMenu"), QStringLiteral("EditMenu"), QStringLiteral("PlansMenu"),
                                 QStringLiteral("HelpMenu")}));
    QStringList items;
    for (QAction* item : frame.findChild<QMenu*>(QStringLiteral("PlansMenu"))->actions())
        items.append(item->objectName() + QLatin1Char(' ') + item->text().remove(QLatin1Char('&')));
    QCOMPARE(items, (QStringList{QStringLiteral("ScheduleAction Регулярные операции…"), QStringLiteral("DueAction К проведению…"),
                                 QStringLiteral("BudgetAction Бюджет…"), QStringLiteral("ForecastAction Прогноз…")}));
    // Nothing of it before the books are open.
    action(frame, "ScheduleAction")->trigger();
    // Without open books the action opens no window; the last check of this test adds that it
    // shows no message either.
    QVERIFY(!frame.scheduleWindow());
    frame.showOperationsWindow();
    action(frame, "ScheduleAction")->trigger();
    QVERIFY(frame.scheduleWindow());
    QCOMPARE(frame.scheduleWindow()->objectName(), QStringLiteral("Form10"));
    QCOMPARE(frame.scheduleWindow()->windowTitle(), QStringLiteral("Сальдиро (регулярные операции)"));
    action(frame, "DueAction")->trigger();
    QCOMPARE(frame.dueWindow()->objectName(), QStringLiteral("Form11"));
    QCOMPARE(frame.dueWindow()->windowTitle(), QStringLiteral("Сальдиро (к проведению)"));
    action(frame, "ForecastAction")->trigger();
    QCOMPARE(frame.forecastWindow()->windowTitle(), QStringLiteral("Сальдиро (прогноз)"));
    QVERIFY(dialogs.shown().isEmpty());
}

// One operation goes through its whole life: added, changed, paused, both changes undone, deleted.
// The grid is read after the steps without reopening the window, as it has to follow by itself.
void PlansWindowsTest::theRegisterAddsChangesPausesAndDeletes()
{
    TestData data(kToday);
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* form = frame.showScheduleWindow();
    chooseIn(form, "ScheduleKind", QStringLiteral("Расход"));
    putIn(form, "ScheduleName", QStringLiteral("Квартплата"));
    putIn(form, "ScheduleAmount", QStringLiteral("4\u00A0500,50"));
    chooseIn(form, "ScheduleAccount", QStringLiteral("7"));
    chooseIn(form, "SchedulePurse", QStringLiteral("1"));
    putIn(form, "ScheduleFirst", QStringLiteral("31.01.2027"));
    chooseIn(form, "ScheduleUnit", QStringLiteral("последний день месяца"));
    chooseIn(form, "ScheduleWeekend", QStringLiteral("на пятницу перед ним"));
    clickIn(form, "ScheduleAdd");
    QCOMPARE(dialogs.texts(), QStringList());
    QCOMPARE(rows(form, "ScheduleGrid"), 1);
    QCOMPARE(cell(form, "ScheduleGrid", 0, 0), QStringLiteral("Квартплата"));
    QCOMPARE(cell(form, "ScheduleGrid", 0, 2), QStringLiteral("4\u00A0500,50"));
    QCOMPARE(cell(form, "ScheduleGrid", 0, 3), QStringLiteral("в последний день месяца с 31.01.2027, выходной — на пятницу"));
    // 31 January 2027 is a Sunday: posted on Friday the 29th.
    QCOMPARE(cell(form, "ScheduleGrid", 0, 4), QStringLiteral("29.01.2027"));
    // A separate opening reads the operation back from the books, so codes and amount are checked
    // apart from the texts of the grid.
    const auto stored = inAction([](const data::Opening& db) { return books::schedules(db); });
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored[0].fields.account, 7);
    QCOMPARE(stored[0].fields.purse, 1);
    QCOMPARE(stored[0].fields.amount, data::Money::fromRoubles(4500.5));

    // Choosing a row shows it in the fields.
    putIn(form, "ScheduleName", QString());
    // The row may still be selected from adding it. Clearing first makes the next selection a
    // change, and the name emptied above shows that the fields are filled anew.
    control<QTableView>(form, "ScheduleGrid")->clearSelection();
    chooseRow(form, "ScheduleGrid", 0);
    QCOMPARE(control<QLineEdit>(form, "ScheduleName")->text(), QStringLiteral("Квартплата"));
    QCOMPARE(control<QLineEdit>(form, "ScheduleAmount")->text(), QStringLiteral("4500,5"));
    QCOMPARE(control<QComboBox>(form, "ScheduleUnit")->currentText(), QStringLiteral("последний день месяца"));
    // Asking for the amount wins over the amount left in the field: the grid shows the words
    // instead of the number.
    control<QCheckBox>(form, "ScheduleAsk")->setChecked(true);
    control<QCheckBox>(form, "ScheduleAuto")->setChecked(true);
    clickIn(form, "ScheduleChange");
    QCOMPARE(cell(form, "ScheduleGrid", 0, 2), QStringLiteral("спрашивать при проведении"));
    QCOMPARE(cell(form, "ScheduleGrid", 0, 5), QStringLiteral("сама"));
    clickIn(form, "SchedulePause");
    QCOMPARE(cell(form, "ScheduleGrid", 0, 6), QStringLiteral("приостановлена"));
    QCOMPARE(control<QAbstractButton>(form, "SchedulePause")->text(), QStringLiteral("Возобновить"));
    // Each change is one undo of the frame's menu.
    action(frame, "UndoAction")->trigger();
    QCOMPARE(cell(form, "ScheduleGrid", 0, 6), QStringLiteral("действует"));
    // Both boxes were ticked in one change, so this one undo has the amount back in the grid.
    action(frame, "UndoAction")->trigger();
    QCOMPARE(cell(form, "ScheduleGrid", 0, 2), QStringLiteral("4\u00A0500,50"));

    chooseRow(form, "ScheduleGrid", 0);
    dialogs.answerQuestion(true);
    clickIn(form, "ScheduleDelete");
    QCOMPARE(dialogs.shown().last().text, QStringLiteral("Удалить регулярную операцию «Квартплата»? Проведенные ею операции останутся."));
    QCOMPARE(rows(form, "ScheduleGrid"), 0);
    QCOMPARE(data.count("Schedule"), 0);
    QVERIFY(dialogs.unexpected().isEmpty());
}

// Zero, a word and nothing at all each have a message of their own, so the user learns which of
// them it was. The other rows give a good amount and fail on the date or on a missing choice.
void PlansWindowsTest::badInputInTheRegisterIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("message");
    QTest::newRow("an amount of 0") << "Снятие из банка" << "0" << "05.01.2027" << "Сумма должна быть больше нуля!";
    QTest::newRow("no number") << "Снятие из банка" << "много" << "05.01.2027" << "Необходимо вводить число!";
    QTest::newRow("no amount") << "Снятие из банка" << "" << "05.01.2027" << "Необходимо указать сумму или выбрать «спрашивать при проведении»!";
    // The date has the right form but February has no 31st, so reading the digits is not enough.
    QTest::newRow("no date") << "Снятие из банка" << "10" << "31.02.2027" << "Необходимо задать правильную первую дату!";
    // The test chooses neither account nor purse. For an expense the account is the one asked for,
    // and no second message may come up.
    QTest::newRow("an expense without its account") << "Расход" << "10" << "05.01.2027" << "Необходимо выбрать счет расхода из справочника!";
    QTest::newRow("a purse operation without its purse") << "В кошелек" << "10" << "05.01.2027" << "Необходимо выбрать кошелек из справочника!";
}

void PlansWindowsTest::badInputInTheRegisterIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, amount);
    QFETCH(QString, first);
    QFETCH(QString, message);
    TestData data(kToday);
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* form = frame.showScheduleWindow();
    chooseIn(form, "ScheduleKind", kind);
    putIn(form, "ScheduleName", QStringLiteral("Платеж"));
    putIn(form, "ScheduleAmount", amount);
    putIn(form, "ScheduleFirst", first);
    // Taken after the windows are open, so the comparison is about the click alone and not about
    // anything written at the start.
    const QByteArray before = data.fileBytes();
    clickIn(form, "ScheduleAdd");
    QCOMPARE(dialogs.texts(), QStringList{message});
    QCOMPARE(data.fileBytes(), before);
    QCOMPARE(rows(form, "ScheduleGrid"), 0);
}

// The three operations stand for three cases on the 10th: the salary of the 5th posts itself, the
// rent of the 8th waits for the user, the phone of the 11th is not due yet. The inner block ends
// the first run of the program before the second starts on the same data.
void PlansWindowsTest::whatIsDueIsShownAfterTheStartAndAtMidnight()
{
    TestData data(kToday);
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    books::ScheduleFields salary = scheduleOf(ScheduleKind::Deposit, QStringLiteral("Зарплата"), 50000.0, QDate(2027, 1, 5));
    salary.postsItself = true;
    addSchedule(salary);
    addSchedule(scheduleOf(ScheduleKind::Withdrawal, QStringLiteral("Аренда"), 30000.0, QDate(2027, 1, 8)));
    addSchedule(scheduleOf(ScheduleKind::Withdrawal, QStringLiteral("Телефон"), 300.0, QDate(2027, 1, 11)));
    {
        shell::MainFrame frame;
        frame.show();
        frame.showOperationsWindow();
        // The salary posted itself and is told once; the rent waits in Form11.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Проведены регулярные операции:\r\n05.01.2027 Зарплата 50\u00A0000,00")});
        QCOMPARE(data.remainder(), 51000.0);
        QVERIFY(frame.dueWindow());
        QCOMPARE(rows(frame.dueWindow(), "DueGrid"), 1);
        QCOMPARE(cell(frame.dueWindow(), "DueGrid", 0, 1), QStringLiteral("Аренда"));
        QCOMPARE(control<QLabel>(frame.dueWindow(), "DueCount")->text(), QStringLiteral("К проведению: 1"));
        // The date changes while the program runs: the phone falls due.
        dialogs.clear();
        data::setToday(QDate(2027, 1, 11));
        // Called directly in place of waiting for midnight. The phone joins the rent, which makes
        // two rows, and no message appears since nothing posted itself.
        frame.followTheDate();
        QCOMPARE(rows(frame.dueWindow(), "DueGrid"), 2);
        QVERIFY(dialogs.shown().isEmpty());
    }
    // The next start shows the same, and posts the salary no second time.
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    // The script was emptied before the date change, so this covers the second start: the salary's
    // date is already settled and is not told again.
    QVERIFY(dialogs.shown().isEmpty());
    QCOMPARE(data.remainder(), 51000.0);
    QCOMPARE(rows(frame.dueWindow(), "DueGrid"), 2);
}

// The list runs by date: rent on the 8th in row 0, light on the 9th in row 1, cash on the 10th in
// row 2. A finished operation leaves it and the ones below move up, so the row numbers in the
// steps depend on their order.
void PlansWindowsTest::postingSkippingAndPostponingFromTheWindowAreUndone()
{
    TestData data(kToday);
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    addSchedule(scheduleOf(ScheduleKind::Withdrawal, QStringLiteral("Аренда"), 300.0, QDate(2027, 1, 8)));
    addSchedule(scheduleOf(ScheduleKind::Expense, QStringLiteral("Свет"), std::nullopt, QDate(2027, 1, 9),
                           books::RepeatUnit::Months, 7, 1));
    addSchedule(scheduleOf(ScheduleKind::PursePut, QStringLiteral("Наличные"), 100.0, QDate(2027, 1, 10),
                           books::RepeatUnit::Months, 0, 1));
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* due = frame.dueWindow();
    QVERIFY(due);
    QCOMPARE(rows(due, "DueGrid"), 3);

    // "Провести" of an asked amount asks for it.
    chooseRow(due, "DueGrid", 1);
    dialogs.answerPrompt(QStringLiteral("123,45"));
    clickIn(due, "DuePost");
    QCOMPARE(dialogs.shown().last().text, QStringLiteral("Сумма для «Свет» за 09.01.2027:"));
    // The expense is entered under the date it was due, the 9th, and not under today's.
    QCOMPARE(data.rows("SELECT F1, F3, F6 FROM Bills"), (QList<QVariantList>{{QStringLiteral("2027-01-09"), 123.45, 1}}));
    QCOMPARE(rows(due, "DueGrid"), 2);

    // "Провести с другой суммой".
    chooseRow(due, "DueGrid", 0);
    dialogs.answerPrompt(QStringLiteral("310"));
    clickIn(due, "DuePostOther");
    // Money leaving the bank is stored as a negative amount, here the 310 typed in and not the 300
    // of the schedule.
    QCOMPARE(data.rows("SELECT F1, F2 FROM Bank"), (QList<QVariantList>{{QStringLiteral("2027-01-08"), -310.0}}));

    // "Отложить" to a date that has passed is refused; to a later one it goes.
    chooseRow(due, "DueGrid", 0);
    // The 10th is today, and the new date has to be later than that, so today itself is refused
    // like a past day.
    dialogs.answerPrompt(QStringLiteral("10.01.2027"));
    clickIn(due, "DuePostpone");
    QCOMPARE(dialogs.shown().last().text, QStringLiteral("Отложить можно только на дату после сегодняшней!"));
    QCOMPARE(rows(due, "DueGrid"), 1);
    chooseRow(due, "DueGrid", 0);
    dialogs.answerPrompt(QStringLiteral("15.01.2027"));
    clickIn(due, "DuePostpone");
    QCOMPARE(rows(due, "DueGrid"), 0);

    // Takes back the postponement, so the cash is due again and can be skipped.
    action(frame, "UndoAction")->trigger();
    QCOMPARE(rows(due, "DueGrid"), 1);
    chooseRow(due, "DueGrid", 0);
    clickIn(due, "DueSkip");
    QCOMPARE(rows(due, "DueGrid"), 0);
    // Only the light was paid from the purse; the skipped cash added nothing. The :: names this
    // file's helper and keeps other functions of that name out of the lookup.
    QCOMPARE(::purseOf(data), 500.0 - 123.45);
    action(frame, "UndoAction")->trigger();  // the skip
    action(frame, "UndoAction")->trigger();  // the rent
    action(frame, "UndoAction")->trigger();  // the light
    // Three undos bring back all three, so the refused postponement has left no step of its own in
    // between.
    QCOMPARE(rows(due, "DueGrid"), 3);
    QCOMPARE(data.count("Bank") + data.count("Bills"), 0);
    QCOMPARE(data.remainder(), 1000.0);
    QVERIFY(dialogs.unexpected().isEmpty());
}

// The insurance is paid once in the twelve months, but the shortage stays, so August to December
// each get a line.
void PlansWindowsTest::theForecastNamesTheMonthsWithoutMoney()
{
    TestData data(kToday);
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    addSchedule(scheduleOf(ScheduleKind::Withdrawal, QStringLiteral("Страховка"), 3700.0, QDate(2027, 8, 10), books::RepeatUnit::Years));
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* forecast = frame.showForecastWindow();
    // 1000 in the remainder, 500 of it in the purse: 500 free, 3 200 short from August on.
    QCOMPARE(control<QLabel>(forecast, "ForecastWarning")->text(),
             QStringLiteral("В августе 2027 свободных денег не хватит: −3\u00A0200,00\n"
                            "В сентябре 2027 свободных денег не хватит: −3\u00A0200,00\n"
                            "В октябре 2027 свободных денег не хватит: −3\u00A0200,00\n"
                            "В ноябре 2027 свободных денег не хватит: −3\u00A0200,00\n"
                            "В декабре 2027 свободных денег не хватит: −3\u00A0200,00"));
    QCOMPARE(rows(forecast, "ForecastGrid"), 12);
    QCOMPARE(cell(forecast, "ForecastGrid", 7, 0), QStringLiteral("авг 2027"));
    // Row 7 is August, counted from January as 0. This column has the whole remainder, 1000 - 3700
    // = -2700; the 500 in the purse are taken off only for the free money.
    QCOMPARE(cell(forecast, "ForecastGrid", 7, 1), QStringLiteral("-2\u00A0700,00"));
    QVERIFY(forecast->findChild<QWidget*>(QStringLiteral("ForecastChart")));

    // The report prints the table with the first month short of money.
    clickIn(forecast, "ForecastPrint");
    // The preview is a child of the window and still open when the click returns, so it is found
    // by name and closed at the end.
    auto* preview = forecast->findChild<QPrintPreviewDialog*>(QStringLiteral("ForecastReport"));
    QVERIFY2(preview, qPrintable(dialogs.texts().join(QLatin1Char('|'))));
    QCOMPARE(preview->windowTitle(), QStringLiteral("Прогноз на 12 месяцев"));
    const reports::Report* report = reports::previewedReport(preview);
    // Lays the previewed report out once more from its layout and data, so the pages can be read
    // without painting them.
    const QList<reports::ReportPage> pages = reports::paginate(report->layout, report->data);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].first(QStringLiteral("L6"))->text, QStringLiteral("янв 2027 — дек 2027"));
    QCOMPARE(pages[0].first(QStringLiteral("L7"))->text, QStringLiteral("В августе 2027 свободных денег не хватит: −3\u00A0200,00"));
    QCOMPARE(pages[0].first(QStringLiteral("L8"))->text, QStringLiteral("и еще месяцев без денег: 4"));
    QStringList months;
    QStringList free;
    for (const reports::PlacedElement* e : pages[0].named(QStringLiteral("Text1")))
        months.append(e->text);
    for (const reports::PlacedElement* e : pages[0].named(QStringLiteral("Text3")))
        free.append(e->text);
    QCOMPARE(months.size(), 12);
    QCOMPARE(months[7], QStringLiteral("авг 2027"));
    QCOMPARE(free[6], QStringLiteral("500,00"));
    QCOMPARE(free[7], QStringLiteral("-3\u00A0200,00"));
    preview->close();
    QVERIFY(dialogs.shown().isEmpty());
}

// What is left of a budget counts as spent: January has 200 - 50 = 150, the other eleven months
// 200 each, 150 + 11 * 200 = 2 350 in all.
void PlansWindowsTest::theForecastSaysHowTheBudgetsCount()
{
    TestData data(kToday);
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* forecast = frame.showForecastWindow();
    QCOMPARE(control<QLabel>(forecast, "ForecastBudgets")->text(), QStringLiteral("Остатков бюджетов в эти месяцы нет."));

    // 200 a month for "Квартира", 50 of January's spent: the window follows the change.
    data.addExpense(QDate(2027, 1, 3), 7, 50.0);
    inAction([](const data::Opening& db) { books::setBudget(db, {7, std::nullopt}, data::Money::fromRoubles(200)); });
    // The budget is set past the window, which may follow a little later. QTRY_COMPARE keeps the
    // events running until the cell has changed, and the checks after it need no waiting.
    QTRY_COMPARE(cell(forecast, "ForecastGrid", 0, 5), QStringLiteral("150,00"));
    QCOMPARE(cell(forecast, "ForecastGrid", 1, 5), QStringLiteral("200,00"));
    QCOMPARE(cell(forecast, "ForecastGrid", 0, 1), QStringLiteral("850,00"));
    // The amounts carry over from month to month: 1000 - 150 = 850, then 850 - 200 = 650.
    QCOMPARE(cell(forecast, "ForecastGrid", 1, 1), QStringLiteral("650,00"));
    const QString line = QStringLiteral("Остаток бюджетов каждого месяца (сверх регулярных расходов по их счетам) "
                                        "считается расходом в начале месяца: всего 2\u00A0350,00.");
    QCOMPARE(control<QLabel>(forecast, "ForecastBudgets")->text(), line);

    clickIn(forecast, "ForecastPrint");
    auto* preview = forecast->findChild<QPrintPreviewDialog*>(QStringLiteral("ForecastReport"));
    QVERIFY(preview);
    const reports::Report* report = reports::previewedReport(preview);
    const QList<reports::ReportPage> pages = reports::paginate(report->layout, report->data);
    QCOMPARE(pages[0].first(QStringLiteral("L9"))->text, line);
    preview->close();
}

// The purse is used by both operations, the account only by Продукты, so the two questions name
// different lists.
void PlansWindowsTest::deletingWhatARegularOperationUsesNamesItAndPausesIt_data()
{
    QTest::addColumn<bool>("purse");  // Form1's purse, else Form2's account
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    const QString purse = QStringLiteral("Подтвердите удаление кошелька!\r\n"
                                         "Регулярные операции, которые его используют, будут приостановлены: Продукты, Наличные.");
    const QString account = QStringLiteral("Удалить счет «Квартира»?\r\n"
                                           "Регулярные операции, которые его используют, будут приостановлены: Продукты.");
    QTest::newRow("a purse, no") << true << false << purse;
    QTest::newRow("a purse, yes") << true << true << purse;
    QTest::newRow("an account, no") << false << false << account;
    QTest::newRow("an account, yes") << false << true << account;
}

void PlansWindowsTest::deletingWhatARegularOperationUsesNamesItAndPausesIt()
{
    QFETCH(bool, purse);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    TestData data(kToday);
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    const qint64 food = addSchedule(scheduleOf(ScheduleKind::Expense, QStringLiteral("Продукты"), 100.0, QDate(2027, 1, 5),
                                               books::RepeatUnit::Months, 7, 1));
    const qint64 cash = addSchedule(scheduleOf(ScheduleKind::PursePut, QStringLiteral("Наличные"), 100.0, QDate(2027, 1, 5),
                                               books::RepeatUnit::Months, 0, 1));
    // Asks the books afresh on each call, as the state changes between the calls. The operation
    // must exist, as the result is dereferenced.
    const auto paused = [&](qint64 code) {
        return inAction([&](const data::Opening& db) { return books::schedule(db, code); })->fields.paused;
    };
    shell::MainFrame frame;
    frame.show();
    QWidget* window = frame.showOperationsWindow();
    if (!purse)
        window = frame.showServiceWindow();
    dialogs.answerQuestion(yes);
    chooseIn(window, purse ? "Combo1" : "Combo1A", purse ? QStringLiteral("1") : QStringLiteral("7"));
    clickIn(window, purse ? "VC1" : "VC1A");
    clickIn(window, purse ? "VC3" : "VC3A");
    QCOMPARE(dialogs.texts().value(0), question);
    QCOMPARE(dialogs.shown()[0].defaultButton, ui::DialogButton::No);
    QCOMPARE(paused(food), yes);
    // The cash operation has no account, so deleting the account leaves it running.
    QCOMPARE(paused(cash), yes && purse);
    QCOMPARE(data.count(purse ? "Purse_Dict" : "Bills_Dict"), yes ? 0 : 1);
    if (yes) {
        // Deletion and pausing are one step: a single undo brings back the entry and sets both
        // operations going.
        action(frame, "UndoAction")->trigger();
        QCOMPARE(data.count(purse ? "Purse_Dict" : "Bills_Dict"), 1);
        QVERIFY(!paused(food));
        QVERIFY(!paused(cash));
    }
}

// The rent is due on the 5th and the statement has it on the 6th. The import has to see the two as
// one payment: entered as a plain row, the rent would be in the books and still be due, ready to
// be posted a second time.
void PlansWindowsTest::aStatementRowOfADueOperationIsMarkedAndPostsIt()
{
    using Column = importing::ImportRowsModel::Column;
    TestData data(kToday);
    fillBooks(data);
    data.setRemainder(100000.0);
    ui::ScriptedDialogService dialogs;
    const qint64 rent = addSchedule(scheduleOf(ScheduleKind::Withdrawal, QStringLiteral("Аренда"), 30000.0, QDate(2027, 1, 5)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("statement.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("Дата;Сумма;Описание\n06.01.2027;-30000,00;АРЕНДА ИП Иванов\n07.01.2027;-120,00;Кофейня\n").toUtf8());
    file.close();
    shell::MainFrame frame;
    // Stands in for the file dialog. The lambda refers to path, so path has to outlive the frame.
    frame.setFileChooser([&](QWidget*, const ui::FileChoice&) { return path; });
    frame.show();
    frame.showOperationsWindow();
    action(frame, "ImportAction")->trigger();
    importing::ImportWindow* window = frame.importWindow();
    QVERIFY(window);
    QCOMPARE(rows(window, "RowsGrid"), 2);
    // The mark carries the due date, the 5th, and not the statement's 6th.
    QCOMPARE(cell(window, "RowsGrid", 0, Column::Regular), QStringLiteral("Аренда за 05.01.2027"));
    QCOMPARE(cell(window, "RowsGrid", 1, Column::Regular), QString());
    QCOMPARE(control<QLabel>(window, "ImportOccurrences")->text(),
             QStringLiteral("Будут проведены как регулярные операции: Аренда за 05.01.2027"));

    clickIn(window, "ImportButton");
    QCOMPARE(dialogs.texts().size(), 1);
    QVERIFY2(dialogs.texts().front().contains(QStringLiteral("Из них проведены как регулярные операции: 1")),
             qPrintable(dialogs.texts().front()));
    // Entered once, as the statement dates it, and the occurrence is no longer due.
    QCOMPARE(data.rows("SELECT F1, F2 FROM Bank ORDER BY F0"),
             (QList<QVariantList>{{QStringLiteral("2027-01-06"), -30000.0}, {QStringLiteral("2027-01-07"), -120.0}}));
    // The occurrence is settled under its own date, the 5th, though Bank has the 6th. The next one
    // comes on 5 February, so nothing is due on the 10th.
    QCOMPARE(data.rows("SELECT F1, F2 FROM ScheduleDone WHERE F0 = ?", {rent}),
             (QList<QVariantList>{{QStringLiteral("2027-01-05"), 1}}));
    QVERIFY(inAction([](const data::Opening& db) { return books::dueOccurrences(db, kToday); }).isEmpty());
}

SALDIRO_TEST_MAIN(PlansWindowsTest)
#include "tst_plans_windows.moc"
