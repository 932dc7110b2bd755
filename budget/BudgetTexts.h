#pragma once
// The texts of the budget window.

#include "ui/Texts.h"

#include <QString>

namespace saldiro::budget::texts {

using ui::texts::kError;
using ui::texts::kNotANumber;
inline const QString kTitle = QStringLiteral("Сальдиро (бюджет)");
inline const QString kNegative = QStringLiteral("Бюджет не может быть отрицательным!");
inline const QString kAccountGone = QStringLiteral("Этого счета больше нет в базе данных!");
inline const QString kYearView = QStringLiteral("За год");
// The rule of the figures, said once where they are shown.
inline const QString kRule = QStringLiteral(
    "Бюджет месяца — его собственная сумма, а без нее сумма «каждый месяц». С переносом к нему "
    "добавляется то, что осталось от прошлого месяца (с января заново). Бюджет года — сумма "
    "двенадцати месяцев.");

}  // namespace saldiro::budget::texts
