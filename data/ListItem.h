#pragma once
// An item of a drop-down list: the text the list shows ("12 - Продукты", "2006", "17") and the
// code it stands for. The code travels with the item, so nobody reads it back out of the text.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace saldiro::data {

struct ListItem {
    std::optional<qint64> code;  // nullopt: a row whose code is no whole number
    QString text;
    friend bool operator==(const ListItem&, const ListItem&) = default;
};

}  // namespace saldiro::data
