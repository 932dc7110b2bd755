// The real dialogs show what the caller asked for: icon, buttons, the button Enter presses,
// the prompt's echo, Qt's Russian button texts, and centring over the main frame only when
// asked. Each dialog is caught while it is open and answered as a user would.

#include "support/TestMain.h"
#include "support/Typing.h"

#include "ui/Centring.h"
#include "ui/QtDialogService.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace saldiro::ui;

namespace {

using Button = QDialogButtonBox::StandardButton;

// What the test saw of a dialog while it was open.
struct Seen {
    QString title;
    QString text;
    // The codes are kept as plain ints so that -1 can mean "not a message box", a value that no
    // real icon has.
    int icon = -1;  // QMessageBox::Icon; -1 for a prompt
    bool hasWindowIcon = false;
    int buttons = 0;  // QDialogButtonBox::StandardButtons
    // Stays 0, which is NoButton, when no push button of the box is the default one.
    int defaultButton = 0;
    QStringList buttonTexts;  // without the "&" marks, in the box's order
    int echo = -1;  // the prompt's QLineEdit::EchoMode
    QRect geometry;  // the outer rectangle
};

// Waits for the next modal dialog, looks at it once it has settled (and been centred), then
// types `typed` into a prompt and clicks `answer`, or presses Enter where `answer` is NoButton.
class Answerer : public QObject {
public:
    // Must exist before the call that opens the dialog: that call returns only once the dialog is
    // closed, so the timer has to fire inside the dialog's own event loop.
    Answerer(const QString& typed, Button answer) : typed_(typed), answer_(answer)
    {
        connect(&poll_, &QTimer::timeout, this, &Answerer::tick);
        poll_.start(10);
    }

    // False after the service call means that no modal dialog was caught, and then `seen` holds
    // only its starting values.
    bool answered() const { return answered_; }
    const Seen& seen() const { return seen_; }

private:
    // Runs every 10 ms until a visible modal dialog has been met five times, then records it,
    // answers it and never polls again.
    void tick()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The order of the tests matters: ticks are counted only while a dialog is visible. Ticks
        // 1 to 4 return and the fifth goes on, so the dialog has had about 40 ms in which to be
        // moved to its final place.
        if (!dialog || !dialog->isVisible() || ++ticks_ < 5)
            return;
        // One Answerer answers one dialog. Stopping first also keeps a later tick from answering
        // again while the typing and clicking below are handled.
        poll_.stop();
        // Looked at before anything is typed or clicked, because the answer closes the dialog.
        look(dialog);
        if (auto* edit = dialog->findChild<QLineEdit*>())
            saldiro::testing::typeText(edit, typed_);
        // Message boxes and input dialogs both hold their buttons in a QDialogButtonBox, so one
        // search serves both kinds.
        auto* box = dialog->findChild<QDialogButtonBox*>();
        // Enter goes to the widget that has the focus, as it would from a keyboard, so the dialog
        // itself decides which button it presses. The dialog takes the key when nothing in it has
        // the focus.
        if (answer_ == QDialogButtonBox::NoButton) {
            QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            QTest::keyClick(focus, Qt::Key_Return);
        } else if (box && box->button(answer_)) {
            // A click goes to the button by its standard role and not by its text, so a wrong
            // translation fails in the check of texts and not here.
            QTest::mouseClick(box->button(answer_), Qt::LeftButton);
        }
        answered_ = true;
        // A dialog left open would keep the service call waiting for ever, since the poll has
        // already stopped. Rejecting it lets the test go on to its comparisons.
        if (dialog->isVisible())
            dialog->reject();  // the asked-for button was missing; the check of buttons fails
    }

    // Title, window icon and place are read from any dialog; the text comes from the message box
    // or from the prompt's label. Whatever does not apply to the kind keeps its starting value,
    // which the rows expect as -1.
    void look(QDialog* dialog)
    {
        seen_.title = dialog->windowTitle();
        seen_.hasWindowIcon = !dialog->windowIcon().isNull();
        // The frame is included because the position is later compared with one computed from
        // outer rectangles.
        seen_.geometry = dialog->frameGeometry();
        if (auto* message = qobject_cast<QMessageBox*>(dialog)) {
            seen_.text = message->text();
            seen_.icon = message->icon();
        } else if (auto* input = qobject_cast<QInputDialog*>(dialog)) {
            seen_.text = input->labelText();
            // An input dialog asking for text has one line edit, and its echo mode tells a
            // password prompt from an ordinary one.
            seen_.echo = dialog->findChild<QLineEdit*>()->echoMode();
        }
        if (auto* box = dialog->findChild<QDialogButtonBox*>()) {
            seen_.buttons = static_cast<int>(box->standardButtons());
            for (QAbstractButton* b : box->buttons()) {
                // The mark for the keyboard shortcut is dropped, so "&Да" is compared as "Да".
                seen_.buttonTexts << b->text().remove(u'&');
                // The default button is what Enter presses from a message box, so it is recorded
                // by its standard role to be compared with the row's.
                if (auto* push = qobject_cast<QPushButton*>(b); push && push->isDefault())
                    seen_.defaultButton = box->standardButton(b);
            }
        }
    }

    QString typed_;
    Button answer_;
    QTimer poll_;
    // Counts only the polls that found a visible modal dialog, not all the time waited.
    int ticks_ = 0;
    bool answered_ = false;
    Seen seen_;
};

}  // namespace

// Both tests drive QtDialogService through its real blocking calls, with an Answerer started
// beforehand to act as the user. The order of the slots matters, since Qt Test runs them as they
// are declared.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    // First: the last row of the other ends the program's event loops.
    void promptTakesNoMoreThanItsLimit_data();
    void promptTakesNoMoreThanItsLimit();
    void showsWhatTheCallerAsked_data();
    void showsWhatTheCallerAsked();
};

// Each row names the service call, what it is given, how the dialog is answered, what must be seen
// while it is open and what the call must return. Columns that a call does not use carry neutral
// values, such as `yes` and `normal` for an information box.
void DialogsTest::showsWhatTheCallerAsked_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("defaultAnswer");  // DefaultAnswer, for questions
    QTest::addColumn<int>("echo");           // PromptEcho, for prompts
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");  // the button clicked; NoButton: Enter
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("asked");  // the text, label or engine description asked for
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<QStringList>("buttonTexts");
    QTest::addColumn<int>("echoMode");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QString>("result");

    // The enumerations travel through the table as ints and are cast back in the test, so none of
    // them has to be registered as a metatype.
    const int yes = int(DefaultAnswer::Yes);
    const int no = int(DefaultAnswer::No);
    const int normal = int(PromptEcho::Normal);
    const int password = int(PromptEcho::Password);
    // Compared with the whole set of buttons in the box, so an extra button fails the row as much
    // as a missing one.
    const int yesNo = QDialogButtonBox::Yes | QDialogButtonBox::No;
    const int okCancel = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    // The order counts: the texts are compared in the order in which the button box lists them.
    const QStringList daNet{QStringLiteral("Да"), QStringLiteral("Нет")};
    const QStringList okOtmena{QStringLiteral("OK"), QStringLiteral("Отмена")};
    const QString attention = QStringLiteral("ВНИМАНИЕ!!!");
    const QString ask = QStringLiteral("Удалить счет?");
    const QString comment = QStringLiteral("Комментарий");

    // The text is asked for with a carriage return and must be shown with a line feed in its
    // place.
    QTest::newRow("information")
        << "information" << yes << normal << QString() << int(QDialogButtonBox::Ok) << QStringLiteral("Информация")
        << QStringLiteral("Успешно добавлен!\rСумма 12,5") << QStringLiteral("Успешно добавлен!\nСумма 12,5") << int(QMessageBox::Information)
        << int(QDialogButtonBox::Ok) << int(QDialogButtonBox::Ok) << QStringList{QStringLiteral("OK")} << -1 << true
        << QString();
    // NoButton as the answer means Enter, so the result "yes" proves that Yes was the default. The
    // next row clicks No with the same default, to show that the click decides and not the
    // default.
    QTest::newRow("question, Enter answers Yes")
        << "question" << yes << normal << QString() << int(QDialogButtonBox::NoButton) << attention << ask << ask
        << int(QMessageBox::Information) << yesNo << int(QDialogButtonBox::Yes) << daNet << -1 << true << "yes";
    QTest::newRow("question, clicked No")
        << "question" << yes << normal << QString() << int(QDialogButtonBox::No) << attention << ask << ask
        << int(QMessageBox::Information) << yesNo << int(QDialogButtonBox::Yes) << daNet << -1 << true << "no";
    // The same question with the other default: Enter must now give "no", and in the row after it
    // a click on Yes must still give "yes".
    QTest::newRow("question asking for No, Enter answers No")
        << "question" << no << normal << QString() << int(QDialogButtonBox::NoButton) << attention << ask << ask
        << int(QMessageBox::Information) << yesNo << int(QDialogButtonBox::No) << daNet << -1 << true << "no";
    QTest::newRow("question asking for No, clicked Yes")
        << "question" << no << normal << QString() << int(QDialogButtonBox::Yes) << attention << ask << ask
        << int(QMessageBox::Information) << yesNo << int(QDialogButtonBox::No) << daNet << -1 << true << "yes";
    QTest::newRow("prompt")
        << "prompt" << yes << normal << QStringLiteral("за хлеб") << int(QDialogButtonBox::Ok) << comment
        << QStringLiteral("Введите комментарий") << QStringLiteral("Введите комментарий") << -1 << okCancel << int(QDialogButtonBox::Ok) << okOtmena
        << int(QLineEdit::Normal) << true << QStringLiteral("за хлеб");
    QTest::newRow("prompt, Enter accepts")
        << "prompt" << yes << normal << QStringLiteral("Кафе") << int(QDialogButtonBox::NoButton) << comment
        << QStringLiteral("Введите комментарий") << QStringLiteral("Введите комментарий") << -1 << okCancel << int(QDialogButtonBox::Ok) << okOtmena
        << int(QLineEdit::Normal) << true << QStringLiteral("Кафе");
    // Only the echo differs from an ordinary prompt; the text must come back as it was typed and
    // not as the dots shown.
    QTest::newRow("password prompt")
        << "prompt" << yes << password << QStringLiteral("тайна 1") << int(QDialogButtonBox::Ok)
        << QStringLiteral("Изменение пароля") << QStringLiteral("Введите новый пароль")
        << QStringLiteral("Введите новый пароль") << -1 << okCancel
        << int(QDialogButtonBox::Ok) << okOtmena << int(QLineEdit::Password) << true << QStringLiteral("тайна 1");
    // Text is typed before Cancel is clicked, so the empty result shows that a cancelled prompt
    // drops what was entered.
    QTest::newRow("prompt cancelled")
        << "prompt" << yes << normal << QStringLiteral("не нужно") << int(QDialogButtonBox::Cancel) << comment
        << QStringLiteral("Введите комментарий") << QStringLiteral("Введите комментарий") << -1 << okCancel << int(QDialogButtonBox::Ok) << okOtmena
        << int(QLineEdit::Normal) << true << QString();
    // The engine's code, 19 here, is passed by the test itself and must appear on a line above the
    // description. This box is not centred by the service, so it lands over the second window,
    // whose request was still pending.
    QTest::newRow("database error")
        << "databaseError" << yes << normal << QString() << int(QDialogButtonBox::Ok) << QStringLiteral("saldiro")
        << QStringLiteral("UNIQUE constraint failed: Bills.F1")
        << QStringLiteral("Error number: 19\nUNIQUE constraint failed: Bills.F1") << int(QMessageBox::NoIcon)
        << int(QDialogButtonBox::Ok) << int(QDialogButtonBox::Ok) << QStringList{QStringLiteral("OK")} << -1 << false
        << QString();
    // Last: once its box is closed the program ends, and no dialog opens after it.
    QTest::newRow("fatal error")
        << "fatalError" << yes << normal << QString() << int(QDialogButtonBox::Ok) << QStringLiteral("saldiro")
        << QStringLiteral("file is not a database")
        << QStringLiteral("Error number: 26\nfile is not a database\n\nРабота программы будет завершена.")
        << int(QMessageBox::Critical) << int(QDialogButtonBox::Ok) << int(QDialogButtonBox::Ok)
        << QStringList{QStringLiteral("OK")} << -1 << false << QString();
}

// Sets up two windows, opens the row's dialog with an Answerer waiting, and compares what was seen
// and returned. The service calls block, so every check comes after the dialog has closed.
void DialogsTest::showsWhatTheCallerAsked()
{
    QFETCH(QString, call);
    QFETCH(int, defaultAnswer);
    QFETCH(int, echo);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QString, title);
    QFETCH(QString, asked);
    QFETCH(QString, shown);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(QStringList, buttonTexts);
    QFETCH(int, echoMode);
    QFETCH(bool, centred);
    QFETCH(QString, result);

    // The main frame, active, with the window whose action shows the dialog; and a second
    // window with a centring already pending over it. A dialog the service centres replaces
    // that request and lands over the main frame; one it does not centre lands over the other.
    QWidget frame;
    // The two windows lie apart so that their centres cannot be confused: this one is centred at
    // about (210, 150), the other at about (610, 450).
    frame.setGeometry(0, 0, 420, 300);
    // A child of the frame is passed as the parent, so a dialog centred over the caller and not
    // over the main frame would be noticed.
    auto* caller = new QWidget(&frame);
    QWidget elsewhere;
    elsewhere.setGeometry(430, 310, 360, 280);
    elsewhere.show();
    frame.show();
    frame.activateWindow();
    // Activation is finished by the window system some time after it is asked for, so the test
    // waits before it opens anything.
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    CenterNextMessageBox(&elsewhere);

    QtDialogService service;
    // Started before the call below, which does not return until this object has closed the
    // dialog.
    Answerer answerer(typed, Button(answer));
    QString got;
    if (call == u"information") {
        service.information(caller, title, asked);
    } else if (call == u"question") {
        got = service.question(caller, title, asked, DefaultAnswer(defaultAnswer)) ? QStringLiteral("yes")
                                                                                   : QStringLiteral("no");
    } else if (call == u"prompt") {
        got = service.prompt(caller, title, asked, PromptEcho(echo));
    } else if (call == u"databaseError") {
        service.databaseError(19, asked);
    } else {
        // The flag is checked on both sides of the call, so that its change is known to come from
        // this very box.
        QVERIFY(!QtDialogService::fatalErrorShown());
        service.fatalError(26, asked);
        QVERIFY(QtDialogService::fatalErrorShown());
    }

    // Checked first: without a caught dialog the comparisons below would only compare starting
    // values.
    QVERIFY(answerer.answered());
    const Seen& seen = answerer.seen();
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.text, shown);
    QCOMPARE(seen.icon, icon);
    if (call == u"prompt")
        QVERIFY(seen.hasWindowIcon);  // the information icon stands in the prompt's title bar
    QCOMPARE(seen.buttons, buttons);
    QCOMPARE(seen.defaultButton, defaultButton);
    QCOMPARE(seen.buttonTexts, buttonTexts);
    QCOMPARE(seen.echo, echoMode);
    QCOMPARE(got, result);
    // The expected place is worked out from the size the dialog really had, so the check does not
    // depend on fonts or style. It tells over which of the two windows the dialog was put.
    const QRect over = centred ? frame.frameGeometry() : elsewhere.frameGeometry();
    QCOMPARE(seen.geometry.topLeft(), CentredPosition(over, seen.geometry.size()));
    // The pending request must be used up by either kind of dialog, or it would move the next one
    // that opens.
    QVERIFY(!centringPending());
}

// "Копилка" has seven letters, so a limit of 5 leaves "Копил"; "Сейф" has four and passes whole. A
// limit of 0 means none, shown with 300 letters.
void DialogsTest::promptTakesNoMoreThanItsLimit_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("typing stops at the limit") << 5 << QStringLiteral("Копилка") << QStringLiteral("Копил");
    QTest::newRow("shorter text is kept") << 5 << QStringLiteral("Сейф") << QStringLiteral("Сейф");
    QTest::newRow("no limit") << 0 << QString(300, u'я') << QString(300, u'я');
}

// The text goes in through the line edit as typing, so the limit is tested at the point where a
// user meets it, and the returned string must show the same cut.
void DialogsTest::promptTakesNoMoreThanItsLimit()
{
    QFETCH(int, maxLength);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QWidget frame;
    frame.setGeometry(0, 0, 420, 300);
    frame.show();
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    QtDialogService service;
    Answerer answerer(typed, QDialogButtonBox::Ok);
    const QString got = service.prompt(&frame, QStringLiteral("Добавление кошелька"),
                                       QStringLiteral("Введите имя нового кошелька"), PromptEcho::Normal, maxLength);
    QVERIFY(answerer.answered());
    QCOMPARE(got, result);
}

SALDIRO_TEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
