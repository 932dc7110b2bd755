// The budget window Form12 on a small hand-checked set, its figures edited in place (bad input
// refused with a message, a change undone from the frame), and the operations window: what is
// left beside the account list and the line of the success message at the crossing only.

#include "support/ScriptedDialogService.h"
#include "support/TestData.h"
#include "support/TestMain.h"
#include "support/Typing.h"
#include "support/WindowDriving.h"

#include "budget/BudgetBar.h"
#include "charts/ChartsWindow.h"
#include "charts/ExpenseChart.h"
#include "reports/ReportPages.h"
#include "reports/ReportPainter.h"
#include "reports/ReportPreview.h"
#include "shell/MainFrame.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScatterSeries>
#include <QPrintPreviewDialog>
#include <QSpinBox>
#include <QTableView>

using namespace saldiro;
using namespace saldiro::testing;

namespace {

// Еда: 1000 every month, 850 spent in March. Дом: 300 every month, 200 of its own in March,
// 300 spent. Кино: no budget.
void fillBooks(TestData& data)
{
    // Four March and January expenses follow: 600 + 250 + 300 + 1100 = 2250, the sum that
    // setRemainder takes off the 10000 put in the bank. A changed expense has to change that
    // figure too, along with the sums expected in the tests below.
    data.addAccount(1, QStringLiteral("Еда"));
    data.addAccount(2, QStringLiteral("Дом"));
    data.addAccount(3, QStringLiteral("Кино"));
    data.addPurse(1, QStringLiteral("Наличные"), 5000.0);
    data.addBank(QDate(2006, 3, 1), 10000.0);
    data.addExpense(QDate(2006, 3, 2), 1, 600.0, QStringLiteral("Мясо"));
    data.addExpense(QDate(2006, 3, 9), 1, 250.0, QStringLiteral("Рыба"));
    data.addExpense(QDate(2006, 3, 4), 2, 300.0, QStringLiteral("Лампа"));
    data.addExpense(QDate(2006, 1, 4), 1, 1100.0, QStringLiteral("Праздник"));
    data.setRemainder(10000.0 - 2250.0);
    // F0 is the account and F1 the month as year * 100 + month, with 0 for every month. Дом has
    // both kinds, so the tests can tell whether 200603 replaces its 300 or is added to it.
    data.exec("INSERT INTO Budget (F0, F1, F2, F3) VALUES (1, 0, 1000.0, 0), (2, 0, 300.0, 0), (2, 200603, 200.0, 0)");
}

// Expected sums are written with "_" where the locale groups thousands, so "1_000,00" matches
// whichever separator character the locale uses. The decimal comma is literal and isn't adapted.
QString money(QString text)
{
    return text.replace(QLatin1Char('_'), QLocale().groupSeparator());
}

// Display texts of one row, in column order. A cell without data gives an empty string, which is
// how the tests tell a blank figure from "0,00".
QStringList row(QTableView* grid, int r)
{
    QStringList texts;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        texts << grid->model()->index(r, c).data().toString();
    return texts;
}

// Goes through the menu action as the user would, then looks the window up by object name. The
// result is null when the action opened nothing, so callers can test for a refusal as well.
QWidget* openBudget(shell::MainFrame& frame)
{
    action(frame, "BudgetAction")->trigger();
    return frame.findChild<QWidget*>(QStringLiteral("Form12"));
}

// Types `text` into the grid's cell as the user does: F2, the text, Enter.
void typeInCell(QTableView* grid, int r, int c, const QString& text)
{
    activate(grid->window());
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(r, c));
    QTest::keyClick(grid->viewport(), Qt::Key_F2);
    // The view creates its editor as a child of the viewport only when editing starts, so it can
    // be looked up only after F2.
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    // QVERIFY returns from this helper alone. The calling test runs on and fails at its own
    // comparisons.
    QVERIFY(editor);
    // Selecting the old text makes the typed text replace it instead of being added to it.
    editor->selectAll();
    typeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt's item delegate queues the commit on Enter, so the model has the new value only after the
    // event loop has run.
    QCoreApplication::processEvents();
}

}  // namespace

// Each test builds its own books, then the scripted dialogs, then the frame. Locals are destroyed
// in reverse, so the windows go before the dialogs and data they work with. The Q_OBJECT class
// lives in a .cpp, hence the .moc include at the end.
class BudgetWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theMonthAndTheYearOnAHandCheckedSet();
    void figuresAreEditedInPlace_data();
    void figuresAreEditedInPlace();
    void theOperationsWindowTellsWhatIsLeftAndTheCrossing();
    void theReportShowsTheAccountsWithABudget();
    void theChartsDrawTheBudgets();
};

void BudgetWindowTest::theMonthAndTheYearOnAHandCheckedSet()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QVERIFY(!openBudget(frame));  // nothing before the books are open
    // The operations window comes first in every test here, because the budget action opens
    // nothing until then.
    frame.showOperationsWindow();
    QWidget* budget = openBudget(frame);
    QVERIFY(budget);
    QCOMPARE(budget->windowTitle(), QStringLiteral("Сальдиро (бюджет)"));
    QCOMPARE(openBudget(frame), budget);  // one window
    auto* grid = control<QTableView>(budget, "BudgetGrid");
    QCOMPARE(control<QComboBox>(budget, "BudgetMonth")->currentText(), QStringLiteral("Март"));
    QCOMPARE(control<QSpinBox>(budget, "BudgetYear")->value(), 2006);
    QCOMPARE(grid->model()->rowCount(), 3);
    // Account, every month, this month, carry-over, budget, spent, left, share.
    QCOMPARE(row(grid, 0), (QStringList{"1 - Еда", money("1_000,00"), "", "", money("1_000,00"), "850,00", "150,00", "85"}));
    // The March figure replaces the every-month one: the budget is 200, not 500. Left is 200 - 300
    // = -100, and the share 300 / 200 = 150 may pass 100.
    QCOMPARE(row(grid, 1), (QStringList{"2 - Дом", "300,00", "200,00", "", "200,00", "300,00", "-100,00", "150"}));
    // Without a budget there is nothing to subtract from or divide by, so left and share stay
    // blank while spent still shows a zero.
    QCOMPARE(row(grid, 2), (QStringList{"3 - Кино", "", "", "", "", "0,00", "", ""}));
    // The colour goes by bands: 85 and 100 share one, 80 lies below it and 150 above, so spending
    // exactly the whole budget doesn't yet count as over.
    QCOMPARE(budget::shareColour(85), budget::shareColour(100));
    QVERIFY(budget::shareColour(85) != budget::shareColour(80));
    QVERIFY(budget::shareColour(150) != budget::shareColour(100));
    // 1000 + 200 = 1200 budgeted and 850 + 300 = 1150 spent leave 50. The overspent Дом lowers the
    // total left instead of counting as zero.
    QCOMPARE(control<QLabel>(budget, "BudgetTotals")->text(),
             money("Итого: бюджет 1_200,00, потрачено 1_150,00, осталось 50,00"));

    // February: the every-month figures only.
    chooseIn(budget, "BudgetMonth", QStringLiteral("Февраль"));
    QCOMPARE(row(grid, 1).mid(1, 6), (QStringList{"300,00", "", "", "300,00", "0,00", "300,00"}));

    // The year: twelve months of spent sums; the year's budget is the sum of the months.
    clickIn(budget, "BudgetYearView");
    QVERIFY(!control<QComboBox>(budget, "BudgetMonth")->isEnabled());
    // The account, twelve months, then budget, spent, left and share: 1 + 12 + 4 = 17. The year's
    // own figures therefore start at column 13.
    QCOMPARE(grid->model()->columnCount(), 17);
    QCOMPARE(row(grid, 0).mid(1, 3), (QStringList{money("1_100,00"), "0,00", "850,00"}));
    // 12 * 1000 budgeted, 1100 + 850 = 1950 spent. The share is 16.25, shown as 16.
    QCOMPARE(row(grid, 0).mid(13), (QStringList{money("12_000,00"), money("1_950,00"), money("10_050,00"), "16"}));
    // Eleven months at 300 and March at 200 make 3500. The share 300 / 3500 is 8.57 and shows as
    // 8, so the fraction is cut off, not rounded.
    QCOMPARE(row(grid, 1).mid(13), (QStringList{money("3_500,00"), "300,00", money("3_200,00"), "8"}));
    QCOMPARE(control<QLabel>(budget, "BudgetTotals")->text(),
             money("Итого: бюджет 15_500,00, потрачено 2_250,00, осталось 13_250,00"));
    QVERIFY(dialogs.texts().isEmpty());
}

void BudgetWindowTest::figuresAreEditedInPlace_data()
{
    // Grid columns: 1 is the every-month figure, 2 the figure of the month shown. Each stores its
    // row under a different F1.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // empty: stored
    QTest::addColumn<QList<QVariantList>>("rows");  // of Кино afterwards
    // A grouping space and a decimal comma are both accepted, and the figure is stored as the
    // number 1500.5 under month 0.
    QTest::newRow("every month") << 1 << QStringLiteral("1 500,5") << QString() << QList<QVariantList>{{0, 1500.5}};
    QTest::newRow("this month") << 2 << QStringLiteral("70") << QString() << QList<QVariantList>{{200603, 70.0}};
    QTest::newRow("not a number") << 1 << QStringLiteral("много") << QStringLiteral("Необходимо вводить число!")
                                  << QList<QVariantList>{};
    QTest::newRow("negative") << 2 << QStringLiteral("-5") << QStringLiteral("Бюджет не может быть отрицательным!")
                              << QList<QVariantList>{};
}

void BudgetWindowTest::figuresAreEditedInPlace()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QList<QVariantList>, rows);
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* budget = openBudget(frame);
    auto* grid = control<QTableView>(budget, "BudgetGrid");
    // Taken before typing, this is the state that both a refused edit and an undone one must come
    // back to.
    const QList<QVariantList> before = data.rows("SELECT * FROM Budget ORDER BY F0, F1");
    // Row 2 is Кино, which starts without a budget, so a row found for account 3 can only come
    // from this edit.
    typeInCell(grid, 2, column, typed);
    QTRY_COMPARE(dialogs.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QTRY_COMPARE(data.rows("SELECT F1, F2 FROM Budget WHERE F0 = 3"), rows);
    if (message.isEmpty()) {
        // Shown at once; the edit menu takes it back.
        QCOMPARE(row(grid, 2)[4], money(column == 1 ? "1_500,50" : "70,00"));
        QVERIFY(action(frame, "UndoAction")->text().startsWith(QStringLiteral("&Отменить: Бюджет счета Кино")));
        // The undo is triggered from the frame's menu, not from the budget window, and must
        // refresh the open grid as well as the table.
        action(frame, "UndoAction")->trigger();
        QCOMPARE(row(grid, 2)[4], QString());
    }
    // Undoing a first figure has to remove its row altogether. A row left behind with a zero would
    // show up as a difference here.
    QCOMPARE(data.rows("SELECT * FROM Budget ORDER BY F0, F1"), before);
}

void BudgetWindowTest::theOperationsWindowTellsWhatIsLeftAndTheCrossing()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* operations = frame.showOperationsWindow();
    // Opened before any expense is entered, so the last check shows that an already open window
    // picks up new expenses.
    QWidget* budget = openBudget(frame);
    chooseIn(operations, "R2", QStringLiteral("1"));
    auto* left = control<QLabel>(operations, "BudgetLeft");
    QCOMPARE(left->text(), QStringLiteral("Остаток бюджета: 150,00"));
    chooseIn(operations, "R2", QStringLiteral("3"));
    QCOMPARE(left->text(), QString());  // no budget
    chooseIn(operations, "R2", QStringLiteral("1"));
    putIn(operations, "T12", QStringLiteral("15.01.2006"));
    // The label follows the date as well as the account: January has 1000 budgeted and 1100 spent.
    QCOMPARE(left->text(), QStringLiteral("Остаток бюджета: -100,00"));
    putIn(operations, "T12", QStringLiteral("15.03.2006"));

    // Enters one expense on Еда and returns the text of the latest dialog. All the fields are
    // filled on each call, so no call relies on what the form keeps after saving. A dialog must
    // have been shown, since back() needs a non-empty list.
    const auto enter = [&](const QString& amount) {
        chooseIn(operations, "Combo1", QStringLiteral("1"));
        clickIn(operations, "VC1");
        typeIn(operations, "R1", amount);
        chooseIn(operations, "R2", QStringLiteral("1"));
        typeIn(operations, "R3", QStringLiteral("Сыр"));
        clickIn(operations, "B3");
        return dialogs.shown().back().text;
    };
    QCOMPARE(enter(QStringLiteral("100")), QStringLiteral("Расход на сумму - 100\r\nЗа - Сыр\r\nУспешно добавлен!"));
    QCOMPARE(left->text(), QStringLiteral("Остаток бюджета: 50,00"));
    // Spent goes from 950 to 2200, from under 1000 to over it, so this message alone carries the
    // extra line, with 2200 - 1000 = 1200.
    QCOMPARE(enter(QStringLiteral("1250")),
             money("Расход на сумму - 1250\r\nЗа - Сыр\r\nУспешно добавлен!\r\nБюджет «Еда» на март превышен на 1_200,00"));
    QCOMPARE(left->text(), money("Остаток бюджета: -1_200,00"));
    // The budget was already exceeded before these 5, so no crossing takes place and the line
    // isn't repeated.
    QCOMPARE(enter(QStringLiteral("5")), QStringLiteral("Расход на сумму - 5\r\nЗа - Сыр\r\nУспешно добавлен!"));
    // The budget window follows the expenses.
    QTRY_COMPARE(row(control<QTableView>(budget, "BudgetGrid"), 0)[5], money("2_205,00"));
}

void BudgetWindowTest::theReportShowsTheAccountsWithABudget()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* budget = openBudget(frame);
    // Collects the texts of the named element over all the pages of the open preview, then closes
    // it. Each call uses up one preview, so the report button is clicked again before the next.
    const auto pageTexts = [&](const QString& name) {
        auto* preview = budget->findChild<QPrintPreviewDialog*>(QStringLiteral("BudgetReport"));
        const reports::Report* report = preview ? reports::previewedReport(preview) : nullptr;
        if (!report)
            return QStringList{QStringLiteral("no report")};
        QStringList texts;
        for (const reports::ReportPage& page : reports::paginate(report->layout, report->data)) {
            for (const reports::PlacedElement* e : page.named(name))
                texts << e->text;
        }
        preview->close();
        // Runs deletions posted by the close at once. Otherwise the next lookup by name could
        // still find the closed preview.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return texts;
    };
    clickIn(budget, "BudgetReport");
    QCOMPARE(pageTexts(QStringLiteral("L6")), QStringList{QStringLiteral("март 2006")});
    clickIn(budget, "BudgetReport");
    // Кино has neither a budget nor expenses and gets no line in the report.
    QCOMPARE(pageTexts(QStringLiteral("Text1")), (QStringList{"1 - Еда", "2 - Дом"}));
    clickIn(budget, "BudgetReport");
    QCOMPARE(pageTexts(QStringLiteral("Text4")), (QStringList{"150,00", "-100,00"}));
    clickIn(budget, "BudgetReport");
    QCOMPARE(pageTexts(QStringLiteral("Total2")), QStringList{money("1_200,00")});
    // The year: the twelve figures of each account.
    clickIn(budget, "BudgetYearView");
    clickIn(budget, "BudgetReport");
    QCOMPARE(pageTexts(QStringLiteral("Text2")), (QStringList{money("12_000,00"), money("3_500,00")}));
    QVERIFY(dialogs.texts().isEmpty());
}

void BudgetWindowTest::theChartsDrawTheBudgets()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    charts::ChartsWindow* window = frame.showChartsWindow();
    // One entry per charted account, in chart order. An empty optional means no budget, which
    // differs from a budget of zero.
    const auto budgets = [&](const char* chart) {
        QList<std::optional<double>> figures;
        for (const charts::ChartSeries& series : control<charts::ExpenseChartView>(window, chart)->data().series)
            figures << (series.budget ? std::optional<double>(series.budget->roubles()) : std::nullopt);
        return figures;
    };
    // The accounts with expenses, in the chart's order: Еда, Дом.
    QCOMPARE(budgets("MSChart1"), (QList<std::optional<double>>{1000.0, 200.0}));
    // The year chart sums the months: 12 * 1000 for Еда, and 11 * 300 + 200 for Дом.
    QCOMPARE(budgets("MSChart2"), (QList<std::optional<double>>{12000.0, 3500.0}));
    // Drawn as one series of dashes over the bars.
    const auto* drawn = control<charts::ExpenseChartView>(window, "MSChart1")->chart()->findChild<QScatterSeries*>(
        QString::fromLatin1(charts::kBudgetSeriesName));
    QVERIFY(drawn);
    QCOMPARE(drawn->name(), QStringLiteral("Бюджет"));
    // One point per account with a budget, the first at the height of the 1000 for Еда.
    QCOMPARE(drawn->count(), 2);
    QCOMPARE(drawn->at(0).y(), 1000.0);
    // A budget removed leaves its bar without a dash.
    data.exec("DELETE FROM Budget WHERE F0 = 2");
    // The deletion went straight to the table, so the charts learn of it only through the rebuild
    // button.
    clickIn(window, "Command1");
    QCOMPARE(budgets("MSChart1"), (QList<std::optional<double>>{1000.0, std::nullopt}));
}

SALDIRO_TEST_MAIN(BudgetWindowTest)

#include "tst_budget_window.moc"
