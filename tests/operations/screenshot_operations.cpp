// Shows the operations window with some data inside a client area as large as the main
// frame's and saves pictures of it: screenshot_operations [directory].
// Run under a real X server, e.g. xvfb-run -a -s "-screen 0 1400x1000x24".

#include "support/TestData.h"

#include "operations/OperationsWindow.h"
#include "support/ScriptedDialogService.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLibraryInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace saldiro;

// The exit code tells a script the outcome: 0 when the window fits, 1 when it never appeared on
// the screen, 2 when it is too large. The pictures are saved in the last case too.
int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    // Declared before the area, so it is destroyed after it: the window inside the area goes
    // first, while the data and the dialog service still exist.
    testing::TestData data(QDate(2006, 3, 15));
    ui::ScriptedDialogService dialogs;
    data.setRemainder(125430.5);
    data.addAccount(1, QStringLiteral("Продукты"));
    data.addAccount(2, QStringLiteral("Транспорт"));
    data.addPurse(1, QStringLiteral("Наличные"), 3200.75);
    data.addPurse(2, QStringLiteral("Копилка"), 15000);
    data.exec("UPDATE Purse_Dict SET F3 = 'на каждый день' WHERE F0 = 1");
    data.addBank(QDate(2006, 3, 1), 45000, QStringLiteral("Зарплата"));
    // Dated in February while today is 15 March, like the second expense below, so the pictures
    // also have figures from another month.
    data.addBank(QDate(2006, 2, 1), 45000, QStringLiteral("Зарплата"));
    data.addExpense(QDate(2006, 3, 3), 1, 1234.56, QStringLiteral("Хлеб"));
    data.addExpense(QDate(2006, 2, 20), 2, 890, QStringLiteral("Проездной"));

    QMdiArea area;
    area.setBackground(QColor(0x80, 0x80, 0x80));
    area.resize(1100, 760);
    auto* window = new operations::OperationsWindow;
    QMdiSubWindow* sub = area.addSubWindow(window, Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                       | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Fixed at its preferred size, frame included, so the check below measures what the window
    // asks for and not a size squeezed to the area.
    sub->setFixedSize(sub->sizeHint());
    sub->move(8, 8);
    area.show();
    sub->show();
    if (!QTest::qWaitForWindowExposed(&area))
        return 1;

    // A purse loaded for editing, an expense being typed.
    auto* combo = window->findChild<QComboBox*>(QStringLiteral("Combo1"));
    // The purse has to be chosen before VC1 is clicked, because the click loads the chosen one.
    combo->setCurrentIndex(0);
    window->findChild<QPushButton*>(QStringLiteral("VC1"))->click();
    window->findChild<QComboBox*>(QStringLiteral("R2"))->setCurrentIndex(0);
    window->findChild<QLineEdit*>(QStringLiteral("R1"))->setText(QStringLiteral("99,99"));
    window->findChild<QLineEdit*>(QStringLiteral("R3"))->setText(QStringLiteral("Хлеб"));
    // Lets the event loop handle pending layout and paint events before the pictures are taken.
    QTest::qWait(200);

    // The sub-window's geometry is relative to the viewport and includes its offset of 8. In a
    // viewport 1100 wide it may thus be at most 1092 wide.
    const bool fits = QRect(QPoint(0, 0), area.viewport()->size()).contains(sub->geometry());
    window->grab().save(QDir(out).filePath(QStringLiteral("operations.png")));
    area.grab().save(QDir(out).filePath(QStringLiteral("operations-in-frame.png")));
    qInfo("layout asks for %dx%d", window->layout()->sizeHint().width(), window->layout()->sizeHint().height());
    qInfo("window %dx%d, with frame %dx%d at (8, 8): %s", window->width(), window->height(), sub->width(),
          sub->height(), fits ? "fits the client area" : "DOES NOT FIT the client area");
    return fits ? 0 : 2;
}
