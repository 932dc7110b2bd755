// The report buttons of the analytics window: each refreshes, then previews its report over
// the period and account chosen, with the rows the refresh has just built.

#include "support/TestData.h"
#include "support/TestMain.h"

#include "analytics/AnalyticsWindow.h"
#include "reports/ReportPainter.h"
#include "reports/ReportPreview.h"
#include "support/ScriptedDialogService.h"
#include "support/WindowDriving.h"

#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>

using namespace saldiro;
using saldiro::testing::TestData;
using saldiro::testing::control;

namespace {

// Selects the first item whose text starts with the prefix. Callers include the dash, as in "12
// -", so account 12 cannot be mistaken for one numbered 120. When nothing matches, QFAIL marks the
// test failed but returns only from this helper, so the calling test runs on with the old choice.
void pick(QComboBox* list, const QString& prefix)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i).startsWith(prefix)) {
            list->setCurrentIndex(i);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no item %1").arg(prefix)));
}

// Finds the preview among the window's children by object name, which is the layout name, and
// paginates its report again. The tests can then compare element texts instead of painted pixels.
// The list is empty when there is no such preview or it has no report, so callers check the page
// count before they index a page.
QList<reports::ReportPage> previewPages(QWidget* window, const QString& layout, QString* title = nullptr)
{
    auto* preview = window->findChild<QPrintPreviewDialog*>(layout);
    if (!preview)
        return {};
    if (title)
        *title = preview->windowTitle();
    const reports::Report* report = reports::previewedReport(preview);
    return report ? reports::paginate(report->layout, report->data) : QList<reports::ReportPage>{};
}

// Gathers the texts of the elements with one name, in the order the page gives them; the tests on
// row order rely on that. A name absent from the page gives an empty list.
QStringList texts(const reports::ReportPage& page, const QString& name)
{
    QStringList list;
    for (const reports::PlacedElement* e : page.named(name))
        list.append(e->text);
    return list;
}

}  // namespace

class ReportButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void receiptsOfTheCurrentMonthNewestFirst();
    void receiptsOfThePickedPeriod();
    void expensesOfTheChosenAccount();
};

// No period is picked here, so the report must take March 2005 by itself, the month of the date
// given to TestData. The receipts are added oldest first and expected in the reverse order, so
// plain insertion order would fail.
void ReportButtonsTest::receiptsOfTheCurrentMonthNewestFirst()
{
    TestData data(QDate(2005, 3, 25));
    ui::ScriptedDialogService dialogs;
    data.addBank(QDate(2005, 3, 3), 2000.0, QStringLiteral("Зарплата"));
    data.addBank(QDate(2005, 3, 20), -500.0, QStringLiteral("Снято"));
    data.addBank(QDate(2005, 4, 1), 7.0);  // another month

    analytics::AnalyticsWindow window;
    QTest::mouseClick(control<QPushButton>(&window, "B2"), Qt::LeftButton);
    QString title;
    const QList<reports::ReportPage> pages = previewPages(&window, QStringLiteral("DataReport1"), &title);
    // QCOMPARE leaves the test on a mismatch, so pages[0] below is not reached when the preview is
    // missing.
    QCOMPARE(pages.size(), 1);
    QCOMPARE(title, QStringLiteral("Статистика поступлений за месяц"));
    QCOMPARE(texts(pages[0], QStringLiteral("Label5")), QStringList{QStringLiteral("Статистика поступлений за")});
    QCOMPARE(texts(pages[0], QStringLiteral("L6")), QStringList{QStringLiteral("03.2005")});
    QCOMPARE(texts(pages[0], QStringLiteral("Text1")), (QStringList{QStringLiteral("20.03.2005"), QStringLiteral("03.03.2005")}));
    // The thousands are parted by a no-break space, written as an escape because in the source it
    // would look like an ordinary one.
    QCOMPARE(texts(pages[0], QStringLiteral("Text2")), (QStringList{QStringLiteral("-500,00"), QStringLiteral("2\u00a0000,00")}));
    QCOMPARE(texts(pages[0], QStringLiteral("Text3")), (QStringList{QStringLiteral("Снято"), QStringLiteral("Зарплата")}));
    QVERIFY(dialogs.unexpected().isEmpty());
}

void ReportButtonsTest::receiptsOfThePickedPeriod()
{
    TestData data(QDate(2005, 3, 25));
    ui::ScriptedDialogService dialogs;
    // Two receipts a day for 28 days make 56 rows, enough to run over onto a second page. They lie
    // in November 2006, away from the month the window opens on, so they show up only if the
    // picked period is used.
    for (int day = 1; day <= 28; ++day) {
        data.addBank(QDate(2006, 11, day), 10.0 * day);
        data.addBank(QDate(2006, 11, day), -1.0 * day);
    }
    analytics::AnalyticsWindow window;
    pick(control<QComboBox>(&window, "Combo1"), QStringLiteral("11 -"));
    pick(control<QComboBox>(&window, "Combo2"), QStringLiteral("2006"));
    // Pressed without "Пересчитать": the report still shows the new period.
    QTest::mouseClick(control<QPushButton>(&window, "B2"), Qt::LeftButton);
    const QList<reports::ReportPage> pages = previewPages(&window, QStringLiteral("DataReport1"));
    QCOMPARE(pages.size(), 2);
    QCOMPARE(texts(pages[0], QStringLiteral("L6")), QStringList{QStringLiteral("11.2006")});
    // The period stands on the first page only, while the numbers in the two labels below are on
    // the second page too.
    QVERIFY(texts(pages[1], QStringLiteral("L6")).isEmpty());
    QCOMPARE(texts(pages[1], QStringLiteral("Label11")), QStringList{QStringLiteral("2")});
    QCOMPARE(texts(pages[1], QStringLiteral("Label12")), QStringList{QStringLiteral("2")});
    // The rows of both pages must add up to the 56 stored; one lost or repeated at the page break
    // would change the sum.
    QCOMPARE(texts(pages[0], QStringLiteral("Text1")).size() + texts(pages[1], QStringLiteral("Text1")).size(), 56);
}

// Two accounts have an expense in the same month, so the single row expected below proves that the
// account filters the report, not just the period.
void ReportButtonsTest::expensesOfTheChosenAccount()
{
    TestData data(QDate(2005, 3, 25));
    ui::ScriptedDialogService dialogs;
    data.addAccount(12, QStringLiteral("Продукты"));
    data.addAccount(13, QStringLiteral("Транспорт"));
    data.addPurse(1, QStringLiteral("Основной"));
    data.addExpense(QDate(2005, 3, 5), 12, 150.0, QStringLiteral("Хлеб"), QStringLiteral("у дома"));
    data.addExpense(QDate(2005, 3, 7), 13, 30.0, QStringLiteral("Метро"));

    analytics::AnalyticsWindow window;
    auto* expenses = control<QRadioButton>(&window, "O2");
    // A radio button takes clicks only on its circle and text. The default click goes to the
    // middle of the widget, which can miss both when the button is stretched wider than its text.
    QTest::mouseClick(expenses, Qt::LeftButton, {}, QPoint(8, expenses->height() / 2));  // on its circle
    auto* report = control<QPushButton>(&window, "B3");
    // A click on a disabled button would do nothing, so this check tells a button left disabled
    // from a report that failed to open.
    QVERIFY(report->isEnabled());
    pick(control<QComboBox>(&window, "R2"), QStringLiteral("12 -"));
    QTest::mouseClick(report, Qt::LeftButton);
    QString title;
    const QList<reports::ReportPage> pages = previewPages(&window, QStringLiteral("DataReport2"), &title);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(title, QStringLiteral("Статистика расходов за месяц"));
    QCOMPARE(texts(pages[0], QStringLiteral("L6")), QStringList{QStringLiteral("03.2005")});
    QCOMPARE(texts(pages[0], QStringLiteral("L7")), QStringList{QStringLiteral("12 - Продукты")});
    QCOMPARE(texts(pages[0], QStringLiteral("Text3")), QStringList{QStringLiteral("Хлеб")});
    QCOMPARE(texts(pages[0], QStringLiteral("Text5")), QStringList{QStringLiteral("у дома")});
    QCOMPARE(texts(pages[0], QStringLiteral("Text2")), QStringList{QStringLiteral("150,00")});
    // The purse has a name found nowhere else in the test data, so a search through every element
    // of the page shows whether it got into the report.
    for (const reports::PlacedElement& e : pages[0].elements)
        QVERIFY2(e.text != QStringLiteral("Основной"), qPrintable(e.name));
    QVERIFY(dialogs.unexpected().isEmpty());
}

SALDIRO_TEST_MAIN(ReportButtonsTest)
#include "tst_report_buttons.moc"
