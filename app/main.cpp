// Сальдиро: a household's books.

#include "data/ProgramLanguage.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

namespace {

// Help, the version or a refusal, printed; the exit code.
int answer(const saldiro::shell::CommandLine& commandLine)
{
    using saldiro::shell::CommandLine;
    if (commandLine.ask == CommandLine::Ask::Refuse) {
        std::fprintf(stderr, "saldiro: %s\n%s\n", commandLine.text.toLocal8Bit().constData(),
                     saldiro::shell::helpHint().toLocal8Bit().constData());
        return 2;
    }
    std::fputs(commandLine.text.toLocal8Bit().constData(), stdout);
    return 0;
}

}  // namespace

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
    if (commandLine.ask != CommandLine::Ask::Run) {
        // What is said goes out in the user's language: read once more under the catalogue,
        // which needs an application object (a start that runs needs neither here).
        QCoreApplication speaking(argc, argv);
        saldiro::data::installProgramTexts();
        return answer(saldiro::shell::readCommandLine(arguments));
    }
    QApplication app(argc, argv);
    saldiro::data::installProgramTexts();
    return saldiro::shell::runProgram(commandLine.dataDirectory, commandLine.server);
}
