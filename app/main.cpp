// Сальдиро: a household's books.

#include "ui/DialogService.h"
#include "shell/Startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("saldiro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Сальдиро"));
    saldiro::ui::installRussianQtTexts();
    return saldiro::shell::runProgram();
}
