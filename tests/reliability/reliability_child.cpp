// A second process for the reliability tests.
//   reliability_child hold DIR             holds the data file of DIR open (exclusive) until killed
//   reliability_child program --data-dir DIR
//                                          the whole program; every dialog it shows is printed on
//                                          standard output and answered with its default button
//   reliability_child drive DIR SEED FIRST LAST LOG
//                                          the crash test's driver (CrashDriver.h)

#include "CrashDriver.h"

#include "support/TestKeyCost.h"

#include "shell/Startup.h"

#include "data/DataFile.h"
#include "data/Opening.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

int hold(const QString& directory)
{
    saldiro::data::setProgramDirectory(directory);
    try {
        saldiro::data::Opening db;
        db.select("SELECT count(*) FROM Tech").next();
        std::printf("ready\n");
        std::fflush(stdout);
        for (;;)
            pause();
    } catch (...) {
        return 1;
    }
}

// Answers every modal dialog as a user who reads it and presses Enter would.
void answerDialogs()
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        std::printf("dialog|%s|%s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
        std::fflush(stdout);
        box->done(box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::Ok);
    });
    timer->start(20);
}

}  // namespace

int main(int argc, char** argv)
{
    saldiro::testing::useTestKeyCost();
    if (argc >= 3 && std::string_view(argv[1]) == "hold") {
        QCoreApplication app(argc, argv);
        return hold(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 4 && std::string_view(argv[1]) == "program") {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QApplication app(argc, argv);
        QTranslator qtTranslations;
        if (qtTranslations.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&qtTranslations);
        answerDialogs();
        // The frame would stay open for the user; a started program is ended after a moment
        // (never while a dialog is open: that one is answered first). The start-up shows what
        // it has to say before the event loop runs, or from events posted for its first turn:
        // a few turns of the loop see every one of them.
        QElapsedTimer running;
        running.start();
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (running.elapsed() > 300 && !QApplication::activeModalWidget())
                QApplication::closeAllWindows();
        });
        closer.start(100);
        const int code = saldiro::shell::runProgram(QString::fromLocal8Bit(argv[3]));  // program --data-dir DIR
        std::printf("exit|%d\n", code);
        return code;
    }
    if (argc == 7 && std::string_view(argv[1]) == "drive") {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QApplication app(argc, argv);
        return saldiro::testing::runCrashDriver(QString::fromLocal8Bit(argv[2]), std::strtoull(argv[3], nullptr, 10),
                                                std::atoi(argv[4]), std::atoi(argv[5]), QString::fromLocal8Bit(argv[6]));
    }
    std::fprintf(stderr, "usage: reliability_child hold DIR | program --data-dir DIR\n");
    return 64;
}
