#pragma once
// Titles and messages of the journal and the recycle bin. The checks of an edit say what
// entering the operation says.

#include <QString>

namespace saldiro::journal::texts {

inline const QString kError = QStringLiteral("Ошибка");
inline const QString kInformation = QStringLiteral("Информация");
inline const QString kNotANumber = QStringLiteral("Необходимо вводить число!");
inline const QString kBadDate = QStringLiteral("Необходимо задать правильную дату операции!");
inline const QString kExpenseFields = QStringLiteral("Необходимо указать номер счета, сумму расхода и выбрать кошелек!");
inline const QString kNoPurseBalance = QStringLiteral(
    "У кошелька нет записи об остатке! Положите в него сумму (можно 0) кнопкой «Операция» "
    "в рамке «Кошельки» и повторите изменение.");
inline const QString kGone = QStringLiteral("Операции уже нет в базе данных.");
inline const QString kDeletion = QStringLiteral("ВНИМАНИЕ!!! УДАЛЕНИЕ!!!");

}  // namespace saldiro::journal::texts
