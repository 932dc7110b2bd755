#pragma once
// Every window of the frame, opened as the user opens it, on small books: the rows of the
// tests that look at each window in turn.

#include "support/TestData.h"

#include "shell/MainFrame.h"

#include <QAction>
#include <QDir>
#include <QList>
#include <QTest>

#include <functional>
#include <utility>

namespace saldiro::testing {

using Opening = std::function<QWidget*(shell::MainFrame&)>;

inline void fillBooks(TestData& data)
{
    data.addAccount(1, QStringLiteral("Еда"));
    data.addPurse(1, QStringLiteral("Наличные"), 500.0);
    data.addBank(QDate(2006, 3, 1), 1000.0, QStringLiteral("Зарплата"));
    data.addExpense(QDate(2006, 3, 2), 1, 5.0, QStringLiteral("Чай"));
    data.setRemainder(995.0);
}

inline QWidget* openImport(shell::MainFrame& frame)
{
    frame.setFileChooser([](QWidget*, const ui::FileChoice&) {
        return QDir(QStringLiteral(SALDIRO_IMPORT_FIXTURES)).filePath(QStringLiteral("card-mcc-1251.csv"));
    });
    frame.findChild<QAction*>(QStringLiteral("ImportAction"))->trigger();
    return frame.importWindow();
}

// A window the frame's menu opens: its item triggered, the window found by its object name.
inline QWidget* openByMenu(shell::MainFrame& frame, const char* action, const char* window)
{
    frame.showOperationsWindow();
    frame.findChild<QAction*>(QString::fromLatin1(action))->trigger();
    return frame.findChild<QWidget*>(QString::fromLatin1(window));
}

// Each window of the frame by the name of its row ("operations Form1" …), with its opening.
inline QList<std::pair<QByteArray, Opening>> frameWindows()
{
    return {
        {"operations Form1", [](shell::MainFrame& f) -> QWidget* { return f.showOperationsWindow(); }},
        {"service Form2", [](shell::MainFrame& f) -> QWidget* { f.showOperationsWindow(); return f.showServiceWindow(); }},
        {"analytics Form3", [](shell::MainFrame& f) -> QWidget* { f.showOperationsWindow(); return f.showAnalyticsWindow(); }},
        {"charts Form4", [](shell::MainFrame& f) -> QWidget* { f.showOperationsWindow(); f.showAnalyticsWindow(); return f.showChartsWindow(); }},
        {"journal Form7", [](shell::MainFrame& f) -> QWidget* { f.showOperationsWindow(); return f.showJournalWindow(); }},
        {"import Form8", [](shell::MainFrame& f) -> QWidget* { f.showOperationsWindow(); return openImport(f); }},
        {"bin Form9", [](shell::MainFrame& f) -> QWidget* { f.showOperationsWindow(); return f.showBinWindow(); }},
        {"password Form5", [](shell::MainFrame& f) -> QWidget* { return f.showPasswordWindow(); }},
        {"backups", [](shell::MainFrame& f) -> QWidget* { f.showOperationsWindow(); return f.showBackupsWindow(); }},
        {"splash Form6", [](shell::MainFrame& f) -> QWidget* { return f.showSplash(); }},
        {"schedules Form10", [](shell::MainFrame& f) { return openByMenu(f, "ScheduleAction", "Form10"); }},
        {"due Form11", [](shell::MainFrame& f) { return openByMenu(f, "DueAction", "Form11"); }},
        {"budget Form12", [](shell::MainFrame& f) { return openByMenu(f, "BudgetAction", "Form12"); }},
        {"forecast Form13", [](shell::MainFrame& f) { return openByMenu(f, "ForecastAction", "Form13"); }},
        {"server Form14", [](shell::MainFrame& f) { return openByMenu(f, "ServerAction", "Form14"); }},
        {"move to server Form15", [](shell::MainFrame& f) { return openByMenu(f, "MoveToServerAction", "Form15"); }},
    };
}

// One row with its opening for each window of the frame.
inline void addFrameWindowRows()
{
    for (const auto& [name, open] : frameWindows())
        QTest::newRow(name.constData()) << open;
}

}  // namespace saldiro::testing

Q_DECLARE_METATYPE(saldiro::testing::Opening)
