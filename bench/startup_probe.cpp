// The program's start-up, measured from outside as a process: main()'s steps and the program's
// own runProgram() (the frame, its load showing Form1), ended as soon as Form1 is shown, before
// the splash's interval runs out.
//   startup_probe --data-dir DIR [--today YYYY-MM-DD] [--analytics] [--login PASSWORD]
// Prints "Form1" when the operations window was shown. With --analytics it also opens the
// analytics window, presses "Пересчитать" and prints the process's peak resident memory (kB).

#include "data/Clock.h"
#include "shell/MainFrame.h"
#include "shell/Startup.h"

#include "ui/DialogService.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

QByteArray peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return "unknown";
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0);
    }
    return "unknown";
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    saldiro::shell::nameTheProgram();
    saldiro::ui::installRussianQtTexts();

    const QStringList args = QCoreApplication::arguments();
    const qsizetype today = args.indexOf(QStringLiteral("--today"));
    if (today >= 0 && today + 1 < args.size())
        saldiro::data::setToday(QDate::fromString(args[today + 1], Qt::ISODate));
    const bool analytics = args.contains(QStringLiteral("--analytics"));

    // Form1 counts as shown once the event loop has handled its show and first paint: a timer
    // posted now fires only when the program's event loop runs, after its load.
    bool shown = false;
    QByteArray answer = "Form1 not shown";
    const auto whenRunning = [&](saldiro::shell::MainFrame* frame) {
        auto* form1 = frame ? frame->operationsWindow() : nullptr;
        shown = form1 && form1->isVisible();
        if (shown && analytics) {
            auto* window = frame->showAnalyticsWindow();
            auto* b1 = window ? window->findChild<QPushButton*>(QStringLiteral("B1")) : nullptr;
            if (b1)
                QTest::mouseClick(b1, Qt::LeftButton);
            answer = b1 ? peakResidentKb() : QByteArray("no analytics window");
        } else if (shown) {
            answer = "Form1";
        }
        QCoreApplication::exit(0);
    };

    // The program's own start-up, as main() runs it.
    QTimer::singleShot(0, &app, [&] {
        saldiro::shell::MainFrame* frame = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<saldiro::shell::MainFrame*>(w))
                frame = f;
        }
        // --login PASSWORD: books locked by a login password; typed into the password window.
        const qsizetype login = args.indexOf(QStringLiteral("--login"));
        if (frame && frame->passwordWindow() && login >= 0 && login + 1 < args.size()) {
            frame->passwordWindow()->findChild<QLineEdit*>(QStringLiteral("T1"))->setText(args[login + 1]);
            QTest::mouseClick(frame->passwordWindow()->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        }
        whenRunning(frame);
    });
    const qsizetype dataDir = args.indexOf(QStringLiteral("--data-dir"));
    const int code = saldiro::shell::runProgram(dataDir >= 0 && dataDir + 1 < args.size() ? args[dataDir + 1] : QString());
    std::printf("%s\n", code == 0 ? answer.constData() : "start-up failed");
    return 0;
}
