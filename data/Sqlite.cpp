/*
 * Carries the calls on the books to the engine behind them. Connection and Statement own an engine
 * object and mostly forward to it; the file engine's pair of classes turns those calls into SQLite
 * ones. Work runs from a Connection through prepare to a Statement, which is bound, then read with
 * next and value or run with execute, and reset before it is bound again. Preparing, binding and
 * reading throw FatalError, while both execute methods return the error for the caller to test.
 * The raw SQLite handle is kept for the file alone, so a null one tells the keying methods and
 * ChangeWatch that they face a server.
 */
#include "Sqlite.h"

#include "SqlFunctions.h"

#include <sqlite3.h>

#include <QDate>

#include <cstring>
#include <utility>

namespace saldiro::data {
namespace {

// Leaves out temporary and attached databases, and SQLite's own tables, which schema changes
// write: "sqlite_master" in "main" gives false. The null tests come first because SQLite passes
// null names for some actions, and strcmp may not be given one.
bool isBooksTable(const char* database, const char* table)
{
    return database && table && std::strcmp(database, "main") == 0 && std::strncmp(table, "sqlite_", 7) != 0;
}

// Told of every statement as it is prepared: a writing one names the table it writes. Every
// statement of an action is run once prepared, so this is the action's written tables (a
// condition that matched no row still counts). Refuses nothing.
int noteWrites(void* written, int action, const char* table, const char*, const char* database, const char*)
{
    // The action is tested first because the same argument is a table's name for these three but
    // means other things for other actions.
    if ((action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE) && isBooksTable(database, table))
        static_cast<QSet<QString>*>(written)->insert(QString::fromUtf8(table));
    return SQLITE_OK;
}

}  // namespace

// Must be called before anything else uses the handle, since the next call on it overwrites the
// code and the message. When the handle holds no error, `rc` stands in, so that a failure never
// comes out as code 0, which callers read as success.
EngineError errorOf(sqlite3* db, int rc)
{
    EngineError e;
    e.code = db ? sqlite3_extended_errcode(db) : rc;
    if (e.code == 0)
        e.code = rc;
    e.description = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return e;
}

namespace {

// The file engine's statement.
class FileStatement final : public StatementEngine {
public:
    // Takes over `stmt` and finalizes it at the end; `db` is only borrowed, for the error texts.
    FileStatement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    ~FileStatement() override { sqlite3_finalize(stmt_); }
    FileStatement(const FileStatement&) = delete;
    FileStatement& operator=(const FileStatement&) = delete;

    void bind(int index, const QVariant& value) override
    {
        int rc = SQLITE_OK;
        // Tested before the types, so that a null variant of a number type is stored as a null and
        // not as 0.
        if (value.isNull() || !value.isValid()) {
            rc = sqlite3_bind_null(stmt_, index);
        } else if (value.typeId() == qMetaTypeId<Money>()) {
            rc = sqlite3_bind_double(stmt_, index, value.value<Money>().roubles());
        } else {
            switch (value.typeId()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Long:
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt_, index, value.toDouble());
                break;
            case QMetaType::QDate: {
                const QByteArray iso = value.toDate().toString(Qt::ISODate).toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes now: the array is gone at the end
                // of this block, long before the statement is stepped.
                rc = sqlite3_bind_text(stmt_, index, iso.constData(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray text = value.toString().toUtf8();
                rc = sqlite3_bind_text(stmt_, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        // Among the failures are an index outside the statement's parameters and a statement that
        // was stepped and not reset since.
        if (rc != SQLITE_OK) {
            const EngineError e = errorOf(db_, rc);
            throw FatalError{e.code, e.description};
        }
    }

    bool next() override
    {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        const EngineError e = errorOf(db_, rc);
        throw FatalError{e.code, e.description};
    }

    // Rows that come up, as from a RETURNING clause, are stepped over and dropped, because the
    // statement has finished only at SQLITE_DONE.
    EngineError execute() override
    {
        int rc;
        do {
            rc = sqlite3_step(stmt_);
        } while (rc == SQLITE_ROW);
        if (rc == SQLITE_DONE)
            return {};
        // The error is taken down before the reset touches the handle again; the reset then ends
        // the failed run, so the statement no longer counts as active.
        EngineError e = errorOf(db_, rc);
        sqlite3_reset(stmt_);
        return e;
    }

    int columnCount() const override { return sqlite3_column_count(stmt_); }

    int columnIndex(std::string_view name) const override
    {
        const int n = sqlite3_column_count(stmt_);
        for (int i = 0; i < n; ++i) {
            // Compares without regard to ASCII case, then asks that the column's name end where
            // `name` does: "Sum" finds "SUM" but not "SumTotal". The length is passed because a
            // string_view need not end in a zero byte. Of columns with the same name, the first
            // wins.
            if (sqlite3_strnicmp(sqlite3_column_name(stmt_, i), name.data(), static_cast<int>(name.size())) == 0
                && sqlite3_column_name(stmt_, i)[name.size()] == '\0')
                return i;
        }
        return -1;
    }

    // Goes by the type of the value in this row, not by the column's declaration: SQLite may keep
    // a whole number in one row and a double in the next. Blobs are read as text.
    QVariant value(int column) const override
    {
        switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER:
            return QVariant(static_cast<qint64>(sqlite3_column_int64(stmt_, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(stmt_, column));
        case SQLITE_NULL:
            return QVariant();
        default: {
            // The text is asked for before its length, so that the byte count is that of the UTF-8
            // form. fromUtf8 copies it, as SQLite's buffer does not outlive the next step.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
            return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt_, column)));
        }
        }
    }

    bool isNull(int column) const override { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

    void reset() override
    {
        // sqlite3_reset alone keeps the old bindings; clearing them makes a parameter not bound
        // again null instead of the last run's value.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

// The file engine's connection.
class FileConnection final : public ConnectionEngine {
public:
    // SQLite usually hands back a handle even when opening fails, and a constructor that throws
    // gets no destructor call, so the handle is closed here, after its message is read.
    // SQLITE_OPEN_NOMUTEX leaves out the connection's own lock: no two threads may use it at once.
    FileConnection(const QString& path, bool create)
    {
        const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
        const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
        if (rc != SQLITE_OK) {
            const EngineError e = errorOf(db_, rc);
            sqlite3_close_v2(db_);
            db_ = nullptr;
            throw FatalError{e.code, e.description};
        }
        // Result codes now carry the detail: a broken unique constraint comes as 2067 (19 + 8 *
        // 256), not as the plain 19.
        sqlite3_extended_result_codes(db_, 1);
        // The program's schema has no triggers: one planted in a file never runs in our actions.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        // SQLite keeps such functions per connection, so each new one needs them before a
        // statement that names them is prepared.
        registerSqlFunctions(db_);
    }
    // sqlite3_close_v2 puts the real closing off until the last statement is finalized, so a
    // statement may outlive its connection object.
    ~FileConnection() override { sqlite3_close_v2(db_); }
    FileConnection(const FileConnection&) = delete;
    FileConnection& operator=(const FileConnection&) = delete;

    sqlite3* handle() const { return db_; }
    EngineKind kind() const override { return EngineKind::File; }

    std::unique_ptr<StatementEngine> prepare(std::string_view sql) override
    {
        sqlite3_stmt* stmt = nullptr;
        const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
        if (rc != SQLITE_OK) {
            const EngineError e = errorOf(db_, rc);
            sqlite3_finalize(stmt);
            throw FatalError{e.code, e.description};
        }
        return std::make_unique<FileStatement>(db_, stmt);
    }

    EngineError execute(std::string_view sql) override
    {
        // sqlite3_exec needs a text ending in a zero byte, which a string_view does not promise.
        // It runs statements parted by semicolons in turn and stops at the first that fails.
        const std::string text(sql);
        const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            return {};
        return errorOf(db_, rc);
    }

    EngineError lastError() const override { return errorOf(db_, sqlite3_errcode(db_)); }
    qint64 lastInsertedRow() const override { return sqlite3_last_insert_rowid(db_); }
    // SQLite keeps the address of the set, which holds good because the connection can be neither
    // copied nor moved.
    void noteWrittenTables() override { sqlite3_set_authorizer(db_, noteWrites, &written_); }
    QSet<QString> takeWrittenTables() override { return std::exchange(written_, {}); }

private:
    sqlite3* db_ = nullptr;
    QSet<QString> written_;
};

}  // namespace

Connection::Connection(const QString& path, bool create)
{
    auto file = std::make_unique<FileConnection>(path, create);
    // Taken before the move, while the pointer still has the file engine's type; the engine goes
    // on owning the handle.
    db_ = file->handle();
    engine_ = std::move(file);
}

Connection::Connection(std::unique_ptr<ConnectionEngine> engine) : engine_(std::move(engine)) {}

Connection::~Connection() = default;

void Connection::noteWrittenTables()
{
    engine_->noteWrittenTables();
}

QSet<QString> Connection::takeWrittenTables()
{
    return engine_->takeWrittenTables();
}

// Comes before the first statement that reads the file. SQLCipher only takes the key in here: a
// wrong one shows when the file is first read.
void Connection::setKey(const QByteArray& key)
{
    if (!db_)
        throw FatalError{SQLITE_MISUSE, QStringLiteral("the server's books have no file key")};
    const int rc = sqlite3_key(db_, key.constData(), static_cast<int>(key.size()));
    if (rc != SQLITE_OK) {
        const EngineError e = errorOf(db_, rc);
        throw FatalError{e.code, e.description};
    }
}

// Encrypts the file anew, so the present key must already be set and working.
void Connection::rekey(const QByteArray& key)
{
    if (!db_)
        throw FatalError{SQLITE_MISUSE, QStringLiteral("the server's books have no file key")};
    const int rc = sqlite3_rekey(db_, key.constData(), static_cast<int>(key.size()));
    if (rc != SQLITE_OK) {
        const EngineError e = errorOf(db_, rc);
        throw FatalError{e.code, e.description};
    }
}

Statement Connection::prepare(std::string_view sql) const
{
    return Statement(engine_->prepare(sql));
}

EngineError Connection::execute(std::string_view sql) const
{
    return engine_->execute(sql);
}

void Connection::executeOrThrow(std::string_view sql) const
{
    const EngineError e = execute(sql);
    if (e.code != 0)
        throw FatalError{e.code, e.description};
}

// With a column type of "numeric", the expression "x" becomes "CAST(x AS numeric)"; an engine that
// names no type gets it back unchanged. The expression is SQL text, not a value to be quoted.
std::string Connection::valueFor(std::string_view expression, std::string_view table, std::string_view column) const
{
    const std::string type = engine_->columnType(table, column);
    if (type.empty())
        return std::string(expression);
    return "CAST(" + std::string(expression) + " AS " + type + ")";
}

std::string Connection::orderTerm(std::string_view column, bool descending) const
{
    std::string term(column);
    if (descending)
        term += " DESC";
    // SQLite already sorts nulls lowest, so only the server needs it said: "F1" gives "F1 NULLS
    // FIRST" ascending and "F1 DESC NULLS LAST" descending.
    if (kind() == EngineKind::Server)
        term += descending ? " NULLS LAST" : " NULLS FIRST";
    return term;
}

EngineError Connection::lastError() const
{
    return engine_->lastError();
}

qint64 Connection::lastInsertedRow() const
{
    return engine_->lastInsertedRow();
}

Statement::Statement(std::unique_ptr<StatementEngine> engine) : engine_(std::move(engine)) {}

Statement::~Statement() = default;

Statement::Statement(Statement&& other) noexcept = default;

Statement& Statement::bind(int index, const QVariant& value)
{
    engine_->bind(index, value);
    return *this;
}

// The first value goes to parameter 1. Parameters beyond the list keep what they had, which is
// null on a fresh or reset statement.
Statement& Statement::bindAll(std::initializer_list<QVariant> values)
{
    int index = 1;
    for (const QVariant& v : values)
        bind(index++, v);
    return *this;
}

Statement& Statement::bind(int index, Money value)
{
    return bind(index, QVariant(value.roubles()));
}

bool Statement::next()
{
    return engine_->next();
}

EngineError Statement::execute()
{
    return engine_->execute();
}

int Statement::columnCount() const
{
    return engine_->columnCount();
}

int Statement::columnIndex(std::string_view name) const
{
    return engine_->columnIndex(name);
}

QVariant Statement::value(int column) const
{
    return engine_->value(column);
}

// Looks the name up on every call; a long loop can ask columnIndex once and read by number.
QVariant Statement::value(std::string_view name) const
{
    const int index = columnIndex(name);
    if (index < 0)
        throw FatalError{SQLITE_ERROR, QStringLiteral("no such column: %1").arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))};
    return value(index);
}

bool Statement::isNull(int column) const
{
    return engine_->isNull(column);
}

Money Statement::money(int column) const
{
    return Money::fromStored(value(column));
}

Money Statement::money(std::string_view name) const
{
    return Money::fromStored(value(name));
}

void Statement::reset()
{
    engine_->reset();
}

// SQLite keeps one update hook per connection and is given this object's address, so the watch
// must end before the connection does. On a server it collects nothing.
ChangeWatch::ChangeWatch(const Connection& connection) : db_(connection.handle())
{
    if (!db_)
        return;
    sqlite3_update_hook(db_, &ChangeWatch::changed, this);
}

ChangeWatch::~ChangeWatch()
{
    if (!db_)
        return;
    sqlite3_update_hook(db_, nullptr, nullptr);
}

// Runs in the middle of a statement's step, where SQLite forbids changing the connection, so it
// only notes the row. A row changed twice is listed twice, and a later rollback takes nothing out.
void ChangeWatch::changed(void* watch, int, const char* database, const char* table, long long rowid)
{
    // The connection's temporary tables (the open history entry) are no books.
    if (qstrcmp(database, "main") != 0)
        return;
    static_cast<ChangeWatch*>(watch)->changes_.append({QString::fromUtf8(table), rowid});
}

}  // namespace saldiro::data
