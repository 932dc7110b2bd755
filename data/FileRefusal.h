#pragma once
// Why a copy, a check or a re-key of a data file did not happen. The refusal's text names the
// file and the reason in the user's words; the kind is what a caller may act on.

#include "Result.h"

namespace saldiro::data {

enum class FileRefusal {
    Busy,        // an action holds the data file open, or a journal of an unfinished change lies beside
    Unreadable,  // missing, or not read whole
    Unwritable,  // not created, written, flushed to the disk or renamed into place
    WrongKey,    // does not open with the key given (another key may)
    Damaged,     // not a data file of Сальдиро, changed by another program, or failing its check
};

using FileResult = Result<void, FileRefusal>;

}  // namespace saldiro::data
