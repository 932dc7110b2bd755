#pragma once
// The lists the windows choose from, as list items: the code with the text a list shows
// ("12 - Продукты"). A window keeps the code with the entry and never reads it from the text.

#include "data/ListItem.h"

#include <QList>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

QList<data::ListItem> accountList(const data::Opening& db);  // the expense accounts, by code
QList<data::ListItem> purseList(const data::Opening& db);    // the purses, by code
QList<data::ListItem> monthList(const data::Opening& db);    // the twelve months, January first
// The years that hold bank operations, oldest first, the year as its code; operations without
// a year count as 2005.
QList<data::ListItem> yearList(const data::Opening& db);

}  // namespace saldiro::books
