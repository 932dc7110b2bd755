#pragma once
// The dated automatic copies of the books: on the first start of a day, before anything is
// written, backups/sr-YYYY-MM-DD.mdb beside the data file, the last 14 kept.

#include <QString>

namespace saldiro::backups {

inline constexpr int kDailyCopiesKept = 14;

struct DailyCopy {
    QString notMade;            // why today's copy does not lie there; empty when it does
    bool booksDamaged = false;  // the books themselves failed the copy's check
};

// Makes today's copy when there is none yet: staged beside it, checked (the books' key, the
// schema, every page), renamed into place and synced, as "Спасти" does; then removes the oldest
// copies beyond the 14 kept. A copy that fails its check is a copy of damaged books: it is not
// kept, and neither is any older one removed. No action may hold the data file open.
DailyCopy makeDailyCopy();

}  // namespace saldiro::backups
