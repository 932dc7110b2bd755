#pragma once
// The seam between the books and the database engine that keeps them: the encrypted data file
// (data/Sqlite.cpp) or a PostgreSQL server (data/ServerEngine.cpp). data::Connection and
// data::Statement hold one of these; nothing above data/ knows which.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <string>
#include <string_view>

namespace saldiro::data {

// An engine error: its number (the file engine's extended result code; on the server its
// SQLSTATE packed as serverErrorCode() does) and its description.
struct EngineError {
    int code = 0;
    QString description;
};

// A failure that nothing in an action handles: the program shows it and ends.
struct FatalError {
    int code = 0;
    QString description;
};

enum class EngineKind { File, Server };

// One prepared statement of an engine. Parameters from 1, columns from 0.
class StatementEngine {
public:
    virtual ~StatementEngine() = default;
    virtual void bind(int index, const QVariant& value) = 0;  // throws FatalError
    virtual bool next() = 0;                                  // throws FatalError
    virtual EngineError execute() = 0;
    virtual int columnCount() const = 0;
    virtual int columnIndex(std::string_view name) const = 0;  // case-insensitive; -1 when none
    virtual QVariant value(int column) const = 0;             // null, qint64, double or QString
    virtual bool isNull(int column) const = 0;
    virtual void reset() = 0;
};

// One open connection of an engine.
class ConnectionEngine {
public:
    virtual ~ConnectionEngine() = default;
    virtual EngineKind kind() const = 0;
    virtual std::unique_ptr<StatementEngine> prepare(std::string_view sql) = 0;  // throws FatalError
    virtual EngineError execute(std::string_view sql) = 0;
    virtual EngineError lastError() const = 0;
    virtual qint64 lastInsertedRow() const = 0;
    virtual void noteWrittenTables() = 0;
    virtual QSet<QString> takeWrittenTables() = 0;
    // The type a column of the books stores, as a cast names it; empty where values keep their
    // own type (the file).
    virtual std::string columnType(std::string_view table, std::string_view column) { (void)table; (void)column; return {}; }
    // The link's socket, to wait on for notifications; -1 for the file.
    virtual int socket() const { return -1; }
    // The payloads of the notifications that arrived since the last call.
    virtual QStringList takeNotifications() { return {}; }
    // The user the server knows this connection by (session_user); empty on the file, which
    // one person keeps.
    virtual QString userName() const { return {}; }
    // Whether the link is gone, so that the next action connects again.
    virtual bool isBroken() const { return false; }
};

}  // namespace saldiro::data
