// The tag sums of the analytics window ("Теги…"), their report, and the charts by tag.

#include "support/ScriptedDialogService.h"
#include "support/TestData.h"
#include "support/TestMain.h"
#include "support/WindowDriving.h"

#include "analytics/AnalyticsWindow.h"
#include "analytics/MemoryTable.h"
#include "analytics/TagSumsWindow.h"
#include "charts/ChartsWindow.h"
#include "charts/ExpenseChart.h"
#include "data/Money.h"
#include "reports/ReportPages.h"
#include "reports/ReportPainter.h"
#include "reports/ReportPreview.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>

using namespace saldiro;
using namespace saldiro::testing;

namespace {

// A trip over two accounts in March, a repair in March and April (today is 15.03.2006).
void fillBooks(TestData& data)
{
    data.addAccount(1, QStringLiteral("Еда"));
    data.addAccount(2, QStringLiteral("Транспорт"));
    data.addAccount(3, QStringLiteral("Дом"));
    data.addPurse(1, QStringLiteral("Наличные"));
    // What follows from these rows: the trip is 1500 + 320.5 = 1820.5 both in March and in the
    // year, the repair 99.99 in March and 1099.99 in the year. The bread has no tag and must show
    // up in no tag row.
    data.addExpense(QDate(2006, 3, 2), 2, 1500, QStringLiteral("Билеты #Отпуск"));
    data.addExpense(QDate(2006, 3, 3), 1, 320.5, QStringLiteral("Кафе"), QStringLiteral("#отпуск"));
    data.addExpense(QDate(2006, 3, 4), 3, 99.99, QStringLiteral("Краска #ремонт"));
    data.addExpense(QDate(2006, 4, 1), 3, 1000, QStringLiteral("Плитка #ремонт"));
    data.addExpense(QDate(2006, 3, 5), 1, 10, QStringLiteral("Хлеб"));
}

// Reads the text the model gives for display, one string for each row with its cells joined by
// '|', so a comparison covers the formatting of the sums as well.
QStringList rowsOf(const QAbstractItemModel* table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->index(r, c).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Expected sums are formatted by Money itself, so the tests do not spell out its separators.
QString money(double roubles)
{
    return data::Money::fromRoubles(roubles).groupedText();
}

}  // namespace

class TagWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void tagSumsOfTheMonthAndTheYearAcrossAccounts();
    void theReportPrintsTheTagSums();
    void theChartsDrawABarPerTag();
};

void TagWindowsTest::tagSumsOfTheMonthAndTheYearAcrossAccounts()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    analytics::AnalyticsWindow window;
    window.show();
    clickIn(&window, "B5");
    // The window is looked up by object name among the children of the analytics window, so it has
    // to exist as soon as the click returns.
    auto* tags = window.findChild<analytics::TagSumsWindow*>(QStringLiteral("TagSums"));
    QVERIFY(tags && tags->isVisible());
    auto* grid = control<QTableView>(tags, "TagSumsGrid");
    // Each row is tag, sum and number of expenses. The switch to the year below adds April's 1000
    // and a second expense to the repair and leaves the trip alone.
    QCOMPARE(rowsOf(grid->model()), (QStringList{"#отпуск|" + money(1820.5) + "|2", "#ремонт|" + money(99.99) + "|1"}));
    QCOMPARE(control<QLabel>(tags, "TagPeriod")->text(), QStringLiteral("03.2006"));
    clickIn(tags, "TagYear");
    QCOMPARE(rowsOf(grid->model()), (QStringList{"#отпуск|" + money(1820.5) + "|2", "#ремонт|" + money(1099.99) + "|2"}));
    QCOMPARE(control<QLabel>(tags, "TagPeriod")->text(), QStringLiteral("2006"));
    // Pressed again: the same window, its sums read anew.
    data.addExpense(QDate(2006, 6, 1), 1, 0.01, QStringLiteral("#РЕМОНТ"));
    clickIn(&window, "B5");
    QCOMPARE(window.findChildren<analytics::TagSumsWindow*>().size(), 1);
    QCOMPARE(rowsOf(grid->model()).last(), "#ремонт|" + money(1100) + "|3");
    QVERIFY(dialogs.shown().isEmpty());
}

void TagWindowsTest::theReportPrintsTheTagSums()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    analytics::AnalyticsWindow window;
    window.show();
    clickIn(&window, "B5");
    auto* tags = window.findChild<analytics::TagSumsWindow*>(QStringLiteral("TagSums"));
    clickIn(tags, "TagReport");
    QWidget* preview = tags->findChild<QWidget*>(QStringLiteral("DataReport3"));
    QVERIFY(preview);
    const reports::Report* report = reports::previewedReport(preview);
    QVERIFY(report);
    // The previewed report is laid out again here and checked by the text of its placed elements,
    // so no picture has to be compared.
    const QList<reports::ReportPage> pages = reports::paginate(report->layout, report->data);
    QCOMPARE(pages.size(), 1);
    QStringList texts;
    for (const reports::PlacedElement& element : pages.first().elements)
        texts << element.text;
    QVERIFY2(texts.contains(QStringLiteral("#отпуск")), qPrintable(texts.join(u',')));
    QVERIFY2(texts.contains(money(1820.5)), qPrintable(texts.join(u',')));
    QVERIFY2(texts.contains(QStringLiteral("03.2006")), qPrintable(texts.join(u',')));
    QVERIFY(dialogs.shown().isEmpty());
}

void TagWindowsTest::theChartsDrawABarPerTag()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    // The window asks a function for its period; here it answers March 2006, the month of the
    // first chart and the year of the second.
    charts::ChartsWindow window([] { return books::Period{3, 2006}; });
    window.show();
    auto* month = control<charts::ExpenseChartView>(&window, "MSChart1");
    auto* year = control<charts::ExpenseChartView>(&window, "MSChart2");
    QCOMPARE(month->data().series.size(), 3);  // the accounts
    // The one box switches both charts, and setChecked runs the connected slots before it returns,
    // so the new series can be read at once.
    control<QCheckBox>(&window, "ChartByTags")->setChecked(true);
    QCOMPARE(month->data().series, (QList<charts::ChartSeries>{{"#отпуск", data::Money::fromRoubles(1820.5), std::nullopt}, {"#ремонт", data::Money::fromRoubles(99.99), std::nullopt}}));
    QCOMPARE(year->data().series, (QList<charts::ChartSeries>{{"#отпуск", data::Money::fromRoubles(1820.5), std::nullopt}, {"#ремонт", data::Money::fromRoubles(1099.99), std::nullopt}}));
    QCOMPARE(control<QGroupBox>(&window, "Frame1")->title(), QStringLiteral("Диаграмма расходов по тегам ЗА МЕСЯЦ"));
}

SALDIRO_TEST_MAIN(TagWindowsTest)
#include "tst_tag_windows.moc"
