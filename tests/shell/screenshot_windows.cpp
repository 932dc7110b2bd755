// Opens the operations, service, analytics and charts windows and the help in the main frame, in the
// program's language (LANGUAGE=en for English), on a small set, and saves a picture of each:
// screenshot_windows [directory]. Writes operations.png, service.png, analytics.png, charts.png,
// Form7.png (the journal), Form14.png, Form15.png (the server's windows) and
// help-<section>.png for a few sections of the help, each with the language's suffix ("-en").
// Run under a real X server, e.g. xvfb-run -a -s "-screen 0 1400x1000x24".

#include "support/ScriptedDialogService.h"
#include "support/TestData.h"

#include "analytics/AnalyticsWindow.h"
#include "charts/ChartsWindow.h"
#include "data/ProgramLanguage.h"
#include "service/ServiceWindow.h"
#include "shell/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

using namespace saldiro;

namespace {

// The names a household of the language would give its accounts and purses.
struct Names {
    const char* food;
    const char* transport;
    const char* cash;
    const char* moneyBox;
    const char* salary;
    const char* bread;
    const char* ticket;
};
constexpr Names kRussianNames{"Продукты", "Транспорт", "Наличные", "Копилка", "Зарплата", "Хлеб", "Проездной"};
constexpr Names kEnglishNames{"Food", "Transport", "Cash", "Money box", "Salary", "Bread", "Season ticket"};

bool save(QWidget* window, const QString& directory, const QString& name)
{
    if (!window)
        return false;
    QTest::qWait(200);
    return window->grab().save(QDir(directory).filePath(name));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const data::ProgramLanguage language = data::installProgramTexts();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QString suffix = language == data::ProgramLanguage::English ? QStringLiteral("-en") : QString();
    const Names& names = language == data::ProgramLanguage::English ? kEnglishNames : kRussianNames;

    testing::TestData data(QDate(2006, 3, 15));
    ui::ScriptedDialogService dialogs;
    data.setRemainder(125430.5);
    data.addAccount(1, QString::fromUtf8(names.food));
    data.addAccount(2, QString::fromUtf8(names.transport));
    data.addPurse(1, QString::fromUtf8(names.cash), 3200.75);
    data.addPurse(2, QString::fromUtf8(names.moneyBox), 15000);
    data.addBank(QDate(2006, 3, 1), 45000, QString::fromUtf8(names.salary));
    data.addBank(QDate(2006, 2, 1), 45000, QString::fromUtf8(names.salary));
    data.addExpense(QDate(2006, 3, 3), 1, 1234.56, QString::fromUtf8(names.bread));
    data.addExpense(QDate(2006, 2, 20), 2, 890, QString::fromUtf8(names.ticket));

    shell::MainFrame frame;
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame))
        return 1;

    // The operations window with a purse loaded for editing and an expense being typed.
    QWidget* operations = frame.showOperationsWindow();
    operations->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(0);
    operations->findChild<QPushButton*>(QStringLiteral("VC1"))->click();
    operations->findChild<QComboBox*>(QStringLiteral("R2"))->setCurrentIndex(0);
    operations->findChild<QLineEdit*>(QStringLiteral("R1"))->setText(QStringLiteral("99,99"));
    operations->findChild<QLineEdit*>(QStringLiteral("R3"))->setText(QString::fromUtf8(names.bread));
    bool saved = save(operations, out, QStringLiteral("operations%1.png").arg(suffix));
    saved = save(frame.showServiceWindow(), out,
                 QStringLiteral("service%1.png").arg(suffix))
            && saved;
    saved = save(frame.showAnalyticsWindow(), out,
                 QStringLiteral("analytics%1.png").arg(suffix))
            && saved;
    saved = save(frame.showChartsWindow(), out, QStringLiteral("charts%1.png").arg(suffix)) && saved;

    // The menu's windows: the journal (with "Кто" on the server), the server's and the move's.
    for (const auto& [action, window] : {std::pair{"JournalAction", "Form7"}, std::pair{"ServerAction", "Form14"},
                                         std::pair{"MoveToServerAction", "Form15"}}) {
        if (auto* item = frame.findChild<QAction*>(QString::fromLatin1(action)))
            item->trigger();
        saved = save(frame.findChild<QWidget*>(QString::fromLatin1(window)), out,
                     QStringLiteral("%1%2.png").arg(QString::fromLatin1(window), suffix))
                && saved;
    }

    frame.showHelp();
    auto* help = frame.findChild<QTextBrowser*>(QStringLiteral("HelpText"));
    if (!help)
        return 1;
    QWidget* viewer = help->window();
    for (const char* section : {"contents", "ops-bank", "svc-password", "an-reports", "messages"}) {
        help->scrollToAnchor(QString::fromLatin1(section));
        saved = save(viewer, out, QStringLiteral("help-%1%2.png").arg(QString::fromLatin1(section), suffix)) && saved;
    }
    return saved ? 0 : 2;
}
