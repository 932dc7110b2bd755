#pragma once
// Drop-down lists of list items: each entry shows the item's text and keeps its code as the
// entry's data (Qt::UserRole), and the chosen code is read from there, never from the text.

#include "data/ListItem.h"

#include <QList>

#include <optional>

class QComboBox;

namespace saldiro::ui {

// Replaces the entries of `chooser` with `items`; none is chosen afterwards (a filled list
// would choose its first entry by itself).
void fillChooser(QComboBox* chooser, const QList<data::ListItem>& items);

// The code of the chosen entry; nullopt when none is chosen or its item has no code.
std::optional<qint64> chosenCode(const QComboBox* chooser);

}  // namespace saldiro::ui
