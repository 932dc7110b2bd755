#pragma once
// Titles and messages that several actions of the service window share.

#include "ui/Texts.h"

#include <QCoreApplication>
#include <QString>

namespace saldiro::service::texts {

using ui::texts::kError;
using ui::texts::kInformation;
// The title of every question of the window.
inline QString kAttention()
{
    return QCoreApplication::translate("ServiceTexts", "ВНИМАНИЕ!!!");
}

using ui::texts::kNotANumber;
using ui::texts::kBadDate;
inline QString kChooseAccountToEdit()
{
    return QCoreApplication::translate("ServiceTexts", "Необходимо выбрать счет для редакции");
}
inline QString kChooseOperationToDelete()
{
    return QCoreApplication::translate("ServiceTexts", "Необходимо выбрать номер операции для удаления!");
}

// An account chosen in a list older than the file.
inline QString accountGone(qint64 code)
{
    return QCoreApplication::translate("ServiceTexts", "Счета %1 больше нет в базе данных! Выберите счет заново.").arg(code);
}

// "Удалить" of an account that still has expenses: they would drop out of every table.
inline QString accountHasExpenses(qint64 count)
{
    const qint64 lastTwo = count % 100;
    const qint64 last = count % 10;
    const QString expenses = last == 1 && lastTwo != 11 ? QCoreApplication::translate("ServiceTexts", "расход")
                             : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? QCoreApplication::translate("ServiceTexts", "расхода")
                                                                                         : QCoreApplication::translate("ServiceTexts", "расходов");
    return QCoreApplication::translate("ServiceTexts", "Счет не удален: на нем %1 %2! Сначала перенесите расходы на другой счет в рамке "
                          "«Перенос расходов на другой счет», затем удалите счет.")
        .arg(count)
        .arg(expenses);
}

// "Удалить" of an account that has a budget or regular operations charged to it: the budget goes
// with it, the regular operations are paused.
inline QString deleteAccountQuestion(const QString& name, bool hasBudget, const QStringList& schedules)
{
    QString question = QCoreApplication::translate("ServiceTexts", "Удалить счет «%1»?").arg(name);
    if (hasBudget)
        question += QStringLiteral("\r\n") + QCoreApplication::translate("ServiceTexts", "Бюджет счета будет удален вместе с ним.");
    if (!schedules.isEmpty())
        question += QStringLiteral("\r\n") + ui::texts::schedulesPausedLine(schedules);
    return question;
}

}  // namespace saldiro::service::texts
