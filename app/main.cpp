// Сальдиро: a household's books.

#include "ui/DialogService.h"
#include "shell/Startup.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    using saldiro::shell::CommandLine;
    saldiro::shell::keepSecretsOutOfCoreDumps();
    saldiro::shell::nameTheProgram();
    // Read before any application object exists: --help and --version need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = saldiro::shell::readCommandLine(arguments);
    switch (commandLine.ask) {
    case CommandLine::Ask::Help:
    case CommandLine::Ask::Version:
        std::fputs(commandLine.text.toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Ask::Refuse:
        std::fprintf(stderr, "saldiro: %s\nTry 'saldiro --help'.\n", commandLine.text.toLocal8Bit().constData());
        return 2;
    case CommandLine::Ask::Run:
        break;
    }
    QApplication app(argc, argv);
    saldiro::ui::installRussianQtTexts();
    return saldiro::shell::runProgram(commandLine.dataDirectory, commandLine.server);
}
