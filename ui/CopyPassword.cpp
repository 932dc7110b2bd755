/*
 * Asks for the copy's password through the installed dialog service, with the typed characters
 * hidden.
 */
#include "CopyPassword.h"

#include "DialogService.h"
#include <QCoreApplication>

namespace saldiro::ui {

std::optional<QString> askCopyPassword(QWidget* caller)
{
    const QString password = dialogs().prompt(caller, QCoreApplication::translate("CopyPassword", "Восстановление"),
                                              QCoreApplication::translate("CopyPassword", "Резервная копия защищена другим паролем. Введите ее пароль"),
                                              PromptEcho::Password);
    // prompt() returns empty text for Cancel as well, so a cancelled prompt and an empty OK both
    // end as nullopt.
    return password.isEmpty() ? std::nullopt : std::optional<QString>(password);
}

}  // namespace saldiro::ui
