// The charts window as the main frame opens it from the analytics window: "Пересчитать" with
// "Диаграмма" ticked.

#include "support/TestData.h"
#include "support/TestMain.h"

#include "analytics/AnalyticsWindow.h"
#include "charts/ChartsWindow.h"
#include "charts/ExpenseChart.h"
#include "shell/MainFrame.h"
#include "support/ScriptedDialogService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace saldiro;
using saldiro::testing::TestData;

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
    QTest::mouseClick(analytics->B1, Qt::LeftButton);
    QVERIFY(!frame.chartsWindow());  // "Диаграмма" not ticked

    analytics->C1->setChecked(true);
    QTest::mouseClick(analytics->B1, Qt::LeftButton);
    QPointer<charts::ChartsWindow> window = frame.chartsWindow();
    QVERIFY(window);
    QCOMPARE(window->T1->text(), QStringLiteral("3 - Март"));
    QCOMPARE(window->T2->text(), QStringLiteral("2006"));
    QCOMPARE(window->MSChart1->data().rowLabel, QStringLiteral("03.2006"));
    QCOMPARE(window->MSChart1->data().series.first().value, 40.0);

    // Again with another period: the open window comes forward with new boxes, its charts
    // wait for its own rebuild button.
    analytics->Combo1->setCurrentIndex(1);  // "2 - Февраль"
    analytics->Combo2->setCurrentIndex(analytics->Combo2->findText(QStringLiteral("2005")));
    QTest::mouseClick(analytics->B1, Qt::LeftButton);
    QCOMPARE(frame.chartsWindow(), window.data());
    QCOMPARE(window->T1->text(), QStringLiteral("2 - Февраль"));
    QCOMPARE(window->T2->text(), QStringLiteral("2005"));
    QCOMPARE(window->MSChart1->data().rowLabel, QStringLiteral("03.2006"));
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    QCOMPARE(window->MSChart1->data().rowLabel, QStringLiteral("02.2005"));
    QCOMPARE(window->MSChart1->data().series.first().value, 9.0);

    // "Закрыть" unloads it; the next recalculation loads it afresh.
    QTest::mouseClick(window->B1, Qt::LeftButton);
    QTRY_VERIFY(!window);
    QTest::mouseClick(analytics->B1, Qt::LeftButton);
    QVERIFY(frame.chartsWindow());
    QCOMPARE(frame.chartsWindow()->MSChart1->data().rowLabel, QStringLiteral("02.2005"));
    QVERIFY(dialogs.unexpected().isEmpty());
}

SALDIRO_TEST_MAIN(ChartsFrameTest)
#include "tst_charts_frame.moc"
