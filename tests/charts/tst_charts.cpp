// The charts window: what ChartBegin charts for a period and threshold, and the chart objects
// that draw it.

#include "support/TestData.h"
#include "support/TestMain.h"

#include "books/Period.h"
#include "charts/ChartData.h"
#include "charts/ChartsWindow.h"
#include "charts/ExpenseChart.h"
#include "support/ScriptedDialogService.h"
#include "support/WindowDriving.h"

#include <QBarSeries>
#include <QBarSet>
#include <QBarCategoryAxis>
#include <QComboBox>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScatterSeries>

#include <array>
#include <cmath>

using namespace saldiro;
using saldiro::charts::ChartData;
using saldiro::charts::ChartSeries;
using saldiro::charts::ChartsWindow;
using saldiro::charts::ExpenseChartView;
using saldiro::testing::TestData;
using saldiro::testing::control;

namespace {

// Builds the expected series from legend and roubles, with no budget set. The legends must carry
// the exact spaces the window produces, since whole lists are compared.
QList<ChartSeries> series(std::initializer_list<std::pair<const char*, double>> items)
{
    QList<ChartSeries> list;
    for (const auto& [legend, value] : items)
        list.append({QString::fromUtf8(legend), data::Money::fromRoubles(value), std::nullopt});
    return list;
}

// The chart may also hold scatter series for markers, so the bars are picked by type, not by
// position. Null if there are none.
QBarSeries* barsOf(QChart* chart)
{
    for (QAbstractSeries* s : chart->series()) {
        if (auto* bars = qobject_cast<QBarSeries*>(s))
            return bars;
    }
    return nullptr;
}

// Returns a reference to what the view holds now, so the tests call it anew after each rebuild.
const ChartData& chartIn(QWidget* window, const char* name)
{
    return control<ExpenseChartView>(window, name)->data();
}

// CIE76 colour difference of two sRGB colours (D65 white).
double deltaE(const QColor& p, const QColor& q)
{
    // Converts sRGB to linear light, then to XYZ relative to the D65 white, then to L, a, b. White
    // gives x = y = z = 1, hence L = 116 - 16 = 100 with a and b near 0.
    const auto lab = [](const QColor& c) {
        const auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        // The cube root is too steep near black, so a straight line takes over below 0.008856.
        const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
        const double r = lin(c.redF()), g = lin(c.greenF()), b = lin(c.blueF());
        const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
        const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
        const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
        return std::array<double, 3>{116.0 * y - 16.0, 500.0 * (x - y), 200.0 * (y - z)};
    };
    const auto a = lab(p);
    const auto b = lab(q);
    // The plain distance in Lab space, using the three-argument hypot of C++17.
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// A real click on the rebuild button, so a changed threshold or period takes the same path as for
// the user.
void rebuild(QWidget* window)
{
    QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
}

}  // namespace

class ChartsTest : public QObject {
    Q_OBJECT
private slots:
    void periodAndRowLabels_data();
    void periodAndRowLabels();
    void thresholdLeavesOutOnlyTheValue_data();
    void thresholdLeavesOutOnlyTheValue();
    void totalsAreComparedAsCurrency();
    void accountsInTextOrderWithTheirNames();
    void monthWithoutExpensesHidesOnlyTheMonthChart();
    void windowChartsThePeriodOfItsSource();
    void chartObjectsDrawTheData();
    void seriesColoursAreDistinctAndVisible_data();
    void seriesColoursAreDistinctAndVisible();
    void periodBoxesAndClosing();
};

void ChartsTest::periodAndRowLabels_data()
{
    // The first two columns are the texts picked in the period lists, the last two the labels
    // expected on the charts. The month label pads to two digits, the year label ignores the
    // month.
    QTest::addColumn<QString>("monthItem");
    QTest::addColumn<QString>("yearText");
    QTest::addColumn<QString>("monthLabel");
    QTest::addColumn<QString>("yearLabel");
    // Today is 15.03.2006 in every test.
    QTest::newRow("lists empty: today") << "" << "" << "03.2006" << "2006";
    QTest::newRow("march 2005") << "3 - Март" << "2005" << "03.2005" << "2005";
    QTest::newRow("december 2005") << "12 - Декабрь" << "2005" << "12.2005" << "2005";
    // Each missing part is filled in from today on its own: the month becomes 03 while the chosen
    // year 2004 stays.
    QTest::newRow("only the year") << "" << "2004" << "03.2004" << "2004";
    QTest::newRow("only the month") << "11 - Ноябрь" << "" << "11.2006" << "2006";
}

void ChartsTest::periodAndRowLabels()
{
    QFETCH(QString, monthItem);
    QFETCH(QString, yearText);
    QFETCH(QString, monthLabel);
    QFETCH(QString, yearLabel);
    TestData data;
    // The period and its labels are computed by free functions, so this test needs no window.
    const books::Period period = books::analysisPeriod(monthItem, yearText);
    QCOMPARE(charts::monthRowLabel(period), monthLabel);
    QCOMPARE(charts::yearRowLabel(period), yearLabel);
}

void ChartsTest::thresholdLeavesOutOnlyTheValue_data()
{
    // "charted" is the bar value expected for the first account: its total, or 0 when the total is
    // above the threshold.
    QTest::addColumn<QString>("threshold");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("charted");
    QTest::addColumn<int>("messages");
    // An empty box still has a limit. This total passes, while the last row, two kopecks higher,
    // is cut to 0.
    QTest::newRow("empty: nothing left out") << "" << 99999999.99 << 99999999.99 << 0;
    QTest::newRow("equal is charted") << "500" << 500.0 << 500.0 << 0;
    // Only a total strictly above the threshold is left out: 500.00 stays and 500.01 becomes 0.
    QTest::newRow("a cent above is 0") << "500" << 500.01 << 0.0 << 0;
    QTest::newRow("decimal comma") << "500,5" << 500.5 << 500.5 << 0;
    QTest::newRow("letters: one message, nothing left out") << "abc" << 70000.0 << 70000.0 << 1;
    QTest::newRow("above the default") << "" << 100000000.01 << 0.0 << 0;
}

void ChartsTest::thresholdLeavesOutOnlyTheValue()
{
    QFETCH(QString, threshold);
    QFETCH(double, total);
    QFETCH(double, charted);
    QFETCH(int, messages);
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addAccount(1, QStringLiteral("Продукты"));
    data.addAccount(2, QStringLiteral("Транспорт"));
    // The total is made of two expenses, the second account stays small.
    data.addExpense(QDate(2006, 3, 2), 1, total - 100.0);
    // Splitting the total shows that the sum is compared, not the single expense. For 500.01 the
    // parts are 400.01 and 100, both below 500, yet the account is charted as 0.
    data.addExpense(QDate(2006, 3, 20), 1, 100.0);
    data.addExpense(QDate(2006, 3, 5), 2, 10.0);

    ChartsWindow window;
    // Building the window already draws the charts once, and the threshold it starts with must
    // raise no message.
    QVERIFY(dialogs.shown().isEmpty());
    control<QLineEdit>(&window, "T3")->setText(threshold);
    rebuild(&window);

    // Two charts are rebuilt, but a bad threshold is reported once, not once per chart.
    QCOMPARE(dialogs.shown().size(), messages);
    if (messages) {
        QCOMPARE(dialogs.shown().first().title, QStringLiteral("Ошибка"));
        QCOMPARE(dialogs.shown().first().text, QStringLiteral("Необходимо вводить число!"));
        QCOMPARE(dialogs.shown().first().kind, ui::DialogKind::Information);
        QCOMPARE(control<QLineEdit>(&window, "T3")->text(), threshold);  // the user's text stays
    }
    // The month and the year chart are compared separately; here both hold the same total.
    for (const ChartData& chart : {chartIn(&window, "MSChart1"), chartIn(&window, "MSChart2")}) {
        QVERIFY(chart.visible);
        // An account above the threshold keeps its series and its place in the legend. Only its
        // value drops to 0.
        QCOMPARE(chart.series.size(), 2);
        QCOMPARE(chart.series[0].legend, QStringLiteral(" Продукты"));
        QCOMPARE(chart.series[0].value, data::Money::fromRoubles(charted));
        // 10 roubles are 1000 kopecks, below every threshold used here, so leaving out the first
        // account must not touch the second.
        QCOMPARE(chart.series[1].value, data::Money::fromKopecks(1000));
    }
}

void ChartsTest::totalsAreComparedAsCurrency()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addAccount(1, QStringLiteral("Продукты"));
    data.addExpense(QDate(2006, 3, 1), 1, 0.1);
    data.addExpense(QDate(2006, 3, 2), 1, 0.2);  // summed as 0.30000000000000004
    ChartsWindow window;
    // As doubles, 0.1 + 0.2 lies just above 0.3 and the account would be cut to 0. As money both
    // sides are 30 kopecks, so the total counts as equal and is charted.
    control<QLineEdit>(&window, "T3")->setText(QStringLiteral("0,3"));
    rebuild(&window);
    QCOMPARE(chartIn(&window, "MSChart1").series.first().value, data::Money::fromKopecks(30));
}

void ChartsTest::accountsInTextOrderWithTheirNames()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addAccount(2, QStringLiteral("Транспорт"));
    data.addAccount(10, QStringLiteral("Связь"));
    // The legend is the part between the first and second dash of "3 - Мука - белая - высший
    // сорт", which gives " Мука " with both its spaces.
    data.addAccount(3, QStringLiteral("Мука - белая - высший сорт"));
    // Removed from the dictionary further down, after its expense is stored. That leaves an
    // expense whose account no longer exists.
    data.addAccount(4, QStringLiteral("Удаленный"));
    data.addExpense(QDate(2006, 3, 1), 2, 20.0);
    data.addExpense(QDate(2006, 3, 2), 10, 100.0);
    data.addExpense(QDate(2006, 3, 3), 10, 5.5);
    data.addExpense(QDate(2006, 3, 4), 3, 3.0);
    data.addExpense(QDate(2006, 3, 5), 4, 4.0);
    data.addExpense(QDate(2006, 3, 6), 7, 7.0);  // an account code that was never registered
    data.addExpense(QDate(2006, 4, 1), 2, 1.0);  // April: the year chart only
    // Run before the window is built, as the charts are filled in its constructor. Neither account
    // 4 nor the unregistered 7 may appear in the lists below.
    data.exec("DELETE FROM Bills_Dict WHERE F0 = 4");

    ChartsWindow window;
    // Ordered by the account's text: "10 - ..." before "2 - " before "3 - ".
    const QList<ChartSeries> month = series({{" Связь", 105.5}, {" Транспорт", 20.0}, {" Мука ", 3.0}});
    QCOMPARE(chartIn(&window, "MSChart1").series, month);
    // The April expense adds 1 to Транспорт, 20 + 1 = 21. The other sums equal those of March.
    const QList<ChartSeries> year = series({{" Связь", 105.5}, {" Транспорт", 21.0}, {" Мука ", 3.0}});
    QCOMPARE(chartIn(&window, "MSChart2").series, year);
    QVERIFY(dialogs.shown().isEmpty());
}

void ChartsTest::monthWithoutExpensesHidesOnlyTheMonthChart()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addAccount(1, QStringLiteral("Продукты"));
    data.addExpense(QDate(2006, 1, 31), 1, 10.0);
    data.addExpense(QDate(2006, 4, 1), 1, 20.0);  // the days around March count in neither month

    ChartsWindow window;
    // isVisible() is true only when the parents are shown too, so the window has to be on screen.
    // isHidden() reads the widget's own state.
    window.show();
    QVERIFY(control(&window, "MSChart1")->isHidden());
    QVERIFY(control<QLabel>(&window, "Label4")->isVisible());
    QCOMPARE(control<QLabel>(&window, "Label4")->text(), QStringLiteral("РАСХОДОВ НЕ БЫЛО!!!"));
    QVERIFY(control(&window, "MSChart2")->isVisible());
    // The month chart being hidden doesn't affect the year: 10 from January and 20 from April are
    // charted as 30.
    QCOMPARE(chartIn(&window, "MSChart2").series, series({{" Продукты", 30.0}}));

    // Once March has expenses, a rebuild shows the month chart again.
    data.addExpense(QDate(2006, 3, 1), 1, 5.0);
    rebuild(&window);
    QVERIFY(control(&window, "MSChart1")->isVisible());
    QCOMPARE(chartIn(&window, "MSChart1").series, series({{" Продукты", 5.0}}));

    // A year without any expense hides both.
    data.exec("DELETE FROM Bills");
    rebuild(&window);
    QVERIFY(control(&window, "MSChart1")->isHidden());
    QVERIFY(control(&window, "MSChart2")->isHidden());
    // Label3 does for the year chart what Label4 does for the month chart. With no expenses at all
    // both charts give way, still without a dialog.
    QVERIFY(control<QLabel>(&window, "Label3")->isVisible());
    QVERIFY(dialogs.shown().isEmpty());
}

void ChartsTest::windowChartsThePeriodOfItsSource()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addAccount(1, QStringLiteral("Продукты"));
    data.addExpense(QDate(2005, 12, 24), 1, 12.0);
    data.addExpense(QDate(2006, 1, 1), 1, 100.0);  // the day after December 2005
    data.addExpense(QDate(2006, 3, 1), 1, 3.0);

    // The source below captures this variable by reference, so assigning to it later changes the
    // answer to the next request.
    books::Period given{3, 2006};
    int asked = 0;
    ChartsWindow window([&] {
        ++asked;
        return given;
    });
    // Both charts are built from a single request, so they can't end up showing different periods.
    QCOMPARE(asked, 1);
    QCOMPARE(chartIn(&window, "MSChart1").rowLabel, QStringLiteral("03.2006"));
    QCOMPARE(chartIn(&window, "MSChart1").series, series({{" Продукты", 3.0}}));

    // The charts keep their period until the rebuild button asks for the new one.
    given = {12, 2005};
    // The source already answers December 2005, but nothing has asked it yet.
    QCOMPARE(chartIn(&window, "MSChart1").rowLabel, QStringLiteral("03.2006"));
    rebuild(&window);
    QCOMPARE(asked, 2);
    QCOMPARE(chartIn(&window, "MSChart1").rowLabel, QStringLiteral("12.2005"));
    QCOMPARE(chartIn(&window, "MSChart1").series, series({{" Продукты", 12.0}}));
    QCOMPARE(chartIn(&window, "MSChart2").rowLabel, QStringLiteral("2005"));
    // The 100 of 1 January 2006 belongs to the next year and must not slip into 2005 through a
    // wrong end date.
    QCOMPARE(chartIn(&window, "MSChart2").series, series({{" Продукты", 12.0}}));

    // Without a source: the current period.
    ChartsWindow alone;
    QCOMPARE(chartIn(&alone, "MSChart1").rowLabel, QStringLiteral("03.2006"));
    // The year 2006 holds 100 + 3 = 103, and the 12 from December 2005 stay out.
    QCOMPARE(chartIn(&alone, "MSChart2").series, series({{" Продукты", 103.0}}));
    QVERIFY(dialogs.unexpected().isEmpty());
}

void ChartsTest::chartObjectsDrawTheData()
{
    // Filled by hand, so the drawing is tested apart from the queries and the window.
    ChartData data;
    data.visible = true;
    data.rowLabel = QStringLiteral("03.2005");
    // The middle account has a value of 0, as one above the threshold would, and must still get
    // its bar set and legend entry.
    data.series = series({{" Связь", 105.5}, {" Транспорт", 0.0}, {" Мука ", 3.0}});
    data.firstSeriesMarker = {false, charts::kMarkerStyleX, 60, QColor(0, 0, 0)};

    charts::ExpenseChartView view;
    view.resize(500, 400);
    view.draw(data);
    view.show();
    QChart* chart = view.chart();
    QBarSeries* bars = barsOf(chart);
    QVERIFY(bars);
    // One series (bar set) per account, one category for the period.
    QCOMPARE(bars->count(), 3);
    QCOMPARE(bars->barSets()[0]->label(), QStringLiteral(" Связь"));
    // The chart has one category, so a set holds one value. The accounts differ by set, not by
    // position along the axis.
    QCOMPARE(bars->barSets()[0]->count(), 1);
    QCOMPARE(bars->barSets()[0]->at(0), 105.5);
    QCOMPARE(bars->barSets()[1]->at(0), 0.0);
    auto* categories = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).first());
    QVERIFY(categories);
    QCOMPARE(categories->categories(), QStringList{QStringLiteral("03.2005")});

    // Series 1: black outline and its X marker of size 60 at the top of its bar, not in the legend.
    QCOMPARE(bars->barSets()[0]->borderColor(), QColor(0, 0, 0));
    // None of these series has a budget, so the first series' marker is the only scatter series
    // expected here.
    QScatterSeries* marker = nullptr;
    for (QAbstractSeries* s : chart->series()) {
        if (auto* scatter = qobject_cast<QScatterSeries*>(s))
            marker = scatter;
    }
    QVERIFY(marker);
    QCOMPARE(marker->markerSize(), 60.0);
    QCOMPARE(marker->count(), 1);
    // The marker sits at the height of the value itself, so it marks the top of the bar for 105.5.
    QCOMPARE(marker->at(0).y(), 105.5);
    for (QLegendMarker* entry : chart->legend()->markers(marker))
        QVERIFY(!entry->isVisible());

    // Legend entries for every account, in the bottom left corner of the chart.
    QCOMPARE(chart->legend()->markers(bars).size(), 3);
    QVERIFY(chart->legend()->isVisible());
    // Positions are final only once the view is laid out on screen, so the geometry checks wait
    // for it.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The y axis points down: the plot has to end at or above the top of the legend, so the two
    // never overlap. The retry lets a pending layout finish.
    QTRY_VERIFY(chart->plotArea().bottom() <= chart->legend()->geometry().top());
    const QRectF legend = chart->legend()->geometry();
    QVERIFY(legend.left() < chart->plotArea().left());
    QVERIFY(legend.bottom() <= chart->rect().bottom());
    // Together with the line above, this keeps the legend's lower edge inside the chart and within
    // 20 pixels of its bottom.
    QVERIFY(legend.bottom() > chart->rect().bottom() - 20);
}

void ChartsTest::seriesColoursAreDistinctAndVisible_data()
{
    // The row counts go from a few accounts to more than a short fixed palette would cover without
    // repeating or fading colours.
    QTest::addColumn<int>("accounts");
    QTest::newRow("five") << 5;
    QTest::newRow("fifteen (the theme faded 11-15 to white)") << 15;
    QTest::newRow("forty") << 40;
}

void ChartsTest::seriesColoursAreDistinctAndVisible()
{
    QFETCH(int, accounts);
    ChartData data;
    data.visible = true;
    data.rowLabel = QStringLiteral("2005");
    for (int i = 0; i < accounts; ++i)
        data.series.append({QStringLiteral(" Счет %1").arg(i + 1), data::Money::fromKopecks(1000 + 100 * i), std::nullopt});
    charts::ExpenseChartView view;
    view.resize(600, 500);
    view.draw(data);
    QBarSeries* bars = barsOf(view.chart());
    QVERIFY(bars);
    QCOMPARE(bars->count(), accounts);

    // Each bar's colour, and its legend key drawn in the same colour.
    QList<QColor> colours;
    // The legend returns its keys in the order of the bar sets, which lets key i be compared with
    // bar i.
    const QList<QLegendMarker*> keys = view.chart()->legend()->markers(bars);
    QCOMPARE(keys.size(), accounts);
    for (int i = 0; i < accounts; ++i) {
        colours.append(bars->barSets()[i]->color());
        // A key in another colour would point the reader to the wrong account, even if all the
        // bars differed.
        QCOMPARE(keys[i]->brush().color(), colours.last());
    }
    const QColor background = view.chart()->backgroundBrush().color();
    // Both minimums start far above any possible difference, so the first comparison replaces
    // them.
    double nearestPair = 1e9;
    double nearestBackground = 1e9;
    for (int i = 0; i < accounts; ++i) {
        nearestBackground = std::min(nearestBackground, deltaE(colours[i], background));
        // Starting at i + 1 takes each pair once and never compares a colour with itself. Forty
        // accounts make 40 * 39 / 2 = 780 pairs.
        for (int j = i + 1; j < accounts; ++j)
            nearestPair = std::min(nearestPair, deltaE(colours[i], colours[j]));
    }
    // CIE76: about 2.3 is the least visible difference; these are plainly different colours.
    QVERIFY2(nearestPair >= 12.0, qPrintable(QString::number(nearestPair)));
    // The closest bar must stand further from the background than two bars from each other, so
    // that none fades into it. The message prints the distance measured.
    QVERIFY2(nearestBackground >= 25.0, qPrintable(QString::number(nearestBackground)));
}

void ChartsTest::periodBoxesAndClosing()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    QMdiArea area;
    // Created with new because the sub-window takes it over and closing deletes it. A local object
    // would be destroyed a second time.
    auto* window = new ChartsWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = area.addSubWindow(window);
    // Set on the sub-window as well, so that closing the inner window doesn't leave an empty frame
    // in the area.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    // QPointer turns null when the window is deleted, so the test can watch for it without
    // touching a dangling pointer.
    QPointer<ChartsWindow> alive = window;

    QCOMPARE(window->windowTitle(), QStringLiteral("Сальдиро (диаграммы)"));
    // The box keeps this initial text until a month is passed to setPeriodTexts.
    QCOMPARE(control<QLineEdit>(window, "T1")->text(), QStringLiteral("Text1"));
    for (QLineEdit* box : {control<QLineEdit>(window, "T1"), control<QLineEdit>(window, "T2")}) {
        QVERIFY(box->isReadOnly());
        QVERIFY(box->focusPolicy() & Qt::TabFocus);  // read from the keyboard
        QCOMPARE(box->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
    QVERIFY(!control<QPushButton>(window, "Command1")->icon().isNull());
    QVERIFY(control<QPushButton>(window, "Command1")->text().isEmpty());
    QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("B1"))->text(), QStringLiteral("Закрыть"));

    window->setPeriodTexts(QStringLiteral("3 - Март"), QStringLiteral("2006"));
    QCOMPARE(control<QLineEdit>(window, "T1")->text(), QStringLiteral("3 - Март"));
    QCOMPARE(control<QLineEdit>(window, "T2")->text(), QStringLiteral("2006"));
    // An empty month leaves T1 as it was, while the year is still updated. The two boxes are set
    // independently.
    window->setPeriodTexts(QString(), QStringLiteral("2005"));  // no month row: T1 stays
    QCOMPARE(control<QLineEdit>(window, "T1")->text(), QStringLiteral("3 - Март"));
    QCOMPARE(control<QLineEdit>(window, "T2")->text(), QStringLiteral("2005"));

    QTest::mouseClick(control<QPushButton>(window, "B1"), Qt::LeftButton);
    // Deletion on close is deferred to the event loop, so it needs the retry. After this line
    // "window" must not be used.
    QTRY_VERIFY(!alive);
    QVERIFY(area.subWindowList().isEmpty());
}

SALDIRO_TEST_MAIN(ChartsTest)
#include "tst_charts.moc"
