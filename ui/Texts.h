#pragma once
// The titles and messages every window family shows alike; a family's texts header takes them
// from here and adds its own.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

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

// The line a deletion's question adds when regular operations use what is deleted; empty when
// none does.
inline QString schedulesPausedLine(const QStringList& names)
{
    if (names.isEmpty())
        return {};
    return QCoreApplication::translate("Texts", "Регулярные операции, которые его используют, будут приостановлены: %1.")
        .arg(names.join(QStringLiteral(", ")));
}

}  // namespace saldiro::ui::texts
