#pragma once
// The titles and messages every window family shows alike; a family's texts header takes them
// from here and adds its own.

#include <QString>

namespace saldiro::ui::texts {

inline const QString kError = QStringLiteral("Ошибка");
inline const QString kInformation = QStringLiteral("Информация");
inline const QString kNotANumber = QStringLiteral("Необходимо вводить число!");
inline const QString kBadDate = QStringLiteral("Необходимо задать правильную дату операции!");

}  // namespace saldiro::ui::texts
