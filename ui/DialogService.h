#pragma once
// Every message box and prompt of the program goes through one dialog service. The caller's
// request says what is shown (kind, title, text, icon, buttons, default button, echo,
// centring); the program installs the standard Qt dialogs, which render it, and tests install a
// scripted service that records the request and answers.

#include <QFlags>
#include <QString>

class QWidget;

namespace saldiro::ui {

enum class DialogKind { Information, Question, Prompt, DatabaseError, FatalError };
enum class DialogIcon { None, Information, Question, Warning, Critical };
enum class DialogButton : unsigned { None = 0, Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };
using DialogButtons = QFlags<DialogButton>;
enum class PromptEcho { Normal, Password };
// The button a question's Enter key presses.
enum class DefaultAnswer { Yes, No };

// What the caller asks to be shown.
struct DialogRequest {
    DialogKind kind = DialogKind::Information;
    QString title;
    QString text;  // the label for prompts
    DialogIcon icon = DialogIcon::Information;  // a prompt shows it as its window icon
    DialogButtons buttons = DialogButton::Ok;
    DialogButton defaultButton = DialogButton::None;  // None: the dialog's own choice
    PromptEcho echo = PromptEcho::Normal;
    int maxLength = 0;  // a prompt's text box takes at most this many characters; 0: no limit
    bool centred = true;  // moved to the centre of the main frame when shown

    friend bool operator==(const DialogRequest&, const DialogRequest&) = default;
};

// How the dialog was closed.
struct DialogReply {
    DialogButton button = DialogButton::None;  // None when closed without a button
    QString text;  // what a prompt holds when closed
};

class DialogService {
public:
    virtual ~DialogService() = default;

    // Shows what `request` asks for and waits for the answer. `caller` is the window whose
    // action shows it (null for the engine's boxes: they belong to the active window).
    virtual DialogReply show(QWidget* caller, const DialogRequest& request) = 0;

    // A message with the information icon and an OK button, centred over the main frame.
    void information(QWidget* caller, const QString& title, const QString& text);
    // A question with the information icon and Yes and No buttons, centred; true for Yes.
    // Enter answers Yes unless the caller asks for No.
    bool question(QWidget* caller, const QString& title, const QString& text,
                  DefaultAnswer defaultAnswer = DefaultAnswer::Yes);
    // A text prompt with OK and Cancel, centred; the answer, or empty text when cancelled.
    // `maxLength` limits what can be typed (0: no limit).
    QString prompt(QWidget* caller, const QString& title, const QString& label,
                   PromptEcho echo = PromptEcho::Normal, int maxLength = 0);
    // The engine's error box: "Error number: N\r<description>", title "saldiro", no icon,
    // not centred.
    void databaseError(int code, const QString& description);
    // A failure nothing handles: its number and description with the critical icon, not
    // centred; then the program ends.
    void fatalError(int code, const QString& description);
};

// The installed service (the standard dialogs unless something else was installed).
DialogService& dialogs();
// Installs a service, and makes it the data layer's error reporter too. Null restores the
// standard dialogs.
void installDialogService(DialogService* service);

// Loads Qt's own Russian texts ("Да", "Нет", "Отмена") into the running application.
void installRussianQtTexts();

// The text of the engine's error box.
QString databaseErrorText(int code, const QString& description);
// The text of the box shown before the program ends.
QString fatalErrorText(int code, const QString& description);

inline const QString kProgramTitle = QStringLiteral("saldiro");

}  // namespace saldiro::ui

Q_DECLARE_OPERATORS_FOR_FLAGS(saldiro::ui::DialogButtons)
