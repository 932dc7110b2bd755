#pragma once
// Sums by tag: the expenses of a period whose name or note holds a tag (data/Tags.h), across
// every account. An expense with a tag in both its name and its note counts once for it.

#include "Period.h"

#include "data/Money.h"

#include <QList>
#include <QString>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

struct TagSum {
    QString tag;  // case-folded, with its '#'
    data::Money sum;
    qint64 count = 0;  // the expenses that carry it
};

// Every tag of the period's expenses with its sum, the largest sum first (equal sums by tag).
QList<TagSum> tagSums(const data::Opening& db, const DateRange& range);

}  // namespace saldiro::books
