#pragma once
// Every message box and prompt of the program goes through one dialog service. The program
// installs the standard Qt dialogs; tests install a scripted service that records and answers.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace saldiro::ui {

enum class DialogKind { Information, Question, Prompt, DatabaseError, FatalError };
enum class PromptEcho { Normal, Password };

class DialogService {
public:
    virtual ~DialogService() = default;

    // A message with the information icon and an OK button, centred over the main frame.
    // `caller` is the window whose action shows it.
    virtual void information(QWidget* caller, const QString& title, const QString& text) = 0;
    // A question with the information icon and Yes and No buttons, centred; true for Yes.
    virtual bool question(QWidget* caller, const QString& title, const QString& text) = 0;
    // A text prompt, centred; the answer, or empty text when cancelled.
    virtual QString prompt(QWidget* caller, const QString& title, const QString& label,
                           PromptEcho echo = PromptEcho::Normal) = 0;
    // The engine's error box: "Error number: N\r<description>", title "saldiro", no icon,
    // not centred.
    virtual void databaseError(int code, const QString& description) = 0;
    // A failure nothing handles: its number and description, then the program ends.
    virtual void fatalError(int code, const QString& description) = 0;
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
