#pragma once
// The history of one action as it happens: every books function that writes notes the rows it
// is about to change (by rowid, as they are) and the rows it adds, into the entry of the
// action's transaction. The first note of a transaction opens the entry under its description;
// later ones, of the same or another books call, join it: one transaction, one undoable entry.
// The rows after the action are read when it is undone (docs/journal.md).

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <string_view>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

class Recording {
public:
    // Joins the entry of the opening's transaction, or prepares it under `description`: the
    // first recording of a transaction names the entry, which opens with the first row noted
    // (an action that changes nothing leaves none).
    Recording(const data::Opening& db, const QString& description);

    // The rows of `table` that `where` picks, before they change.
    void before(std::string_view table, std::string_view where, std::initializer_list<QVariant> params = {}) const;
    // The same for bank operations and expenses about to be deleted: they go to the recycle bin.
    void deleting(std::string_view table, std::string_view where, std::initializer_list<QVariant> params = {}) const;
    // The row the last insert added.
    void inserted(std::string_view table) const;

private:
    qint64 entry() const;  // opens the entry when it is not yet
    bool isOpen() const;
    void note(std::string_view table, int kind, std::string_view where, std::initializer_list<QVariant> params) const;

    const data::Opening& db_;
    mutable qint64 entry_ = 0;
};

// Replaces the description of the transaction's entry: a caller that makes one action of
// several books calls (a statement import) names it, before or after the calls.
void describeAction(const data::Opening& db, const QString& description);

}  // namespace saldiro::books
