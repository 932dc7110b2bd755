#pragma once
// The main() of every test program: a widgets application under the Russian locale with
// Qt's Russian button texts, as the program runs, deriving login keys at the tests' cost.

#include "support/TestKeyCost.h"
#include "ui/DialogService.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#define SALDIRO_TEST_MAIN(TestClass)                                     \
    int main(int argc, char** argv)                                       \
    {                                                                     \
        saldiro::testing::useTestKeyCost();                               \
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));  \
        QApplication app(argc, argv);                                     \
        saldiro::ui::installRussianQtTexts();                          \
        TestClass test;                                                   \
        return QTest::qExec(&test, argc, argv);                           \
    }
