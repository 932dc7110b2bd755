#pragma once
// The texts the charts window shows in more than one place.

#include "ui/Texts.h"

#include <QCoreApplication>
#include <QString>

namespace saldiro::charts::texts {

inline QString kWindowTitle()
{
    return QCoreApplication::translate("ChartsTexts", "Сальдиро (диаграммы)");
}
inline QString kErrorTitle()
{
    return ui::texts::kError();
}
inline QString kNumberNeeded()
{
    return QCoreApplication::translate("ChartsTexts", "Необходимо вводить число!");
}
// Under each chart, seen while its period has no expenses.
inline QString kNoExpenses()
{
    return QCoreApplication::translate("ChartsTexts", "РАСХОДОВ НЕ БЫЛО!!!");
}
// The tool tip and accessible name of the rebuild button, which has no caption.
inline QString kRebuild()
{
    return QCoreApplication::translate("ChartsTexts", "Перестроить диаграммы");
}

}  // namespace saldiro::charts::texts
