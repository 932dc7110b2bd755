// The program's start-up, measured from outside as a process: the same steps as the program
// (Russian texts, the frame, its load showing Form1), ended as soon as Form1 is shown, before
// the splash's interval runs out.
//   startup_probe --data-dir DIR [--today YYYY-MM-DD] [--analytics]
// Prints "Form1" when the operations window was shown. With --analytics it also opens the
// analytics window, presses "Пересчитать" and prints the process's peak resident memory (kB).
// --without-file-check loads the frame without the whole-file check (a diagnosis of its cost).

#include "data/Clock.h"
#include "data/Action.h"
#include "data/DataFile.h"
#include "data/LookupField.h"
#if __has_include("analytics/MemoryTable.h")
#include "analytics/MemoryTable.h"
#endif
#include "shell/MainFrame.h"
#include "shell/ScriptedDialogService.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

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
    QApplication::setApplicationName(QStringLiteral("saldiro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Сальдиро"));
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);

    const QStringList args = QCoreApplication::arguments();
    const qsizetype today = args.indexOf(QStringLiteral("--today"));
    if (today >= 0 && today + 1 < args.size())
        saldiro::data::setToday(QDate::fromString(args[today + 1], Qt::ISODate));
    const bool analytics = args.contains(QStringLiteral("--analytics"));

    saldiro::data::setProgramDirectory(
        saldiro::shell::programDirectoryFrom(args, QCoreApplication::applicationDirPath()));
    // No dialog is expected; a scripted service keeps an unexpected one from waiting forever.
    saldiro::shell::ScriptedDialogService dialogs;
    saldiro::shell::MainFrame frame;
    frame.show();
    // Diagnosis only: the same load without the whole-file check, to show what that check costs.
    const bool withoutFileCheck = args.contains(QStringLiteral("--without-file-check"));
    const auto startUpWithoutFileCheck = [&frame] {
        QString stored;
        if (!saldiro::data::runAction([&] {
                const auto value = saldiro::data::LookupField("Tech", "F1", QStringLiteral("PW"));
                if (value && !value->isNull())
                    stored = value->toString();
            }))
            return false;
        if (!stored.isEmpty())
            frame.showPasswordWindow();
        else if (!frame.showOperationsWindow())
            return false;
        frame.showSplash();
        return true;
    };
    if (!(withoutFileCheck ? startUpWithoutFileCheck() : saldiro::shell::startUp(frame))) {
        std::printf("start-up failed: %s\n", dialogs.texts().join(" | ").toUtf8().constData());
        return 0;
    }
    // Form1 counts as shown once the event loop has handled its show and first paint.
    QPointer<saldiro::operations::OperationsWindow> form1 = frame.operationsWindow();
    bool shown = false;
    QTimer::singleShot(0, &app, [&] {
        shown = form1 && form1->isVisible();
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    if (!shown) {
        std::printf("Form1 not shown (%s, password window %s, dialogs: %s)\n", form1 ? "hidden" : "absent",
                    frame.passwordWindow() ? "shown" : "absent", dialogs.texts().join(" | ").toUtf8().constData());
        return 0;
    }
    if (!analytics) {
        std::printf("Form1\n");
        return 0;
    }
    auto* window = frame.showAnalyticsWindow();
    auto* b1 = window ? window->findChild<QPushButton*>(QStringLiteral("B1")) : nullptr;
    if (!b1) {
        std::printf("no analytics window\n");
        return 0;
    }
    QTest::mouseClick(b1, Qt::LeftButton);
    std::printf("%s\n", peakResidentKb().constData());
    return 0;
}
