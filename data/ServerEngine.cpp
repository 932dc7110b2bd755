/*
 * Runs SQL against a PostgreSQL server through libpq behind the StatementEngine and
 * ConnectionEngine interfaces. connectToServer reads the connection string, decides whether TLS
 * must be forced, connects, checks the link actually made and sets up the session before it hands
 * out a connection. That connection makes statements whose text is rewritten for the server and
 * sent on their first run, not at prepare. Statements hold a reference to their connection's state
 * and report the last error, the last inserted row and the written tables there, so the connection
 * must outlive them. Server failures travel as EngineError codes packed from the SQLSTATE, which
 * the retry and lost-link checks compare.
 */
#include "ServerEngine.h"

#include "Money.h"

#include <libpq-fe.h>

#include <cstring>

#include <QDate>
#include <QRegularExpression>
#include <QCoreApplication>

#include <cstdlib>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace saldiro::data {

int serverErrorCode(std::string_view sqlState)
{
    // Character i goes into bits 6*i and up, as its distance from '0'. "40001" gives 4 in the
    // lowest six bits and 1 shifted by 24, so 16777216 + 4 = 16777220. Digits give 0 to 9 and
    // capital letters 17 to 42, so both fit into six bits.
    int code = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        // A state shorter than five characters is read as if filled up with zeros, so this never
        // reads past the view.
        const char c = i < sqlState.size() ? sqlState[i] : '0';
        code |= ((c - '0') & 0x3f) << (6 * i);
    }
    // "00000" packs to 0, which callers read as success, so it becomes 1 and a code made here
    // always counts as an error.
    return code == 0 ? 1 : code;
}

bool isRetryable(const EngineError& error)
{
    // Both codes mean that the server rolled the transaction back because of another one. Running
    // only the failed statement again is not enough: the transaction has to start anew.
    return error.code == kSerializationFailure || error.code == kDeadlockDetected;
}

bool isConnectionLost(const EngineError& error)
{
    // Class 08 (connection exception) and 57P01..57P03 (the server shutting down or the
    // backend ended by an administrator).
    for (std::string_view state : {"08000", "08003", "08006", "08001", "57P01", "57P02", "57P03"})
        if (error.code == serverErrorCode(state))
            return true;
    return false;
}

// Walks the text once and copies everything but the placeholders. `a = ? AND b = '?' AND c = ?`
// becomes `a = $1 AND b = '?' AND c = $2`: numbers follow the order of appearance, so they match
// the 1-based index of bind().
std::string serverStatementText(std::string_view sql)
{
    std::string out;
    out.reserve(sql.size() + 16);
    int number = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            // A quoted text or name, doubled quotes inside, copied as it is.
            const std::size_t close = sql.find(c, i + 1);
            // An unclosed quote takes the rest of the text with it. A doubled quote needs no case
            // of its own: 'it''s' is copied as two quoted pieces standing side by side.
            const std::size_t end = close == std::string_view::npos ? sql.size() : close + 1;
            out.append(sql.substr(i, end - i));
            // The loop's ++i then lands on the first character after the copied piece.
            i = end - 1;
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            const std::size_t eol = sql.find('\n', i);
            // The line break is left out of the piece and copied by the next turn of the loop, so
            // the comment still ends where it did.
            const std::size_t end = eol == std::string_view::npos ? sql.size() : eol;
            out.append(sql.substr(i, end - i));
            i = end - 1;
        } else if (c == '?') {
            out += '$';
            out += std::to_string(++number);
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// Must be called before another libpq call on this connection, since PQerrorMessage tells only of
// the latest one.
EngineError errorOfResult(PGconn* conn, const PGresult* result)
{
    // The link is looked at before the result: when the connection is gone, the caller gets
    // kConnectionFailure whatever SQLSTATE the result carries, and isConnectionLost recognises it.
    if (PQstatus(conn) == CONNECTION_BAD)
        return {kConnectionFailure, QString::fromUtf8(PQerrorMessage(conn)).trimmed()};
    if (!result)
        return {kConnectionFailure, QString::fromUtf8(PQerrorMessage(conn)).trimmed()};
    // Every answer of the server carries its SQLSTATE; a failure without one is libpq's own:
    // the link went before the server could answer (a server stopped mid-statement).
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    return {state ? serverErrorCode(state) : kConnectionFailure, QString::fromUtf8(PQresultErrorMessage(result)).trimmed()};
}

bool succeeded(const PGresult* result)
{
    // PQresultStatus takes a null result and answers PGRES_FATAL_ERROR, so asking before the null
    // test is allowed.
    const ExecStatusType status = PQresultStatus(result);
    return result && (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK);
}

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// The shared state of one connection that its statements report to.
struct ConnectionState {
    PGconn* conn = nullptr;
    // The rowid from the latest INSERT that gave a row back. Other statements and failed ones
    // leave it as it was.
    qint64 lastInserted = 0;
    // Set by each failure and not cleared by a later success, so it is the most recent error, not
    // the state of the last call.
    EngineError lastError;
    // Off until noteWrittenTables(); writes made before that leave no trace in `written`.
    bool noting = false;
    QSet<QString> written;
};

// The table an INSERT, UPDATE or DELETE writes; empty for any other statement.
QString writtenTable(std::string_view sql)
{
    // Looks only at the start of the statement and takes the name with or without double quotes,
    // in the case the statement uses: `DELETE FROM "Bank" WHERE ...` gives Bank. Static, so the
    // pattern is compiled once.
    static const QRegularExpression write(
        QStringLiteral(R"re(^\s*(?:INSERT\s+INTO|UPDATE|DELETE\s+FROM)\s+"?(\w+)"?)re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = write.match(QString::fromUtf8(sql.data(), qsizetype(sql.size())));
    return m.hasMatch() ? m.captured(1) : QString();
}

// True only for an INSERT without a RETURNING of its own, since prepare() appends one and a second
// clause would be a syntax error.
bool isInsert(std::string_view sql)
{
    static const QRegularExpression insert(QStringLiteral(R"(^\s*INSERT\s)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression returning(QStringLiteral(R"(\bRETURNING\b)"), QRegularExpression::CaseInsensitiveOption);
    const QString text = QString::fromUtf8(sql.data(), qsizetype(sql.size()));
    return insert.match(text).hasMatch() && !returning.match(text).hasMatch();
}

// One statement with its parameters and its whole result in memory. The text is sent by the first
// next() after a bind() or reset(), or by every execute(); row_ then walks the rows, with -1
// standing before the first.
class ServerStatement final : public StatementEngine {
public:
    ServerStatement(ConnectionState& state, std::string sql, QString written, bool insert)
        : state_(state), sql_(std::move(sql)), written_(std::move(written)), insert_(insert)
    {
    }

    void bind(int index, const QVariant& value) override
    {
        // The protocol counts parameters in 16 bits, hence 65535. The check also bounds the resize
        // below and keeps index - 1 from going under zero.
        if (index < 1 || index > 65535)
            throw FatalError{serverErrorCode("08P01"), QStringLiteral("parameter %1 out of range").arg(index)};
        // Parameters may be bound in any order. Binding 3 first makes room for 1 and 2 as well,
        // and these go to the server as NULL unless they are bound later.
        if (params_.size() < std::size_t(index))
            params_.resize(std::size_t(index));
        params_[std::size_t(index) - 1] = textOf(value);
        // A new value makes the next next() run the statement again; rows of the earlier run stay
        // readable until then.
        ran_ = false;
    }

    bool next() override
    {
        if (!ran_) {
            const EngineError e = run();
            if (e.code != 0)
                throw FatalError{e.code, e.description};
        }
        // With two rows row_ goes from -1 to 0 and 1, and the third call answers false without
        // moving it, so further calls keep answering false.
        if (!result_ || row_ + 1 >= PQntuples(result_.get()))
            return false;
        ++row_;
        return true;
    }

    EngineError execute() override
    {
        const EngineError e = run();
        // Puts the position behind the last row, so that a following next() answers false instead
        // of serving the rowid rows of an INSERT or sending the statement a second time.
        row_ = result_ ? PQntuples(result_.get()) : 0;
        return e;
    }

    // The columns are known only from a result, so this is 0 before the first run and after a
    // failed one.
    int columnCount() const override { return result_ ? PQnfields(result_.get()) : 0; }

    int columnIndex(std::string_view name) const override
    {
        // Without a result the count is 0 and the answer is -1, so names can be looked up only
        // once the statement has run. Case is ignored because the server folds unquoted names to
        // lower case; the first match wins.
        const int n = columnCount();
        const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size()));
        for (int i = 0; i < n; ++i)
            if (QString::fromUtf8(PQfname(result_.get(), i)).compare(wanted, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    QVariant value(int column) const override
    {
        // A position before the first or behind the last row, or a column out of range, reads as
        // an empty QVariant, just like an SQL NULL. The tests stand in this order so that
        // PQgetisnull gets valid indexes only.
        if (!result_ || row_ < 0 || row_ >= PQntuples(result_.get()) || column < 0 || column >= columnCount()
            || PQgetisnull(result_.get(), row_, column))
            return {};
        const char* text = PQgetvalue(result_.get(), row_, column);
        // run() asks for text results, so every value arrives as characters and the column's type
        // oid decides what it becomes. A bool becomes the integer 1 or 0; types not listed, dates
        // among them, stay text.
        switch (PQftype(result_.get(), column)) {
        case 20:  // int8
        case 21:  // int2
        case 23:  // int4
        case 26:  // oid
            return QVariant(static_cast<qint64>(std::strtoll(text, nullptr, 10)));
        case 700:   // float4
        case 701:   // float8
        case 1700:  // numeric
            return QVariant(std::strtod(text, nullptr));
        case 16:  // bool
            return QVariant(static_cast<qint64>(text[0] == 't' ? 1 : 0));
        default:
            return QVariant(QString::fromUtf8(text, PQgetlength(result_.get(), row_, column)));
        }
    }

    bool isNull(int column) const override { return value(column).isNull(); }

    void reset() override
    {
        // Drops the parameters too: what is not bound again before the next run is not sent at
        // all.
        params_.clear();
        result_.reset();
        ran_ = false;
        row_ = -1;
    }

private:
    // The text form in which a parameter goes to the server; nullopt stands for NULL, which keeps
    // it apart from an empty text.
    static std::optional<QByteArray> textOf(const QVariant& value)
    {
        if (value.isNull() || !value.isValid())
            return std::nullopt;
        // Money is registered at run time, so its type id is no constant and cannot be a case of
        // the switch.
        if (value.typeId() == qMetaTypeId<Money>())
            return QByteArray::number(value.value<Money>().roubles(), 'g', 17);
        switch (value.typeId()) {
        case QMetaType::Bool:
            // The server accepts "1" and "0" for a boolean parameter as well as for an integer
            // one, so the same text suits either kind of column.
            return QByteArray(value.toBool() ? "1" : "0");
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
            return QByteArray::number(value.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float:
            return QByteArray::number(value.toDouble(), 'g', 17);
        case QMetaType::QDate:
            return value.toDate().toString(Qt::ISODate).toUtf8();
        default:
            return value.toString().toUtf8();
        }
    }

    // Sends the statement and takes over its result. On failure it leaves no result but ran_ set,
    // so a later next() answers false instead of sending the failed statement again.
    EngineError run()
    {
        // Holds bare pointers into params_, which must therefore stay unchanged until PQexecParams
        // returns.
        std::vector<const char*> values;
        values.reserve(params_.size());
        for (const std::optional<QByteArray>& p : params_)
            values.push_back(p ? p->constData() : nullptr);
        // No types are given, so the server infers each parameter's type from its place in the
        // statement. Lengths may be left out because text parameters end in a zero byte, and the
        // last 0 asks for text results.
        result_.reset(PQexecParams(state_.conn, sql_.c_str(), int(values.size()), nullptr, values.data(), nullptr,
                                   nullptr, 0));
        ran_ = true;
        row_ = -1;
        if (!succeeded(result_.get())) {
            EngineError e = errorOfResult(state_.conn, result_.get());
            result_.reset();
            state_.lastError = e;
            return e;
        }
        // Noted only once the server has accepted the statement, but without a look at the row
        // count: an UPDATE that matched nothing still names its table.
        if (state_.noting && !written_.isEmpty())
            state_.written.insert(written_);
        // The result holds the rowids of the appended RETURNING. An INSERT of three rows answering
        // 7, 8 and 9 leaves 9; one that added no row leaves the earlier value.
        if (insert_ && PQntuples(result_.get()) > 0)
            state_.lastInserted = std::strtoll(PQgetvalue(result_.get(), PQntuples(result_.get()) - 1, 0), nullptr, 10);
        return {};
    }

    ConnectionState& state_;
    std::string sql_;
    QString written_;
    bool insert_ = false;
    std::vector<std::optional<QByteArray>> params_;
    Result result_;
    bool ran_ = false;
    int row_ = -1;
};

// Owns the PGconn and closes it in the destructor. It is not copyable, since a copy would close
// the same link twice and the statements refer to this object's state_.
class ServerConnection final : public ConnectionEngine {
public:
    explicit ServerConnection(PGconn* conn) { state_.conn = conn; }
    ~ServerConnection() override { PQfinish(state_.conn); }
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    PGconn* conn() const { return state_.conn; }
    EngineKind kind() const override { return EngineKind::Server; }

    // Sends nothing: an error in the SQL shows only when the statement first runs.
    std::unique_ptr<StatementEngine> prepare(std::string_view sql) override
    {
        if (PQstatus(state_.conn) == CONNECTION_BAD)
            throw FatalError{kConnectionFailure, QString::fromUtf8(PQerrorMessage(state_.conn)).trimmed()};
        const bool insert = isInsert(sql);
        // Every table of the server's books has a rowid: an INSERT gives back the row it added.
        std::string text = serverStatementText(sql);
        // ServerStatement::run() reads the rowid from column 0, so it has to be the only column
        // returned.
        if (insert)
            text += " RETURNING rowid";
        return std::make_unique<ServerStatement>(state_, std::move(text), writtenTable(sql), insert);
    }

    EngineError execute(std::string_view sql) override
    {
        // PQexec takes several statements separated by semicolons, stops at the first that fails
        // and returns the last result. The text goes as it is: a `?` is not rewritten, and neither
        // written tables nor inserted rows are recorded.
        const Result result(PQexec(state_.conn, std::string(sql).c_str()));
        if (succeeded(result.get()))
            return {};
        state_.lastError = errorOfResult(state_.conn, result.get());
        return state_.lastError;
    }

    EngineError lastError() const override { return state_.lastError; }
    qint64 lastInsertedRow() const override { return state_.lastInserted; }
    void noteWrittenTables() override { state_.noting = true; }
    // Hands over the set and leaves an empty one, so each table is reported once per take; noting
    // stays on.
    QSet<QString> takeWrittenTables() override { return std::exchange(state_.written, {}); }
    bool isBroken() const override { return PQstatus(state_.conn) != CONNECTION_OK; }

    int socket() const override { return PQsocket(state_.conn); }
    QString userName() const override { return QString::fromUtf8(PQuser(state_.conn)); }

    QStringList takeNotifications() override
    {
        QStringList payloads;
        // Reads what has arrived without waiting for more. A failure here gives an empty list, the
        // same as no news, so the caller has to ask isBroken() to tell them apart.
        if (!PQconsumeInput(state_.conn))
            return payloads;
        // One wake-up of the socket can bring several notifications, so the queue is emptied. Each
        // one is allocated by libpq and freed here once its payload is copied.
        while (PGnotify* notify = PQnotifies(state_.conn)) {
            payloads.append(QString::fromUtf8(notify->extra));
            PQfreemem(notify);
        }
        return payloads;
    }

    std::string columnType(std::string_view table, std::string_view column) override
    {
        // The wanted names are lowered before the lookup, as the server stores names created
        // without quotes in lower case.
        const std::string key = QString::fromUtf8(table.data(), qsizetype(table.size())).toLower().toStdString() + "."
            + QString::fromUtf8(column.data(), qsizetype(column.size())).toLower().toStdString();
        // The first call loads the columns of all ordinary tables in public and later calls answer
        // from the map, so a column added or changed afterwards is not seen by this connection.
        if (types_.empty()) {
            const Result result(PQexec(state_.conn,
                                       "SELECT c.relname || '.' || a.attname, format_type(a.atttypid, a.atttypmod) "
                                       "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
                                       "WHERE c.relnamespace = 'public'::regnamespace AND c.relkind = 'r' "
                                       "AND a.attnum > 0 AND NOT a.attisdropped"));
            if (!succeeded(result.get())) {
                const EngineError e = errorOfResult(state_.conn, result.get());
                throw FatalError{e.code, e.description};
            }
            for (int row = 0; row < PQntuples(result.get()); ++row)
                types_.emplace(PQgetvalue(result.get(), row, 0), PQgetvalue(result.get(), row, 1));
        }
        const auto found = types_.find(key);
        if (found == types_.end())
            throw FatalError{serverErrorCode("42703"), QStringLiteral("no such column: ") + QString::fromStdString(key)};
        return found->second;
    }

private:
    ConnectionState state_;
    std::map<std::string, std::string> types_;  // "table.column" → type, read once
};

struct OptionsDeleter {
    void operator()(PQconninfoOption* o) const { PQconninfoFree(o); }
};
using Options = std::unique_ptr<PQconninfoOption, OptionsDeleter>;

QString optionValue(const PQconninfoOption* options, const char* keyword)
{
    // libpq ends the array with an entry whose keyword is null. An option that is known but has no
    // value counts as absent.
    for (const PQconninfoOption* o = options; o && o->keyword; ++o)
        if (qstrcmp(o->keyword, keyword) == 0 && o->val)
            return QString::fromUtf8(o->val);
    return {};
}

bool isLocalHost(const QString& host)
{
    // An empty host means libpq's default, a leading slash a directory of Unix sockets and a
    // leading @ an abstract socket.
    return host.isEmpty() || host.startsWith(QLatin1Char('/')) || host.startsWith(QLatin1Char('@'))
        || host == u"localhost" || host == u"127.0.0.1" || host == u"::1";
}

}  // namespace

LinkSettings linkSettingsOf(const QString& conninfo)
{
    LinkSettings settings;
    char* error = nullptr;
    const Options parsed(PQconninfoParse(conninfo.toUtf8().constData(), &error));
    if (!parsed) {
        // The message is allocated by libpq and may be null when memory ran out; PQfreemem accepts
        // null as well.
        settings.error = error ? QString::fromUtf8(error).trimmed() : QStringLiteral("out of memory");
        PQfreemem(error);
        return settings;
    }
    settings.valid = true;
    // What the string leaves out, libpq takes from the environment (PGHOST, PGHOSTADDR).
    const Options defaults(PQconndefaults());
    QString host = optionValue(parsed.get(), "host");
    QString hostaddr = optionValue(parsed.get(), "hostaddr");
    if (host.isEmpty() && hostaddr.isEmpty()) {
        host = optionValue(defaults.get(), "host");
        hostaddr = optionValue(defaults.get(), "hostaddr");
    }
    // libpq may end up on any host of a comma-separated list, so one remote name makes the whole
    // link remote: "localhost,books" is not local. With nothing named it stays true, for the
    // default socket.
    settings.local = true;
    for (const QString& h : host.split(QLatin1Char(','), Qt::SkipEmptyParts))
        settings.local = settings.local && isLocalHost(h.trimmed());
    for (const QString& h : hostaddr.split(QLatin1Char(','), Qt::SkipEmptyParts))
        settings.local = settings.local && isLocalHost(h.trimmed()) && !h.trimmed().isEmpty();
    // Read from the string alone: a PGSSLMODE=disable in the environment does not count as asking
    // for a plain link.
    settings.sslDisabledExplicitly = optionValue(parsed.get(), "sslmode") == u"disable";
    settings.host = host.isEmpty() ? hostaddr : host;
    settings.database = optionValue(parsed.get(), "dbname");
    if (settings.database.isEmpty())
        settings.database = optionValue(defaults.get(), "dbname");
    return settings;
}

QString linkRefusal(const LinkSettings& settings, bool encrypted)
{
    if (!settings.valid)
        return QCoreApplication::translate("ServerEngine", "Строка подключения к серверу книг не прочитана: ") + settings.error;
    if (settings.local || encrypted || settings.sslDisabledExplicitly)
        return {};
    return QCoreApplication::translate("ServerEngine", "Связь с сервером книг не шифрована: подключение отклонено "
                          "(для связи без шифрования укажите sslmode=disable)");
}

// The work runs from cheap checks to the network: an unreadable string is refused before any
// connection is tried, and the caller gets the connection only after the link is checked and the
// session set up.
std::unique_ptr<ConnectionEngine> connectToServer(const QString& conninfo, const QByteArray& password,
                                                  bool* needsPassword)
{
    if (needsPassword)
        *needsPassword = false;
    const LinkSettings settings = linkSettingsOf(conninfo);
    if (!settings.valid)
        throw FatalError{kLinkRefused, linkRefusal(settings, false)};
    const QByteArray info = conninfo.toUtf8();
    // A remote link that is not explicitly plain is made under TLS, or not at all: nothing,
    // the password least, goes over it in the clear. A stricter mode the string names stays.
    const Options parsed(PQconninfoParse(info.constData(), nullptr));
    const QString mode = optionValue(parsed.get(), "sslmode");
    // verify-ca and verify-full already demand TLS and check the certificate too, so replacing
    // them with "require" would weaken them. A weaker mode such as prefer is replaced on a remote
    // link.
    const bool forceTls = !settings.local && !settings.sslDisabledExplicitly
        && mode != u"verify-ca" && mode != u"verify-full";
    // With the last argument of PQconnectdbParams at 1, the dbname entry is expanded as a full
    // connection string, and later entries override what it says. The entries pushed below must
    // therefore come after it. The pointers refer to `info` and `password`, which live until the
    // call returns.
    std::vector<const char*> keywords{"dbname", "application_name"};
    std::vector<const char*> values{info.constData(), "saldiro"};
    if (forceTls) {
        keywords.push_back("sslmode");
        values.push_back("require");
    }
    if (!password.isEmpty()) {
        keywords.push_back("password");
        values.push_back(password.constData());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(keywords.data(), values.data(), 1);
    // Ownership passes on at once, so each throw below closes the link. Error texts are copied
    // into a QString before that happens.
    auto connection = std::make_unique<ServerConnection>(conn);
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        // No password where the server wants one, or the one given was refused.
        if (needsPassword && conn)
            *needsPassword = PQconnectionNeedsPassword(conn) != 0 || (!password.isEmpty() && PQconnectionUsedPassword(conn));
        throw FatalError{kConnectionFailure,
                         conn ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : QStringLiteral("out of memory")};
    }
    // Judges the link as it really is, after the handshake, and before any statement is sent over
    // it.
    const QString refusal = linkRefusal(settings, PQsslInUse(conn) != 0);
    if (!refusal.isEmpty())
        throw FatalError{kLinkRefused, refusal};
    // Texts go out through toUtf8 and come back through fromUtf8, so the session has to speak
    // UTF-8 whatever the database's own encoding.
    PQsetClientEncoding(conn, "UTF8");
    // The server's notices (what a cascade dropped, ...) are no concern of the books.
    PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
    // Only the books' own schema is looked in: a name planted elsewhere is never found.
    for (std::string_view setup : {"SET search_path TO public", "SET default_transaction_isolation TO 'serializable'",
                                   "SET DateStyle TO ISO, YMD", "SET extra_float_digits TO 3"}) {
        // Serializable transactions make the server refuse clashing ones with the codes
        // isRetryable knows. ISO dates match the Qt::ISODate form textOf sends, and the extra
        // digits bring floats back without loss.
        const EngineError e = connection->execute(setup);
        if (e.code != 0)
            throw FatalError{e.code, e.description};
    }
    return connection;
}

QString changeServerUserPassword(ConnectionEngine& connection, const QByteArray& password)
{
    auto* server = dynamic_cast<ServerConnection*>(&connection);
    if (!server)
        throw FatalError{kLinkRefused, QStringLiteral("the books are not on a server")};
    PGconn* conn = server->conn();
    const char* role = PQuser(conn);
    // A lambda, so the message is read at the moment of the failure and belongs to the call that
    // failed.
    const auto failed = [conn] {
        return FatalError{kConnectionFailure, QString::fromUtf8(PQerrorMessage(conn)).trimmed()};
    };
    // By the server's own password_encryption (null: the server is asked).
    std::unique_ptr<char, decltype(&PQfreemem)> verifier(PQencryptPasswordConn(conn, password.constData(), role, nullptr), &PQfreemem);
    if (!verifier)
        throw failed();
    // The escape functions return new strings with the quotes already around them, which is why
    // the statement below adds none.
    std::unique_ptr<char, decltype(&PQfreemem)> quotedRole(PQescapeIdentifier(conn, role, std::strlen(role)), &PQfreemem);
    std::unique_ptr<char, decltype(&PQfreemem)> quotedVerifier(PQescapeLiteral(conn, verifier.get(), std::strlen(verifier.get())), &PQfreemem);
    if (!quotedRole || !quotedVerifier)
        throw failed();
    // ALTER ROLE takes no $1 parameters, so the verifier has to stand in the text as a quoted
    // literal.
    const std::string sql = std::string("ALTER ROLE ") + quotedRole.get() + " PASSWORD " + quotedVerifier.get();
    const EngineError error = connection.execute(sql);
    if (error.code != 0)
        throw FatalError{error.code, error.description};
    return QString::fromUtf8(role);
}

QString describeLink(const ConnectionEngine& connection)
{
    const auto* server = dynamic_cast<const ServerConnection*>(&connection);
    if (!server)
        return {};
    PGconn* conn = server->conn();
    const QString host = QString::fromUtf8(PQhost(conn));
    // A host that begins with a slash is a socket directory and is shown without a port.
    const QString where = host.startsWith(QLatin1Char('/')) ? host : host + QLatin1Char(':') + QString::fromUtf8(PQport(conn));
    return QCoreApplication::translate("ServerEngine", "сервер %1, база %2, %3")
        .arg(where, QString::fromUtf8(PQdb(conn)),
             PQsslInUse(conn) ? QCoreApplication::translate("ServerEngine", "шифровано")
                              : (host.startsWith(QLatin1Char('/')) ? QCoreApplication::translate("ServerEngine", "местное гнездо")
                                                                   : QCoreApplication::translate("ServerEngine", "без шифрования")));
}

}  // namespace saldiro::data
