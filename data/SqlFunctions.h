#pragma once

struct sqlite3;

namespace saldiro::data {

// Registers the functions that the program's statements use, such as
// DatePart('yyyy', F1), on a connection.
void registerSqlFunctions(sqlite3* db);

}  // namespace saldiro::data
