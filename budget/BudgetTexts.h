/*
 * Supplies the window's title, labels and messages as functions, not constants, so each call looks
 * up the translation installed at that moment.
 */
#pragma once
// The texts of the budget window.

#include "ui/Texts.h"

#include <QCoreApplication>
#include <QString>

namespace saldiro::budget::texts {

using ui::texts::kError;
using ui::texts::kNotANumber;
// The source string is also the key of its translation, so rewording it detaches existing
// translations.
inline QString kTitle()
{
    return QCoreApplication::translate("BudgetTexts", "Сальдиро (бюджет)");
}
// Zero does not lead here; storeFigure rejects only amounts below it.
inline QString kNegative()
{
    return QCoreApplication::translate("BudgetTexts", "Бюджет не может быть отрицательным!");
}
// Shown when storing a figure or the carry-over finds the account gone.
inline QString kAccountGone()
{
    return QCoreApplication::translate("BudgetTexts", "Этого счета больше нет в базе данных!");
}
inline QString kYearView()
{
    return QCoreApplication::translate("BudgetTexts", "За год");
}
// The rule of the figures, said once where they are shown.
inline QString kRule()
{
    return QCoreApplication::translate("BudgetTexts", "Бюджет месяца — его собственная сумма, а без нее сумма «каждый месяц». С переносом к нему "
                                   "добавляется то, что осталось от прошлого месяца (с января заново). Бюджет года — сумма "
                                   "двенадцати месяцев.");
}

}  // namespace saldiro::budget::texts
