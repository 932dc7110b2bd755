#pragma once
// The lists the windows choose from, as the code-name items they show ("12 - Продукты").

#include <QStringList>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

QStringList accountItems(const data::Opening& db);  // the expense accounts, by code
QStringList purseItems(const data::Opening& db);    // the purses, by code
QStringList monthItems(const data::Opening& db);    // the twelve months, January first
// The years that hold bank operations, oldest first; operations without a year count as 2005.
QStringList yearTexts(const data::Opening& db);

}  // namespace saldiro::books
