#pragma once
// The dated automatic copies of the books: on the first start of a day, before anything is
// written, backups/sr-YYYY-MM-DD.mdb beside the data file, the last 14 kept.

#include "data/Result.h"

#include <QString>

namespace saldiro::backups {

inline constexpr int kDailyCopiesKept = 14;

// Why today's copy does not lie there; the refusal's text says it in the user's words.
enum class DailyCopyRefusal {
    NotMade,       // the copy could not be made (a folder, a file, the disk)
    BooksDamaged,  // the books themselves failed the copy's check
};
using DailyCopy = data::Result<void, DailyCopyRefusal>;

// Makes today's copy when there is none yet: staged beside it, checked (the books' key, the
// schema, every page), renamed into place and synced, as "Спасти" does; then removes the oldest
// copies beyond the 14 kept. A copy that fails its check is a copy of damaged books: it is not
// kept, and neither is any older one removed. No action may hold the data file open. Books on a
// server are copied from one snapshot into a new data file (books/BooksCopyFile.h).
[[nodiscard]] DailyCopy makeDailyCopy();

}  // namespace saldiro::backups
