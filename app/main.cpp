// Сальдиро: a household's books.

#include "shell/DialogService.h"
#include "shell/Startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("saldiro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Сальдиро"));
    saldiro::shell::installRussianQtTexts();
    return saldiro::shell::runProgram();
}
