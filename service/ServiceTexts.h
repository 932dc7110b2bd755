#pragma once
// Titles and messages that several actions of the service window share.

#include <QString>

namespace saldiro::service::texts {

inline const QString kError = QStringLiteral("Ошибка");
inline const QString kInformation = QStringLiteral("Информация");
// The title of every question of the window.
inline const QString kAttention = QStringLiteral("ВНИМАНИЕ!!!");

inline const QString kNotANumber = QStringLiteral("Необходимо вводить число!");
inline const QString kBadDate = QStringLiteral("Необходимо задать правильную дату операции!");
inline const QString kChooseAccountToEdit = QStringLiteral("Необходимо выбрать счет для редакции");
inline const QString kChooseOperationToDelete = QStringLiteral("Необходимо выбрать номер операции для удаления!");

// An account chosen in a list older than the file.
inline QString accountGone(qint64 code)
{
    return QStringLiteral("Счета %1 больше нет в базе данных! Выберите счет заново.").arg(code);
}

}  // namespace saldiro::service::texts
