#include "QtDialogService.h"

#include "Centring.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QStyle>

namespace saldiro::ui {
namespace {

bool fatalShown = false;

QWidget* ownerOf(QWidget* caller)
{
    return caller ? caller->window() : QApplication::activeWindow();
}

}  // namespace

QString displayedText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar(13), QChar(10));
    return shown;
}

void QtDialogService::information(QWidget* caller, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, displayedText(text), QMessageBox::Ok, ownerOf(caller));
    CenterNextMessageBox(caller);
    box.exec();
}

bool QtDialogService::question(QWidget* caller, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, displayedText(text), QMessageBox::Yes | QMessageBox::No,
                    ownerOf(caller));
    box.setDefaultButton(QMessageBox::Yes);
    CenterNextMessageBox(caller);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogService::prompt(QWidget* caller, const QString& title, const QString& label, PromptEcho echo)
{
    QInputDialog dialog(ownerOf(caller));
    dialog.setWindowTitle(title);
    dialog.setWindowIcon(dialog.style()->standardIcon(QStyle::SP_MessageBoxInformation));
    dialog.setLabelText(label);
    dialog.setTextValue(QString());
    dialog.setTextEchoMode(echo == PromptEcho::Password ? QLineEdit::Password : QLineEdit::Normal);
    CenterNextMessageBox(caller);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

void QtDialogService::databaseError(int code, const QString& description)
{
    QMessageBox box(QMessageBox::NoIcon, kProgramTitle, displayedText(databaseErrorText(code, description)),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void QtDialogService::fatalError(int code, const QString& description)
{
    fatalShown = true;
    QMessageBox box(QMessageBox::Critical, kProgramTitle, displayedText(fatalErrorText(code, description)),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
    QCoreApplication::exit(2);
}

bool QtDialogService::fatalErrorShown()
{
    return fatalShown;
}

}  // namespace saldiro::ui
