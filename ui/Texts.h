#pragma once
// The titles and messages every window family shows alike; a family's texts header takes them
// from here and adds its own.

#include <QCoreApplication>
#include <QString>

namespace saldiro::ui::texts {

inline QString kError()
{
    return QCoreApplication::translate("Texts", "Ошибка");
}
inline QString kInformation()
{
    return QCoreApplication::translate("Texts", "Информация");
}
inline QString kNotANumber()
{
    return QCoreApplication::translate("Texts", "Необходимо вводить число!");
}
inline QString kBadDate()
{
    return QCoreApplication::translate("Texts", "Необходимо задать правильную дату операции!");
}

}  // namespace saldiro::ui::texts
