#pragma once
// The texts the charts window shows in more than one place.

#include "ui/Texts.h"

#include <QString>

namespace saldiro::charts::texts {

inline const QString kWindowTitle = QStringLiteral("Сальдиро (диаграммы)");
inline const QString& kErrorTitle = ui::texts::kError;
inline const QString kNumberNeeded = QStringLiteral("Необходимо вводить число!");
// Under each chart, seen while its period has no expenses.
inline const QString kNoExpenses = QStringLiteral("РАСХОДОВ НЕ БЫЛО!!!");
// The tool tip and accessible name of the rebuild button, which has no caption.
inline const QString kRebuild = QStringLiteral("Перестроить диаграммы");

}  // namespace saldiro::charts::texts
