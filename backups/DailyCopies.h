#pragma once
// The dated automatic copies of the books: on the first start of a day, before anything is
// written, backups/sr-YYYY-MM-DD.mdb beside the data file, the last 14 kept.

#include <QString>

namespace saldiro::backups {

inline constexpr int kDailyCopiesKept = 14;

// Makes today's copy when there is none yet: staged beside it, checked (the books' key, the
// schema, every page), renamed into place and synced, as "Спасти" does; then removes the oldest
// copies beyond the 14 kept. Empty text when today's copy lies there, else why it does not.
// No action may hold the data file open.
QString makeDailyCopy();

}  // namespace saldiro::backups
