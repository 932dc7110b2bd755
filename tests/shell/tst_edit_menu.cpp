// Ctrl+Z and the redo keys of "Правка" from a text box of the frame's windows: a box with
// typing of its own takes that back first; a box with nothing of its own to undo, as after an
// entry or right after the start, lets the keys take back (apply again) the last operation.

#include "support/ScriptedDialogService.h"
#include "support/TestData.h"
#include "support/TestMain.h"
#include "support/WindowDriving.h"

#include "shell/MainFrame.h"
#include "shell/Startup.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

using namespace saldiro;
using namespace saldiro::testing;

namespace {

void fillBooks(TestData& data)
{
    data.addAccount(1, QStringLiteral("Еда"));
    data.addPurse(1, QStringLiteral("Наличные"), 500.0);
    data.addBank(QDate(2006, 3, 1), 1000.0, QStringLiteral("Зарплата"));
    data.setRemainder(1000.0);
}

// An expense of 5 from purse 1, entered as the user does; the boxes are emptied afterwards.
void enterExpense(QWidget* operations)
{
    chooseIn(operations, "Combo1", QStringLiteral("1"));
    clickIn(operations, "VC1");
    typeIn(operations, "R1", QStringLiteral("5"));
    chooseIn(operations, "R2", QStringLiteral("1"));
    typeIn(operations, "R3", QStringLiteral("Чай"));
    typeIn(operations, "R4", QStringLiteral("зелёный"));
    clickIn(operations, "B3");
}

// The keys as the user presses them: to the widget that has the focus.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key(key), modifiers);
}

}  // namespace

class EditMenuTest : public QObject {
    Q_OBJECT
private slots:
    void keysInABoxWithNothingToUndo_data();
    void keysInABoxWithNothingToUndo();
    void typingInTheBoxIsTakenBackFirst();
    void ctrlZRightAfterTheStart();
    void everyMenuItemHasItsOwnMnemonic();
    void altAndTheLetterOpensTheMenu_data();
    void altAndTheLetterOpensTheMenu();
    void aboutIsReachedByKeysAlone();
    void anAmpersandOfANameIsShownAsTyped();
};

void EditMenuTest::keysInABoxWithNothingToUndo_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("amount, emptied") << "R1";
    QTest::newRow("name, emptied") << "R3";
    QTest::newRow("note, emptied") << "R4";
    QTest::newRow("bank amount, emptied") << "T9";
    QTest::newRow("date, as filled in") << "T12";
}

void EditMenuTest::keysInABoxWithNothingToUndo()
{
    QFETCH(QString, box);
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* operations = frame.showOperationsWindow();
    enterExpense(operations);
    QCOMPARE(data.count("Bills"), 1);
    QTRY_COMPARE(action(frame, "UndoAction")->text().remove(u'&'), QStringLiteral("Отменить: Расход 5 — Чай"));
    activate(&frame);
    auto* focused = control<QLineEdit>(operations, qPrintable(box));
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    const QString shown = focused->text();

    press(Qt::Key_Z);
    QCOMPARE(data.count("Bills"), 0);
    QCOMPARE(data.remainder(), 1000.0);
    QCOMPARE(action(frame, "RedoAction")->text().remove(u'&'), QStringLiteral("Повторить: Расход 5 — Чай"));
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(data.count("Bills"), 1);
    QCOMPARE(data.remainder(), 995.0);
    press(Qt::Key_Z);
    press(Qt::Key_Y);
    QCOMPARE(data.count("Bills"), 1);
    QCOMPARE(focused->text(), shown);
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(dialogs.texts().size(), 1);  // the expense's message only
}

void EditMenuTest::typingInTheBoxIsTakenBackFirst()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* operations = frame.showOperationsWindow();
    enterExpense(operations);
    QTRY_VERIFY(action(frame, "UndoAction")->isEnabled());
    activate(&frame);
    auto* name = control<QLineEdit>(operations, "R3");
    name->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), name);
    typeText(name, QStringLiteral("Сыр"));

    // The box's own typing goes first, a key at a time; the books stay as they are.
    while (!name->text().isEmpty()) {
        const QString before = name->text();
        press(Qt::Key_Z);
        QVERIFY(name->text() != before);
        QCOMPARE(data.count("Bills"), 1);
    }
    // Its redo too: the typing comes back, then undone again, before the books are touched.
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!name->text().isEmpty());
    while (name->isUndoAvailable())
        press(Qt::Key_Z);
    QCOMPARE(data.count("Bills"), 1);
    // Nothing of its own left: the expense goes.
    press(Qt::Key_Z);
    QCOMPARE(data.count("Bills"), 0);
    QVERIFY(!action(frame, "UndoAction")->isEnabled());
}

void EditMenuTest::ctrlZRightAfterTheStart()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    {
        shell::MainFrame earlier;
        earlier.show();
        enterExpense(earlier.showOperationsWindow());
    }
    QCOMPARE(data.count("Bills"), 1);

    shell::MainFrame frame;
    frame.show();
    QVERIFY(shell::startUp(frame));
    activate(&frame);
    QVERIFY(action(frame, "UndoAction")->isEnabled());
    // The splash goes (at once here); the operations window then gives its first box, the
    // date, the focus.
    auto* timer = frame.findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    timer->start(0);
    QTRY_VERIFY(!frame.findChild<QWidget*>(QStringLiteral("Form6")));
    QWidget* operations = frame.operationsWindow();
    QTRY_COMPARE(QApplication::focusWidget(), control<QLineEdit>(operations, "T12"));

    press(Qt::Key_Z);
    QCOMPARE(data.count("Bills"), 0);
    QCOMPARE(data.remainder(), 1000.0);
    QCOMPARE(control<QLineEdit>(operations, "T12")->text(), QStringLiteral("15.03.2006"));
}

// A Cyrillic letter as the Russian layout gives it (QTest's keyClick knows Latin ones only).
void pressLetter(QWidget* widget, char16_t letter, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(QChar(letter).toUpper().unicode()),
                        QString(QChar(letter).toLower()), modifiers);
}

// The letter after '&': what Alt (in a menu, the letter alone) presses.
QKeySequence mnemonicOf(const QAction* action)
{
    return QKeySequence::mnemonic(action->text());
}

void EditMenuTest::everyMenuItemHasItsOwnMnemonic()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    auto* bar = frame.findChild<QMenuBar*>(QStringLiteral("MenuBar"));
    QVERIFY(bar);
    QList<QKeySequence> menuKeys;
    for (QAction* menuAction : bar->actions()) {
        QVERIFY2(!mnemonicOf(menuAction).isEmpty(), qPrintable(menuAction->text()));
        QVERIFY2(!menuKeys.contains(mnemonicOf(menuAction)), qPrintable(menuAction->text()));
        menuKeys << mnemonicOf(menuAction);
        QList<QKeySequence> itemKeys;
        for (QAction* item : menuAction->menu()->actions()) {
            if (item->isSeparator())
                continue;
            QVERIFY2(!mnemonicOf(item).isEmpty(), qPrintable(item->text()));
            QVERIFY2(!itemKeys.contains(mnemonicOf(item)), qPrintable(item->text()));
            itemKeys << mnemonicOf(item);
        }
    }
    QCOMPARE(menuKeys.size(), 4);
}

void EditMenuTest::altAndTheLetterOpensTheMenu_data()
{
    QTest::addColumn<int>("letter");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Файл") << int(u'Ф') << "FileMenu";
    QTest::newRow("Правка") << int(u'П') << "EditMenu";
    QTest::newRow("Планы") << int(u'Л') << "PlansMenu";
    QTest::newRow("Справка") << int(u'С') << "HelpMenu";
}

void EditMenuTest::altAndTheLetterOpensTheMenu()
{
    QFETCH(int, letter);
    QFETCH(QString, menu);
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    activate(&frame);
    auto* opened = frame.findChild<QMenu*>(menu);
    QVERIFY(opened);
    QVERIFY(!opened->isVisible());
    pressLetter(QApplication::focusWidget(), char16_t(letter), Qt::AltModifier);
    QTRY_VERIFY(opened->isVisible());
    QTest::keyClick(opened, Qt::Key_Escape);
    QTRY_VERIFY(!opened->isVisible());
}

void EditMenuTest::aboutIsReachedByKeysAlone()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    activate(&frame);
    auto* help = frame.findChild<QMenu*>(QStringLiteral("HelpMenu"));
    QVERIFY(help);
    pressLetter(QApplication::focusWidget(), u'С', Qt::AltModifier);
    QTRY_VERIFY(help->isVisible());
    pressLetter(help, u'О');
    QTRY_COMPARE(dialogs.shown().size(), 1);
    QVERIFY(dialogs.texts().constFirst().contains(QStringLiteral("Сальдиро, версия 2.0")));
}

void EditMenuTest::anAmpersandOfANameIsShownAsTyped()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* operations = frame.showOperationsWindow();
    chooseIn(operations, "Combo1", QStringLiteral("1"));
    clickIn(operations, "VC1");
    typeIn(operations, "R1", QStringLiteral("5"));
    chooseIn(operations, "R2", QStringLiteral("1"));
    typeIn(operations, "R3", QStringLiteral("Чай & сахар"));
    clickIn(operations, "B3");
    QCOMPARE(data.count("Bills"), 1);
    // "&&" is the menu's way of showing one '&'; the item keeps its own mnemonic.
    QTRY_COMPARE(action(frame, "UndoAction")->text(), QStringLiteral("&Отменить: Расход 5 — Чай && сахар"));
    QCOMPARE(mnemonicOf(action(frame, "UndoAction")), QKeySequence(Qt::ALT | Qt::Key(u'О')));
}

SALDIRO_TEST_MAIN(EditMenuTest)
#include "tst_edit_menu.moc"
