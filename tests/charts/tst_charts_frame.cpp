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

#include <QCheckBox>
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
    QCOMPARE(monthChart(window).series.first().value, 40.0);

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
    QCOMPARE(monthChart(window).series.first().value, 9.0);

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
    QCOMPARE(monthChart(frame.chartsWindow()).series.first().value, 40.0);
    QVERIFY(dialogs.unexpected().isEmpty());
}

SALDIRO_TEST_MAIN(ChartsFrameTest)
#include "tst_charts_frame.moc"
