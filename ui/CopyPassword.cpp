#include "CopyPassword.h"

#include "DialogService.h"

namespace saldiro::ui {

std::optional<QString> askCopyPassword(QWidget* caller)
{
    const QString password = dialogs().prompt(caller, QStringLiteral("Восстановление"),
                                              QStringLiteral("Резервная копия защищена другим паролем. Введите ее пароль"),
                                              PromptEcho::Password);
    return password.isEmpty() ? std::nullopt : std::optional<QString>(password);
}

}  // namespace saldiro::ui
