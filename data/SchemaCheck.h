#pragma once
// A data file is outside input: anybody with the file and the database password can add a
// trigger, a view or a table to it. Before the program works with a file, its schema objects
// must be exactly the ones data/schema.sql makes.

#include <QString>

namespace saldiro::data {

class Connection;

// Starts reading the program's own schema objects on another thread, so that the first check
// does not wait for them.
void prepareSchemaCheck();

// Empty when the schema objects of the keyed connection's file are exactly the program's own
// of the file's version (user_version; tables, indexes and their definitions); else what
// differs, in the user's words.
// Throws FatalError when the file cannot be read.
QString schemaDifference(const Connection& connection);

// Brings a file of an older version whose schema is exactly that version's up to the
// program's version (the tables it lacks, then user_version), inside the connection's open
// transaction. Returns whether it did; a file that is not exactly its version's is left alone.
bool upgradeSchema(const Connection& connection);

}  // namespace saldiro::data
