#pragma once
// The question a restore asks when a copy of the books opens with neither the books' key nor
// the database password: the copy's own login password.

#include <QString>

#include <optional>

class QWidget;

namespace saldiro::ui {

// The password typed, or nullopt when the prompt was cancelled or left empty.
std::optional<QString> askCopyPassword(QWidget* caller);

}  // namespace saldiro::ui
