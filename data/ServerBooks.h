#pragma once
// Where the books of this run are kept: the data file (the default), or a PostgreSQL server
// named by a connection string (`saldiro --server CONNINFO`, SALDIRO_SERVER). Set once at start.

#include <QByteArray>
#include <QString>

#include <memory>

namespace saldiro::data {

class Connection;

// From now on every opening works on the server `conninfo` (libpq's connection string or URI);
// an empty one: on the data file.
void useServer(const QString& conninfo);
bool booksOnServer();
// Counts the calls of useServer(): a link made before the last one is no link to these books.
int serverChoice();
QString serverConnectionString();

// The password libpq asked for and the user typed: kept in memory for this run's reconnections
// only, never written anywhere.
void useServerPassword(const QByteArray& password);

// Connects to the server of this run and makes sure it holds the program's books: on an empty
// database the schema is made (one transaction), a database holding anything else is refused.
// Throws FatalError with the reason in the user's words; `needsPassword` tells when libpq wanted
// a password it did not have.
std::unique_ptr<Connection> connectToBooksServer(bool* needsPassword = nullptr);
// The same on the server `conninfo` with `password` (empty: libpq's own sources), before the
// run is moved there: nothing of the run's setting is used or changed.
std::unique_ptr<Connection> connectToBooksServer(const QString& conninfo, const QByteArray& password,
                                                 bool* needsPassword = nullptr);

// The server and database of this run in the user's words ("«books» на db.home"), read from
// the connection string (never its password).
QString serverLinkName();
QString serverLinkName(const QString& conninfo);

// The link of the connection as the frame's title shows it: the server and whether encrypted.
QString serverLinkText(const Connection& connection);

}  // namespace saldiro::data
