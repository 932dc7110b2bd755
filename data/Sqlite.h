#pragma once
// The connection and statements of the books, on either engine (data/Engine.h): the one thin
// RAII layer over the SQLCipher C API (nothing outside data/ calls sqlite3_*), or a connection
// to a PostgreSQL server (data/ServerEngine.h).

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QVariant>

#include <QList>

#include "Engine.h"
#include "Money.h"

#include <initializer_list>
#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace saldiro::data {

class Statement;

// An open connection to one database file or server; closed by the destructor.
class Connection {
public:
    // Opens an existing file for reading and writing; never creates one unless `create`.
    // Throws FatalError when the engine refuses the file.
    explicit Connection(const QString& path, bool create = false);
    // A connection of another engine (the server's).
    explicit Connection(std::unique_ptr<ConnectionEngine> engine);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    EngineKind kind() const { return engine_->kind(); }
    const ConnectionEngine& engine() const { return *engine_; }
    bool isBroken() const { return engine_->isBroken(); }
    int engineSocket() const { return engine_->socket(); }
    QStringList takeNotifications() { return engine_->takeNotifications(); }
    // Who works on this connection: the server's user name; empty on the file.
    QString userName() const { return engine_->userName(); }

    // Sets the key: a passphrase, or a raw key written as x'<64 hex digits>'. The file only.
    void setKey(const QByteArray& key);
    void rekey(const QByteArray& key);

    Statement prepare(std::string_view sql) const;
    // Runs SQL without parameters or results (pragmas, schema, transaction control).
    // Returns the engine error, or code 0 when it succeeded.
    EngineError execute(std::string_view sql) const;
    void executeOrThrow(std::string_view sql) const;

    // `expression` read back into `column` of `table`: as it is on the file, whose columns keep
    // any value; cast to the column's type on the server (a row image kept as text).
    std::string valueFor(std::string_view expression, std::string_view table, std::string_view column) const;
    // An ORDER BY term of `column` on which a missing value sorts below every value, as the file
    // sorts it (the server's own rule puts it above): one order on both engines.
    std::string orderTerm(std::string_view column, bool descending) const;

    EngineError lastError() const;
    // The rowid of the last row an INSERT added on this connection (no statement needed).
    qint64 lastInsertedRow() const;
    // The file's engine handle; null on the server.
    sqlite3* handle() const { return db_; }

    // From now on notes the tables of the main file that the statements prepared write: only an
    // action's connection to the books (a copy's or a re-key's engine work stays untouched).
    void noteWrittenTables();
    // The tables noted since the last call (rolled-back writes included: the caller asks only
    // after a commit).
    QSet<QString> takeWrittenTables();

private:
    std::unique_ptr<ConnectionEngine> engine_;
    sqlite3* db_ = nullptr;  // the file engine's, kept by engine_
};

// One prepared statement; parameters are bound by position, results read by name or index.
class Statement {
public:
    explicit Statement(std::unique_ptr<StatementEngine> engine);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds a value to parameter `index` (from 1): null, whole numbers, doubles,
    // texts and dates (stored as ISO text).
    Statement& bind(int index, const QVariant& value);
    Statement& bindAll(std::initializer_list<QVariant> values);
    // Money goes in as the REAL roubles the file keeps (also inside a QVariant).
    Statement& bind(int index, Money value);

    // Steps to the next row. Returns false at the end. Throws FatalError on a read error.
    bool next();
    // Executes a changing statement to its end; returns the engine error (code 0 on success).
    EngineError execute();

    int columnCount() const;
    int columnIndex(std::string_view name) const;  // -1 when the result has no such column
    QVariant value(int column) const;               // null, qint64, double or QString
    QVariant value(std::string_view name) const;    // throws FatalError for an unknown column
    bool isNull(int column) const;
    // A stored amount as money (null counts as 0).
    Money money(int column) const;
    Money money(std::string_view name) const;

    void reset();

private:
    std::unique_ptr<StatementEngine> engine_;
};

EngineError errorOf(sqlite3* db, int rc);

// A row of the main database that a statement inserted, updated or deleted.
struct RowChange {
    QString table;
    qint64 rowid = 0;
};

// Collects every row change the engine tells of on `connection` while the watch lives (its
// update hook; one watch per connection). Rows a table loses when a DELETE without a condition
// empties it at once are not told. For tests: the program installs none.
class ChangeWatch {
public:
    explicit ChangeWatch(const Connection& connection);
    ~ChangeWatch();
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;

    const QList<RowChange>& changes() const { return changes_; }

private:
    static void changed(void* watch, int operation, const char* database, const char* table, long long rowid);

    sqlite3* db_ = nullptr;
    QList<RowChange> changes_;
};

}  // namespace saldiro::data
