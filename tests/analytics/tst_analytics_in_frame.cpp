// The analytics window inside the main frame: one instance at its place, fitting the client
// area, the yearly table scrolled to the month and its total, and "Пересчитать" with
// "Диаграмма" ticked opening the charts window for the period.

#include "support/TestData.h"
#include "support/TestMain.h"

#include "analytics/AnalyticsWindow.h"
#include "charts/ChartsWindow.h"
#include "shell/MainFrame.h"
#include "support/ScriptedDialogService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

using namespace saldiro;
using saldiro::testing::TestData;

class AnalyticsInFrameTest : public QObject {
    Q_OBJECT
private slots:
    void singleInstanceFitsTheClientArea();
    void yearlyTableShowsTheMonthAndItsTotal_data();
    void yearlyTableShowsTheMonthAndItsTotal();
    void recomputeWithChartsTickedWritesThePeriodBoxes();
    void smallerFrameScrollsToTheWindowsButtons();
};

void AnalyticsInFrameTest::singleInstanceFitsTheClientArea()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    analytics::AnalyticsWindow* window = frame.showAnalyticsWindow();
    QCOMPARE(frame.showAnalyticsWindow(), window);
    QCOMPARE(frame.area()->subWindowList().size(), 1);
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QVERIFY(sub);
    QCOMPARE(sub->pos(), QPoint(60, 24));
    QVERIFY2(QRect(QPoint(0, 0), shell::MainFrame::initialClientSize()).contains(sub->geometry()),
             qPrintable(QStringLiteral("%1 x %2").arg(sub->width()).arg(sub->height())));
    QCOMPARE(window->size(), sub->widget()->size());

    QPointer<analytics::AnalyticsWindow> open(window);
    QTest::mouseClick(window->findChild<QPushButton*>("B4"), Qt::LeftButton);
    QTRY_VERIFY(open.isNull());
    QVERIFY(frame.area()->subWindowList().isEmpty());
    QVERIFY(dialogs.shown().isEmpty());
}

namespace {

// Whether the whole column lies inside the grid's viewport.
bool columnShown(const QTableView& grid, int column)
{
    const int left = grid.columnViewportPosition(column);
    return left >= 0 && left + grid.columnWidth(column) <= grid.viewport()->width();
}

}  // namespace

void AnalyticsInFrameTest::yearlyTableShowsTheMonthAndItsTotal_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("totalShown");  // with the month: they do not fit together early in the year
    QTest::newRow("31 December") << QDate(2026, 12, 31) << true;
    QTest::newRow("30 November") << QDate(2026, 11, 30) << true;
    QTest::newRow("30 June") << QDate(2026, 6, 30) << true;
    QTest::newRow("31 January") << QDate(2026, 1, 31) << false;
}

void AnalyticsInFrameTest::yearlyTableShowsTheMonthAndItsTotal()
{
    QFETCH(QDate, today);
    QFETCH(bool, totalShown);
    TestData data(today);
    data.addAccount(2, QStringLiteral("Питание"));
    data.addExpense(today, 2, 1250.5, QStringLiteral("Хлеб"));
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    analytics::AnalyticsWindow* window = frame.showAnalyticsWindow();
    auto* grid = window->findChild<QTableView*>("DataGrid1");
    QVERIFY(grid);
    const int month = today.month();
    const int total = grid->model()->columnCount() - 1;
    QCOMPARE(grid->model()->headerData(total, Qt::Horizontal).toString(), QStringLiteral("ИТОГО"));
    // Scrolled once the grid is laid out in the shown window.
    QTRY_VERIFY2(columnShown(*grid, month) && columnShown(*grid, total) == totalShown,
                 qPrintable(QStringLiteral("first column %1").arg(grid->columnAt(0))));
    QCOMPARE(grid->currentIndex(), grid->model()->index(0, 0));
    if (!totalShown)
        QVERIFY(columnShown(*grid, 0));  // an early month shows beside the account's name

    // "Пересчитать" builds the table again: it is scrolled the same way.
    grid->horizontalScrollBar()->setValue(0);
    QTest::mouseClick(window->findChild<QPushButton*>("B1"), Qt::LeftButton);
    QVERIFY(columnShown(*grid, month));
    QCOMPARE(columnShown(*grid, total), totalShown);
    QVERIFY(dialogs.shown().isEmpty());
}

void AnalyticsInFrameTest::recomputeWithChartsTickedWritesThePeriodBoxes()
{
    TestData data;  // today 15.03.2006
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    analytics::AnalyticsWindow* window = frame.showAnalyticsWindow();
    QTest::mouseClick(window->findChild<QCheckBox*>("C1"), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QPushButton*>("B1"), Qt::LeftButton);
    charts::ChartsWindow* charts = frame.chartsWindow();
    QVERIFY(charts);
    QCOMPARE(charts->findChild<QLineEdit*>("T1")->text(), QStringLiteral("3 - Март"));
    QCOMPARE(charts->findChild<QLineEdit*>("T2")->text(), QStringLiteral("2006"));

    // Again with another period: the same charts window, its boxes rewritten.
    auto* months = window->findChild<QComboBox*>("Combo1");
    months->setCurrentIndex(months->findText(QStringLiteral("11 - Ноябрь")));
    QTest::mouseClick(window->findChild<QPushButton*>("B1"), Qt::LeftButton);
    QCOMPARE(frame.chartsWindow(), charts);
    QCOMPARE(charts->findChild<QLineEdit*>("T1")->text(), QStringLiteral("11 - Ноябрь"));
    QVERIFY(dialogs.shown().isEmpty());
}

// A 1366 x 768 screen: the frame made to fit it (less the title bar and a task bar) cuts the
// analytics window; the client area scrolls so that "Закрыть" can be reached.
void AnalyticsInFrameTest::smallerFrameScrollsToTheWindowsButtons()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QCOMPARE(frame.area()->size(), shell::MainFrame::initialClientSize());
    analytics::AnalyticsWindow* window = frame.showAnalyticsWindow();
    frame.resize(1366, 768 - 30 - 40);
    QTRY_COMPARE(frame.size(), QSize(1366, 698));

    QScrollBar* scroll = frame.area()->verticalScrollBar();
    QTRY_VERIFY(scroll->isVisible());
    QWidget* viewport = frame.area()->viewport();
    auto* close = window->findChild<QPushButton*>("B4");
    const auto shown = [&] {
        const QRect place(close->mapTo(viewport, QPoint(0, 0)), close->size());
        return viewport->rect().contains(place);
    };
    QVERIFY(!shown());
    scroll->setValue(scroll->maximum());
    QTRY_VERIFY(shown());
    QPointer<analytics::AnalyticsWindow> open(window);
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY(open.isNull());
    QVERIFY(dialogs.shown().isEmpty());
}

SALDIRO_TEST_MAIN(AnalyticsInFrameTest)
#include "tst_analytics_in_frame.moc"
