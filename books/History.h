#pragma once
// Undo and redo of the recorded actions (books/Recording.h): the entries in the order of the
// actions, the newest done one undone first, the oldest undone one redone first.

#include <QString>

#include <optional>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

struct HistoryState {
    QString undo;  // the description undo would take back; empty when there is none
    QString redo;  // the description redo would apply again; empty when there is none
};
HistoryState historyState(const data::Opening& db);

// Puts back the rows the newest done action found, exactly (by rowid), and marks it undone.
// Returns its description; nullopt when there is nothing to undo.
std::optional<QString> undoLast(const data::Opening& db);
// Applies again the rows the oldest undone action left. Returns its description; nullopt when
// there is nothing to redo.
std::optional<QString> redoNext(const data::Opening& db);

}  // namespace saldiro::books
