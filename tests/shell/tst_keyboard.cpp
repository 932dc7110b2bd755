// The windows by keyboard: every button of the journal, the bin, the import and the dated
// copies carries a mnemonic of its own, none taken twice in a window nor by the frame's menu,
// and Alt with its letter presses it; the fixed captions of the other windows stay as they are.

#include "FrameWindows.h"

#include "support/ScriptedDialogService.h"
#include "support/TestData.h"
#include "support/TestMain.h"
#include "support/WindowDriving.h"

#include "backups/BackupsWindow.h"
#include "shell/MainFrame.h"
#include "ui/Mnemonics.h"

#include <QAbstractButton>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

using namespace saldiro;
using namespace saldiro::testing;

namespace {

// The search goes through nested children too, so buttons inside group boxes or panels count.
// Those without text are left out, since they have no caption to carry a mnemonic.
QList<QAbstractButton*> captionedButtons(QWidget* window)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty())
            buttons << button;
    }
    return buttons;
}

}  // namespace

// The tests on real windows each build their own books, scripted dialogs and frame, in that order;
// locals are destroyed in reverse, so the frame goes before the dialogs and data it was opened
// over.
class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void mnemonicsAreGiven_data();
    void mnemonicsAreGiven();
    void everyButtonOfTheNewerWindowsHasItsOwnLetter_data();
    void everyButtonOfTheNewerWindowsHasItsOwnLetter();
    void altAndTheLetterPressesTheButton();
    void fixedCaptionsStayAsTheyAre_data();
    void fixedCaptionsStayAsTheyAre();
};

// Each row gives the captions in button order, the letters already taken as one string, and the
// captions expected afterwards.
void KeyboardTest::mnemonicsAreGiven_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QStringList>("given");
    QTest::newRow("first letters") << QStringList{"Восстановить", "Закрыть"} << "" << QStringList{"&Восстановить", "&Закрыть"};
    // "с" is taken, so "Сохранить раскладку…" moves on to "р" of its second word; "о" is still
    // free for "Очистить корзину".
    QTest::newRow("a taken first letter: the next word's")
        << QStringList{"Сохранить раскладку…", "Очистить корзину"} << "с" << QStringList{"Сохранить &раскладку…", "&Очистить корзину"};
    // The first button takes "у"; the second has no other word to try, so it gets "д", its next
    // free letter.
    QTest::newRow("all first letters taken: a later letter")
        << QStringList{"Удалить", "Удалить"} << "" << QStringList{"&Удалить", "У&далить"};
    // Both captions begin with "И", but the first already holds "м", which leaves "и" free for the
    // second.
    QTest::newRow("a caption's own mnemonic is kept and counts")
        << QStringList{"Из&менить", "Импортировать"} << "" << QStringList{"Из&менить", "&Импортировать"};
    // In Qt a doubled ampersand is shown as one and marks nothing; only the single one before "в"
    // is the mnemonic.
    QTest::newRow("a shown ampersand stays one") << QStringList{"&& всё"} << "" << QStringList{"&& &всё"};
    // Both letters of the caption are taken, so it must come back unchanged.
    QTest::newRow("nothing left: no mnemonic") << QStringList{"Да"} << "да" << QStringList{"Да"};
}

void KeyboardTest::mnemonicsAreGiven()
{
    QFETCH(QStringList, captions);
    QFETCH(QString, taken);
    QFETCH(QStringList, given);
    QWidget window;
    QList<QPushButton*> buttons;
    // The window owns the buttons; the list keeps them in caption order for the comparison at the
    // end.
    for (const QString& caption : captions)
        buttons << new QPushButton(caption, &window);
    // An empty string leaves the set empty, so no letter is barred from the start.
    QSet<QChar> letters;
    for (QChar c : taken)
        letters.insert(c);
    ui::giveMnemonics(&window, letters);
    QStringList texts;
    for (const QPushButton* button : buttons)
        texts << button->text();
    QCOMPARE(texts, given);
}

void KeyboardTest::everyButtonOfTheNewerWindowsHasItsOwnLetter_data()
{
    QTest::addColumn<Opening>("open");
    for (const auto& [name, open] : frameWindows()) {
        if (name.startsWith("journal") || name.startsWith("import") || name.startsWith("bin") || name.startsWith("backups"))
            QTest::newRow(name.constData()) << open;
    }
}

void KeyboardTest::everyButtonOfTheNewerWindowsHasItsOwnLetter()
{
    QFETCH(Opening, open);
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* window = open(frame);
    QVERIFY(window);
    const QSet<QChar> menu = ui::menuLetters(frame.menuBar());
    // Pinning the frame's four letters, in lower case, keeps the clash check below from passing
    // merely because the set came back empty.
    QCOMPARE(menu, (QSet<QChar>{u'ф', u'п', u'л', u'с'}));
    const QList<QAbstractButton*> buttons = captionedButtons(window);
    // Without this, a window with no captioned buttons would pass with nothing checked.
    QVERIFY(!buttons.isEmpty());
    QSet<QChar> seen;
    for (QAbstractButton* button : buttons) {
        // A null letter means the caption has no mnemonic.
        const QChar letter = ui::mnemonicOf(button->text());
        QVERIFY2(!letter.isNull(), qPrintable(button->objectName() + QStringLiteral(": ") + button->text()));
        QVERIFY2(!menu.contains(letter), qPrintable(button->text()));
        QVERIFY2(!seen.contains(letter), qPrintable(button->text()));
        seen.insert(letter);
    }
}

// In the dated copies: Alt and the close button's letter presses it.
void KeyboardTest::altAndTheLetterPressesTheButton()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    activate(&frame);
    frame.showOperationsWindow();
    QWidget* window = frame.showBackupsWindow();
    QVERIFY(window);
    auto* close = control<QPushButton>(window, "CloseButton");
    // The letter is read from the caption, so the test holds whichever one the button was given.
    const QChar letter = ui::mnemonicOf(close->text());
    QVERIFY(!letter.isNull());
    QSignalSpy pressed(close, &QAbstractButton::clicked);
    window->setFocus();
    // The window may pass the focus on to a child; either will do, as the key is sent to whichever
    // widget has it.
    QTRY_VERIFY(window->hasFocus() || window->isAncestorOf(QApplication::focusWidget()));
    // Qt's key code for a letter is its upper-case code point, while the event's text is the
    // letter as typed: for "з", the key is U+0417 and the text "з".
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(letter.toUpper().unicode()), QString(letter),
                        Qt::AltModifier);
    QTRY_COMPARE(pressed.count(), 1);  // a mnemonic presses the button as a short animated click
}

void KeyboardTest::fixedCaptionsStayAsTheyAre_data()
{
    QTest::addColumn<Opening>("open");
    for (const auto& [name, open] : frameWindows()) {
        if (name.contains("Form1") || name.contains("Form2") || name.contains("Form3") || name.contains("Form4")
            || name.contains("Form5") || name.contains("Form6"))
            QTest::newRow(name.constData()) << open;
    }
}

// Their captions are the program's fixed texts, without a mnemonic.
void KeyboardTest::fixedCaptionsStayAsTheyAre()
{
    QFETCH(Opening, open);
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* window = open(frame);
    QVERIFY(window);
    // Here a window with no captioned buttons passes, as there is no caption to check.
    for (QAbstractButton* button : captionedButtons(window))
        QVERIFY2(ui::mnemonicOf(button->text()).isNull(), qPrintable(button->objectName() + QStringLiteral(": ") + button->text()));
}

SALDIRO_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
