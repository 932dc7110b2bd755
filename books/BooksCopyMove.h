#pragma once
// "Перенести книги на сервер…": the books of the data file copied into an empty database of a
// PostgreSQL server, in one transaction there: the schema made, every table filled, the copy
// checked by the tally. A database holding anything at all is not touched.

#include "BooksCopy.h"

#include <QByteArray>
#include <QString>

namespace saldiro::books {

enum class MoveRefusal {
    OnServer,  // the books of this run are on a server already
    NoLink,    // the server could not be reached or refused the link
    NotEmpty,  // the database holds objects already
    Differs,   // the copy does not add up to the books (nothing was stored)
};
using BooksMoved = data::Result<BooksTally, MoveRefusal>;

// Copies the open books (the data file, read in one action that holds it) into the empty
// database of `conninfo`; `password` (empty: none) goes to libpq only. `needsPassword` (when
// given) says whether libpq wanted a password it did not have. A refusal stores nothing on the
// server; the data file is only read. Runs inside data::runAction.
[[nodiscard]] BooksMoved moveBooksToServer(const QString& conninfo, const QByteArray& password, bool* needsPassword = nullptr);

}  // namespace saldiro::books
