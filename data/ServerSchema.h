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

// Empty when the database's objects are exactly the program's; else what differs, in the
// user's words.
QString serverSchemaDifference(const Connection& connection);

// The schema version the database carries; 0 when it carries none.
int serverSchemaVersion(const Connection& connection);

}  // namespace saldiro::data
