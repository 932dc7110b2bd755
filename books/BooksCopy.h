#pragma once
// The books copied whole from one connection into another, on either engine: the data file into
// a server database, a server's books into a data file (a copy kept in the data folder), such a
// copy back into the server. Every table goes over with its rows' rowids, so the history's row
// images and the bin still name the rows they name; the copy is checked by the tally of both
// sides. The login password's row stays behind: it locks a file, not the books.

#include "data/Money.h"
#include "data/Result.h"

#include <QMap>
#include <QString>

namespace saldiro::data {
class Connection;
}

namespace saldiro::books {

// What must be the same on both sides of a copy.
struct BooksTally {
    QMap<QString, qint64> rows;  // every table's row count (Tech without the login password's row)
    data::Money bankSum;
    data::Money expenseSum;
    data::Money remainder;  // bankSum - expenseSum
    data::Money storedRemainder;
    QMap<qint64, data::Money> purses;  // every purse's money by its code

    qint64 totalRows() const;
    bool operator==(const BooksTally& other) const = default;
};

// The tally of the books `connection` holds (in the caller's transaction).
BooksTally tallyBooks(const data::Connection& connection);

// What differs between two tallies, in the user's words; empty when they agree.
QString tallyDifference(const BooksTally& from, const BooksTally& to);

enum class CopyRefusal {
    NotEmpty,  // the target holds rows already
    Differs,   // the target's tally after the copy is not the source's
};
using BooksCopied = data::Result<BooksTally, CopyRefusal>;

// Copies every table of the books from `from` into `to`, whose tables exist and are empty, in the
// callers' transactions (a refusal leaves it to the caller to roll `to` back). The numbering of
// the rows on `to` carries on after the source's. Gives the tally both sides agree on.
// Throws data::FatalError when an engine fails.
[[nodiscard]] BooksCopied copyBooks(const data::Connection& from, const data::Connection& to);

// Removes every row of every table of the books on `connection` (in its transaction), so that a
// copy can fill them.
void emptyBooks(const data::Connection& connection);

// "12 345 строк, остаток 1 234,56": what a copy carried, for the user.
QString copiedText(const BooksTally& tally);

}  // namespace saldiro::books
