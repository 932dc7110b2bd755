#pragma once
// Undo and redo of the recorded actions (books/Recording.h): the entries in the order of the
// actions, the newest done one undone first, the oldest undone one redone first.

#include "data/Result.h"

#include <QString>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

struct HistoryState {
    QString undo;  // the description undo would take back; empty when there is none
    QString redo;  // the description redo would apply again; empty when there is none
};
HistoryState historyState(const data::Opening& db);

enum class HistoryRefusal { NothingToUndo, NothingToRedo };

// Puts back the rows the newest done action found, exactly (by rowid), and marks it undone.
// Returns its description.
data::Result<QString, HistoryRefusal> undoLast(const data::Opening& db);
// Applies again the rows the oldest undone action left. Returns its description.
data::Result<QString, HistoryRefusal> redoNext(const data::Opening& db);

}  // namespace saldiro::books
