// Сальдиро: a household's books.

#include "shell/Startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("saldiro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Сальдиро"));

    // Qt's own buttons ("Да", "Нет", "Отмена") in Russian.
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);

    return saldiro::shell::runProgram();
}
