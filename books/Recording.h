#pragma once
// The history of one action as it happens: every write of a books function to a table that undo
// covers goes through a Recording, which notes the rows it is about to change (by rowid, as
// they are) and the rows it adds into the entry of the action's transaction, then writes. There
// is no way to write such a row here without its note. The first note of a transaction opens the entry under its description;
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

    // Who makes the action: the server's user name; empty on the file.
    QString who() const;

    // Adds one row of `columns` ("F1, F2, F3") with `values`; returns its rowid.
    qint64 insert(std::string_view table, std::string_view columns, std::initializer_list<QVariant> values) const;
    // Adds the one row that `select` gives (an operation put back from its image).
    qint64 insertFrom(std::string_view table, std::string_view columns, std::string_view select,
                      std::initializer_list<QVariant> params = {}) const;
    // Sets `assignments` ("F1 = ?, F2 = ?", with `values`) in the rows that `where` picks.
    void update(std::string_view table, std::string_view assignments, std::initializer_list<QVariant> values,
                std::string_view where, std::initializer_list<QVariant> params = {}) const;
    // Deletes the rows that `where` picks; an empty `where` empties the table.
    void remove(std::string_view table, std::string_view where, std::initializer_list<QVariant> params = {}) const;
    // The same for bank operations and expenses: the recycle bin keeps them.
    void removeToBin(std::string_view table, std::string_view where, std::initializer_list<QVariant> params = {}) const;

private:
    // The rows of `table` that `where` picks, before they change (kind 0) or go to the bin (3).
    void before(std::string_view table, std::string_view where, std::initializer_list<QVariant> params) const;
    void deleting(std::string_view table, std::string_view where, std::initializer_list<QVariant> params) const;
    // The row the last insert added, `row`.
    void inserted(std::string_view table, qint64 row) const;

    qint64 entry() const;  // opens the entry when it is not yet
    bool isOpen() const;
    void note(std::string_view table, int kind, std::string_view where, std::initializer_list<QVariant> params) const;

    const data::Opening& db_;
};

// Replaces the description of the transaction's entry: a caller that makes one action of
// several books calls (a statement import) names it, before or after the calls.
void describeAction(const data::Opening& db, const QString& description);

}  // namespace saldiro::books
