#pragma once
// The main() of every test program: a widgets application under the Russian locale with
// Qt's Russian button texts, as the program runs.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTest>
#include <QTranslator>

#define SALDIRO_TEST_MAIN(TestClass)                                                                     \
    int main(int argc, char** argv)                                                                       \
    {                                                                                                     \
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));                                  \
        QApplication app(argc, argv);                                                                     \
        QTranslator qtTranslations;                                                                       \
        if (qtTranslations.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"), \
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))                      \
            QApplication::installTranslator(&qtTranslations);                                             \
        TestClass test;                                                                                   \
        return QTest::qExec(&test, argc, argv);                                                           \
    }
