#pragma once
// The books' schema on a PostgreSQL server (data/schema-server.sql). A server database is
// outside input as a data file is: anybody with rights on it may plant a trigger, a rule, a
// view or a function. Before the program works with it, its objects must be exactly the ones
// the schema file makes.

#include <QString>
#include <QStringList>

namespace saldiro::data {

class Connection;

// Every object of the database that a user can make (schemas, relations with their columns,
// constraints, indexes, functions, triggers, rules, policies, extensions, casts, ...), one
// canonical line each, sorted.
QStringList serverCatalog(const Connection& connection);

// The catalog the schema file makes (kept beside it, data/schema-server.catalog).
QStringList expectedServerCatalog();

// Whether the database holds none of those objects: the program may make its schema there.
bool isEmptyServerDatabase(const Connection& connection);

// Makes the schema in the connection's open transaction. Throws FatalError when it fails.
void makeServerSchema(const Connection& connection);
// The schema as the program of `version` (4 or later) made it, for tests of the upgrade.
void makeServerSchemaOfVersion(const Connection& connection, int version);

// The oldest version a database may be upgraded from: the first the server had.
inline constexpr int kOldestServerVersion = 4;

// Brings a database of an older version (kOldestServerVersion or later) up to the program's, in
// the connection's open transaction: the parts of the schema file after its version, then the
// version row. Only the owner of the books may; for anybody else, and on any other failure,
// throws FatalError with the reason in the user's words (the caller rolls back).
void upgradeServerSchema(const Connection& connection, int version);

// Empty when the database's objects are exactly the program's; else what differs, in the
// user's words.
QString serverSchemaDifference(const Connection& connection);

// The schema version the database carries; 0 when it carries none.
int serverSchemaVersion(const Connection& connection);

}  // namespace saldiro::data
