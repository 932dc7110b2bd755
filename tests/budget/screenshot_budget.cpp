// Opens the budget window in the main frame on a small set and saves pictures of the month and
// of the year, the charts and the forecast: screenshot_budget [directory] [dark]. "dark" paints it on a dark palette.
// Run under a real X server, e.g. xvfb-run -a -s "-screen 0 1400x1000x24".

#include "support/ScriptedDialogService.h"
#include "support/TestData.h"

#include "charts/ChartsWindow.h"
#include "plans/ForecastWindow.h"
#include "shell/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPalette>
#include <QStyleFactory>
#include <QTest>

using namespace saldiro;

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const bool dark = argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("dark");
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
        palette.setColor(QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
        palette.setColor(QPalette::Text, Qt::white);
        palette.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
        palette.setColor(QPalette::ButtonText, Qt::white);
        QApplication::setPalette(palette);
    }

    testing::TestData data(QDate(2006, 3, 15));
    ui::ScriptedDialogService dialogs;
    data.addAccount(1, QStringLiteral("Еда"));
    data.addAccount(2, QStringLiteral("Дом"));
    data.addAccount(3, QStringLiteral("Кино"));
    data.addAccount(4, QStringLiteral("Транспорт"));
    data.addPurse(1, QStringLiteral("Наличные"), 5000.0);
    data.addExpense(QDate(2006, 3, 2), 1, 850.0);
    data.addExpense(QDate(2006, 3, 4), 2, 300.0);
    data.addExpense(QDate(2006, 3, 5), 4, 420.0);
    data.addExpense(QDate(2006, 1, 4), 1, 1100.0);
    data.exec("INSERT INTO Budget (F0, F1, F2, F3) VALUES (1, 0, 1000.0, 0), (2, 0, 300.0, 0), (2, 200603, 200.0, 0), "
              "(4, 0, 1000.0, 1)");

    shell::MainFrame frame;
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame))
        return 1;
    frame.showOperationsWindow();
    frame.findChild<QAction*>(QStringLiteral("BudgetAction"))->trigger();
    QWidget* window = frame.budgetWindow();
    if (!window)
        return 1;
    QTest::qWait(200);
    const QString suffix = dark ? QStringLiteral("-dark") : QString();
    window->grab().save(QDir(out).filePath(QStringLiteral("budget%1.png").arg(suffix)));
    window->findChild<QCheckBox*>(QStringLiteral("BudgetYearView"))->setChecked(true);
    QTest::qWait(100);
    window->grab().save(QDir(out).filePath(QStringLiteral("budget-year%1.png").arg(suffix)));
    QWidget* charts = frame.showChartsWindow();
    QTest::qWait(200);
    charts->grab().save(QDir(out).filePath(QStringLiteral("budget-charts%1.png").arg(suffix)));
    // The forecast counts what is left of the budgets.
    QWidget* forecast = frame.showForecastWindow();
    QTest::qWait(200);
    forecast->grab().save(QDir(out).filePath(QStringLiteral("budget-forecast%1.png").arg(suffix)));
    return 0;
}
