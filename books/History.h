#pragma once
// Undo and redo of the recorded actions (books/Recording.h): the entries in the order of the
// actions, the newest done one undone first, the oldest undone one redone first. On a server
// several people keep the books: each takes back and applies again only their own actions
// (History F4, who made it), and only while nobody else changed the rows since. On the file
// there is one person, and every action is theirs.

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

// ChangedByOthers: somebody else changed the action's rows since; the refusal's text names
// who and when.
enum class HistoryRefusal { NothingToUndo, NothingToRedo, ChangedByOthers };

// Puts back the rows the newest done action (of the connection's user) found, exactly (by
// rowid), and marks it undone. Returns its description. Refused, changing nothing, when a later
// action of somebody else touched one of its rows.
data::Result<QString, HistoryRefusal> undoLast(const data::Opening& db);
// Applies again the rows the oldest undone action (of the connection's user) left. Returns its
// description. Refused, changing nothing, when one of its rows is no longer as the undo left it.
data::Result<QString, HistoryRefusal> redoNext(const data::Opening& db);

}  // namespace saldiro::books
