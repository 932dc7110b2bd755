#pragma once
// The opening of the data file. Every action opens the file, does its work and closes it.
// The outermost opening of an action opens the connection (exclusive, full sync) and begins
// one transaction; openings made while it is open share its connection. The action's writes
// are stored only by commit() of the outermost opening; an opening that closes without it
// (a refused input, a failed statement, an exception leaving the action, a read) rolls back.

#include "Sqlite.h"

#include <initializer_list>
#include <string_view>

namespace saldiro::data {

// Thrown after a statement's failure has been reported: the action stops here.
struct ActionAborted {};

class Opening {
public:
    Opening();
    // Rolls back what was not committed and closes the connection of the outermost opening.
    ~Opening();
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;

    // A reading statement with its parameters bound.
    Statement select(std::string_view sql, std::initializer_list<QVariant> params = {}) const;
    // A changing statement run through RunStatement.
    void run(std::string_view sql, std::initializer_list<QVariant> params = {}) const;

    const Connection& connection() const;

    // Stores the action's writes. On the outermost opening it commits and closes the
    // connection (no statement may follow); a failing commit is reported like a failing
    // statement and throws ActionAborted. On a nested opening it does nothing: the outermost
    // one decides.
    void commit();

    // True while an action holds the data file open.
    static bool isOpen();

private:
    bool outermost_ = false;
    bool done_ = false;
};

// Executes a changing statement. On failure: one database error box per engine error,
// the action's writes are rolled back, and ActionAborted is thrown.
void RunStatement(Statement& statement);

// The key for a connection to the data file at `path` (the data file or a copy of it) with the
// database password: the raw key, derived once per file salt; the password itself when the
// file has no salt to read (the engine then reports the file).
QByteArray keyOfFile(const QString& path);

// Forgets the key derived for the current data file (after the file was replaced).
void forgetDerivedKey();

// Starts deriving the current data file's key on another thread, so that the program's
// start-up builds its windows meanwhile; the first opening takes the key when it is ready.
// Does nothing when the file cannot be read (the opening reports that) or the key is known.
void deriveKeyAhead();

}  // namespace saldiro::data
