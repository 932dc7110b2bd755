// The charts window as the main frame opens it from the analytics window: "Пересчитать" with
// "Диаграмма" ticked.

#include "support/TestData.h"
#include "support/TestMain.h"

#include "analytics/AnalyticsWindow.h"
#include "charts/ChartsWindow.h"
#include "charts/ExpenseChart.h"
#include "shell/MainFrame.h"
#include "support/ScriptedDialogService.h"
#include "support/WindowDriving.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace saldiro;
using saldiro::testing::TestData;
using saldiro::testing::clickIn;
using saldiro::testing::control;

namespace {

const charts::ChartData& monthChart(QWidget* window)
{
    return control<charts::ExpenseChartView>(window, "MSChart1")->data();
}

}  // namespace

class ChartsFrameTest : public QObject {
    Q_OBJECT
private slots:
    void recalculateOpensChartsAndWritesThePeriod();
    void chartsComeToTheFrontAfterAMessage();
    void windowOpenedWithoutExpensesKeepsItsSize();
};

void ChartsFrameTest::recalculateOpensChartsAndWritesThePeriod()
{
    TestData data(QDate(2006, 3, 15));
    ui::ScriptedDialogService dialogs;
    data.addAccount(1, QStringLiteral("Продукты"));
    data.addBank(QDate(2005, 2, 1), 100.0);
    data.addExpense(QDate(2006, 3, 2), 1, 40.0);
    data.addExpense(QDate(2005, 2, 2), 1, 9.0);

    shell::MainFrame frame;
    frame.show();
    analytics::AnalyticsWindow* analytics = frame.showAnalyticsWindow();
    QVERIFY(!frame.chartsWindow());
    clickIn(analytics, "B1");
    QVERIFY(!frame.chartsWindow());  // "Диаграмма" not ticked

    control<QCheckBox>(analytics, "C1")->setChecked(true);
    clickIn(analytics, "B1");
    QPointer<charts::ChartsWindow> window = frame.chartsWindow();
    QVERIFY(window);
    QCOMPARE(control<QLineEdit>(window, "T1")->text(), QStringLiteral("3 - Март"));
    QCOMPARE(control<QLineEdit>(window, "T2")->text(), QStringLiteral("2006"));
    QCOMPARE(monthChart(window).rowLabel, QStringLiteral("03.2006"));
    QCOMPARE(monthChart(window).series.first().value, data::Money::fromKopecks(4000));

    // Again with another period: the open window comes forward with new boxes, its charts
    // wait for its own rebuild button.
    control<QComboBox>(analytics, "Combo1")->setCurrentIndex(1);  // "2 - Февраль"
    saldiro::testing::chooseIn(analytics, "Combo2", QStringLiteral("2005"));
    clickIn(analytics, "B1");
    QCOMPARE(frame.chartsWindow(), window.data());
    QCOMPARE(control<QLineEdit>(window, "T1")->text(), QStringLiteral("2 - Февраль"));
    QCOMPARE(control<QLineEdit>(window, "T2")->text(), QStringLiteral("2005"));
    QCOMPARE(monthChart(window).rowLabel, QStringLiteral("03.2006"));
    clickIn(window, "Command1");
    QCOMPARE(monthChart(window).rowLabel, QStringLiteral("02.2005"));
    QCOMPARE(monthChart(window).series.first().value, data::Money::fromKopecks(900));

    // "Закрыть" unloads it; the next recalculation loads it afresh.
    clickIn(window, "B1");
    QTRY_VERIFY(!window);
    clickIn(analytics, "B1");
    QVERIFY(frame.chartsWindow());
    QCOMPARE(monthChart(frame.chartsWindow()).rowLabel, QStringLiteral("02.2005"));

    // Once the analytics window is closed, a rebuild shows the current period.
    QPointer<analytics::AnalyticsWindow> open(analytics);
    clickIn(analytics, "B4");
    QTRY_VERIFY(!open);
    clickIn(frame.chartsWindow(), "Command1");
    QCOMPARE(monthChart(frame.chartsWindow()).rowLabel, QStringLiteral("03.2006"));
    QCOMPARE(monthChart(frame.chartsWindow()).series.first().value, data::Money::fromKopecks(4000));
    QVERIFY(dialogs.unexpected().isEmpty());
}

// "Пересчитать" with "Расходы" and no account: the message comes on the way (here a real
// modal box takes the activation, as the message box does), then the charts open; they are
// in front with the focus once the frame is active again.
void ChartsFrameTest::chartsComeToTheFrontAfterAMessage()
{
    TestData data(QDate(2006, 3, 15));
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    analytics::AnalyticsWindow* analytics = frame.showAnalyticsWindow();
    dialogs.whileShown = [&](const ui::RecordedDialog&) {
        QDialog box(&frame);
        QTimer::singleShot(50, &box, &QDialog::accept);
        box.exec();
    };
    clickIn(analytics, "O2");
    control<QCheckBox>(analytics, "C1")->setChecked(true);
    clickIn(analytics, "B1");
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Необходимо выбрать счет!")});
    QPointer<charts::ChartsWindow> window = frame.chartsWindow();
    QVERIFY(window);
    // The window system gives the frame back its activation once the box is gone.
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    QTest::qWait(50);  // what the frame's activation brings
    QCOMPARE(frame.area()->activeSubWindow(), window->parentWidget());
    QVERIFY(QApplication::focusWidget());
    QVERIFY2(window->isAncestorOf(QApplication::focusWidget()), qPrintable(QApplication::focusWidget()->objectName()));
}

// The first build finds no expenses: the charts are hidden. Once expenses are entered and
// the charts rebuilt, they have the window's full room, not a strip.
void ChartsFrameTest::windowOpenedWithoutExpensesKeepsItsSize()
{
    TestData data(QDate(2006, 3, 15));
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    charts::ChartsWindow* window = frame.showChartsWindow();
    QVERIFY(control(window, "MSChart1")->isHidden());
    const QSize opened = window->parentWidget()->size();

    data.addAccount(1, QStringLiteral("Продукты"));
    data.addExpense(QDate(2006, 3, 2), 1, 40.0);
    clickIn(window, "Command1");
    QCoreApplication::processEvents();
    for (const char* name : {"MSChart1", "MSChart2"}) {
        QWidget* chart = control(window, name);
        QVERIFY(chart->isVisible());
        QVERIFY2(chart->height() >= chart->minimumHeight() && chart->width() >= chart->minimumWidth(),
                 qPrintable(QStringLiteral("%1 x %2").arg(chart->width()).arg(chart->height())));
    }
    QCOMPARE(window->parentWidget()->size(), opened);

    // The same size as a window first opened with expenses.
    QPointer<charts::ChartsWindow> first(window);
    clickIn(window, "B1");
    QTRY_VERIFY(!first);
    QCOMPARE(frame.showChartsWindow()->parentWidget()->size(), opened);
    QVERIFY(dialogs.shown().isEmpty());
}

SALDIRO_TEST_MAIN(ChartsFrameTest)
#include "tst_charts_frame.moc"
