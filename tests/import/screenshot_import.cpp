// Opens the import window in the main frame on the card statement, with a row the books may
// hold already, and saves pictures of it: screenshot_import [directory].
// Run under a real X server, e.g. xvfb-run -a -s "-screen 0 1400x1000x24".

#include "support/TestData.h"

#include "importing/ImportWindow.h"
#include "shell/MainFrame.h"
#include "support/ScriptedDialogService.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMdiSubWindow>
#include <QTest>

using namespace saldiro;

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    testing::TestData data(QDate(2006, 3, 15));
    ui::ScriptedDialogService dialogs;
    data.addPurse(3, QStringLiteral("Зарплатная карта"));
    data.addAccount(7, QStringLiteral("Продукты"));
    data.exec("INSERT INTO ImportRule (F2, F3) VALUES ('5411', 7)");
    data.addExpense(QDate(2006, 3, 1), 7, 120.5, QStringLiteral("Кофейня"), {}, 3);

    shell::MainFrame frame;
    frame.setFileChooser([](QWidget*, const ui::FileChoice&) {
        return QDir(QStringLiteral(SALDIRO_IMPORT_FIXTURES)).filePath(QStringLiteral("card-mcc-1251.csv"));
    });
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame))
        return 1;
    frame.showOperationsWindow();
    frame.findChild<QAction*>(QStringLiteral("ImportAction"))->trigger();
    importing::ImportWindow* window = frame.importWindow();
    if (!window)
        return 1;
    QTest::qWait(200);

    window->grab().save(QDir(out).filePath(QStringLiteral("import.png")));
    frame.grab().save(QDir(out).filePath(QStringLiteral("import-in-frame.png")));
    const QWidget* sub = window->parentWidget();
    qInfo("window %dx%d, with frame %dx%d at (%d, %d); main frame %dx%d", window->width(), window->height(), sub->width(),
          sub->height(), sub->x(), sub->y(), frame.width(), frame.height());
    return 0;
}
