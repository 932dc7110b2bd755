/*
 * Turns a DialogRequest into a modal Qt dialog and the button pressed into a DialogReply. Prompts
 * go to a QInputDialog, and other kinds to a QMessageBox whose buttons are translated both ways
 * through one table. Both paths block in exec() until the user answers. A fatal error also sets a
 * flag shared by the whole process, and after its box closes the application is asked to exit with
 * code 2.
 */
#include "QtDialogService.h"

#include "Centring.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>

#include <utility>

namespace saldiro::ui {
namespace {

// Set just before a fatal error's box opens, and nothing here sets it back.
bool fatalShown = false;

// A caller's top-level window owns the dialog; without a caller it is the active window, which may
// be null, leaving the dialog without an owner.
QWidget* ownerOf(QWidget* caller)
{
    return caller ? caller->window() : QApplication::activeWindow();
}

QMessageBox::Icon boxIcon(DialogIcon icon)
{
    switch (icon) {
    case DialogIcon::None: return QMessageBox::NoIcon;
    case DialogIcon::Information: return QMessageBox::Information;
    case DialogIcon::Question: return QMessageBox::Question;
    case DialogIcon::Warning: return QMessageBox::Warning;
    case DialogIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QStyle::StandardPixmap windowIcon(DialogIcon icon)
{
    switch (icon) {
    case DialogIcon::Question: return QStyle::SP_MessageBoxQuestion;
    case DialogIcon::Warning: return QStyle::SP_MessageBoxWarning;
    case DialogIcon::Critical: return QStyle::SP_MessageBoxCritical;
    // None would land here too, but showPrompt tests for it first and then sets no icon.
    default: return QStyle::SP_MessageBoxInformation;
    }
}

// Read left to right to build a box and right to left to read its answer, so a new DialogButton
// needs a row here to work in both directions.
constexpr std::pair<DialogButton, QMessageBox::StandardButton> kButtons[] = {
    {DialogButton::Ok, QMessageBox::Ok},
    {DialogButton::Cancel, QMessageBox::Cancel},
    {DialogButton::Yes, QMessageBox::Yes},
    {DialogButton::No, QMessageBox::No},
};

QMessageBox::StandardButton boxButton(DialogButton button)
{
    for (const auto& [ours, qt] : kButtons) {
        if (ours == button)
            return qt;
    }
    return QMessageBox::NoButton;
}

QMessageBox::StandardButtons boxButtons(DialogButtons buttons)
{
    QMessageBox::StandardButtons result;
    for (const auto& [ours, qt] : kButtons) {
        if (buttons.testFlag(ours))
            result |= qt;
    }
    return result;
}

DialogButton ourButton(int pressed)
{
    for (const auto& [ours, qt] : kButtons) {
        if (qt == pressed)
            return ours;
    }
    // A result that matches no row of the table is reported as None.
    return DialogButton::None;
}

DialogReply showMessage(QWidget* caller, const DialogRequest& request)
{
    QMessageBox box(boxIcon(request.icon), request.title, displayedText(request.text), boxButtons(request.buttons),
                    ownerOf(caller));
    // Texts may carry names from the data file: shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    if (request.defaultButton != DialogButton::None)
        box.setDefaultButton(boxButton(request.defaultButton));
    // Must come before exec(), which returns only after the box has closed.
    if (request.centred)
        CenterNextMessageBox(caller);
    return {ourButton(box.exec()), QString()};
}

DialogReply showPrompt(QWidget* caller, const DialogRequest& request)
{
    QInputDialog dialog(ownerOf(caller));
    dialog.setWindowTitle(request.title);
    if (request.icon != DialogIcon::None)
        dialog.setWindowIcon(dialog.style()->standardIcon(windowIcon(request.icon)));
    dialog.setLabelText(request.text);
    // The label exists only once setLabelText has run, so this lookup has to follow it.
    if (auto* label = dialog.findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(QString());
    dialog.setTextEchoMode(request.echo == PromptEcho::Password ? QLineEdit::Password : QLineEdit::Normal);
    // The dialog has no limit of its own; its text box is there once the text is set.
    if (auto* box = dialog.findChild<QLineEdit*>(); box && request.maxLength > 0)
        box->setMaxLength(request.maxLength);
    if (request.centred)
        CenterNextMessageBox(caller);
    // An empty text accepted with OK and a cancelled prompt both give an empty string; only the
    // button tells them apart.
    if (dialog.exec() != QDialog::Accepted)
        return {DialogButton::Cancel, QString()};
    return {DialogButton::Ok, dialog.textValue()};
}

}  // namespace

QString displayedText(const QString& text)
{
    QString shown = text;
    // The pair goes first: "a\r\nb\rc" becomes "a\nb\nc", while replacing lone "\r" first would
    // turn the pair into two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar(13), QChar(10));
    return shown;
}

DialogReply QtDialogService::show(QWidget* caller, const DialogRequest& request)
{
    if (request.kind == DialogKind::Prompt)
        return showPrompt(caller, request);
    // Raised before the box opens because exec() runs a nested event loop, and code running in it
    // can already ask fatalErrorShown().
    if (request.kind == DialogKind::FatalError)
        fatalShown = true;
    const DialogReply reply = showMessage(caller, request);
    // This only asks the event loop to end; show() still returns the reply to its caller.
    if (request.kind == DialogKind::FatalError)
        QCoreApplication::exit(2);
    return reply;
}

bool QtDialogService::fatalErrorShown()
{
    return fatalShown;
}

}  // namespace saldiro::ui
