#include "Opening.h"

#include "DataFile.h"
#include "ErrorReporter.h"

#include <openssl/evp.h>
#include <sqlite3.h>

#include <QFile>

#include <exception>
#include <memory>

namespace saldiro::data {
namespace {

// The engine's key derivation for this file format: PBKDF2-HMAC-SHA1 over the file's
// 16-byte salt. Deriving costs tens of milliseconds on purpose, so it is done once per
// file salt and the raw key is reused for every later opening.
constexpr int kKdfIterations = 64000;
constexpr int kKeyBytes = 32;
constexpr int kSaltBytes = 16;

struct DerivedKey {
    QString path;
    QByteArray salt;
    QByteArray rawKey;  // x'<hex>'
};

// The shared opening: one connection while an action runs.
struct SharedOpening {
    std::unique_ptr<Connection> connection;
    int depth = 0;
    bool failed = false;
    DerivedKey key;
};

SharedOpening& shared()
{
    static SharedOpening s;
    return s;
}

QByteArray readSalt(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(kSaltBytes);
}

QByteArray keyFor(const QString& path)
{
    SharedOpening& s = shared();
    const QByteArray salt = readSalt(path);
    if (salt.size() != kSaltBytes)
        return databasePasswordSetting();  // the engine reports the unreadable file itself
    if (s.key.path != path || s.key.salt != salt || s.key.rawKey.isEmpty()) {
        // The engine's own library computes the derivation the engine would do itself.
        const QByteArray password = databasePasswordSetting();
        QByteArray derived(kKeyBytes, Qt::Uninitialized);
        if (PKCS5_PBKDF2_HMAC_SHA1(password.constData(), static_cast<int>(password.size()),
                                   reinterpret_cast<const unsigned char*>(salt.constData()), kSaltBytes,
                                   kKdfIterations, kKeyBytes, reinterpret_cast<unsigned char*>(derived.data()))
            != 1)
            throw FatalError{SQLITE_INTERNAL, QStringLiteral("the key of the data file cannot be derived")};
        s.key = {path, salt, "x'" + derived.toHex() + "'"};
    }
    return s.key.rawKey;
}

FatalError explained(const EngineError& e)
{
    if ((e.code & 0xff) == SQLITE_NOTADB)
        return {e.code, e.description
                            + QStringLiteral(" (неверный пароль базы данных или файл данных повреждён)")};
    if ((e.code & 0xff) == SQLITE_CORRUPT)
        return {e.code, e.description + QStringLiteral(" (файл данных повреждён)")};
    if ((e.code & 0xff) == SQLITE_BUSY || (e.code & 0xff) == SQLITE_LOCKED)
        return {e.code, e.description + QStringLiteral(" (файл данных занят другой программой)")};
    if ((e.code & 0xff) == SQLITE_CANTOPEN)
        return {e.code, e.description + QStringLiteral(" (файл данных не найден: ") + dataFilePath() + ")"};
    return {e.code, e.description};
}

// A journal that lies beside the file once the exclusive transaction has begun holds nothing to
// undo: the first read has rolled back and deleted any journal of a crashed action, and what is
// left is one the engine ignored (its header never written). Left there, it would make a byte
// copy of the file look torn. Removed while the lock is held, so no other opening's journal is
// ever touched.
void removeColdJournal()
{
    const QString journal = dataFilePath() + QStringLiteral("-journal");
    if (QFile::exists(journal))
        QFile::remove(journal);
}

std::unique_ptr<Connection> openDataFile()
{
    const QString path = dataFilePath();
    if (!QFile::exists(path))
        throw explained({SQLITE_CANTOPEN, QStringLiteral("unable to open database file")});
    auto connection = std::make_unique<Connection>(path);
    connection->setKey(keyFor(path));

    // Plain SQLite ignores a key and would write the books in the clear.
    {
        Statement version = connection->prepare("PRAGMA cipher_version");
        if (!version.next())
            throw FatalError{SQLITE_MISUSE, QStringLiteral("the database engine does not encrypt (no cipher_version)")};
    }
    auto check = [&](std::string_view sql) {
        const EngineError e = connection->execute(sql);
        if (e.code != 0)
            throw explained(e);
    };
    check("PRAGMA busy_timeout = 250");
    check("PRAGMA journal_mode = DELETE");
    // EXTRA also flushes the folder when the journal is deleted: that deletion is the commit,
    // and without the flush a power cut can bring the journal back and undo a confirmed action.
    check("PRAGMA synchronous = EXTRA");
    // The first read tells a wrong password or a damaged file. It also rolls back the journal
    // of an action cut off by a crash, and deletes its journal.
    {
        Statement probe = connection->prepare("PRAGMA application_id");
        bool hasRow = false;
        try {
            hasRow = probe.next();
        } catch (const FatalError& e) {
            throw explained({e.code, e.description});
        }
        if (!hasRow || probe.value(0).toLongLong() != kApplicationId) {
            throw FatalError{SQLITE_NOTADB, QStringLiteral("file is not a data file of Сальдиро: ") + path};
        }
    }
    // Normal locking with an exclusive transaction: no other program gets in while the action
    // runs, and the commit is the deletion of the journal, after which nothing is written.
    // (In the exclusive locking mode the journal's header is overwritten and synced after the
    // data pages, so a failure there reported an action as failed that was in fact stored.)
    check("BEGIN EXCLUSIVE");
    removeColdJournal();
    return connection;
}

void closeConnection(SharedOpening& s)
{
    s.connection.reset();
    s.failed = false;
}

// After a failed commit or rollback the journal may still hold the undo of the action: it stays,
// and the next opening rolls the action back.
void rollbackAndClose(SharedOpening& s)
{
    if (s.connection)
        s.connection->execute("ROLLBACK");
    closeConnection(s);
}

}  // namespace

Opening::Opening() : exceptionsAtStart_(std::uncaught_exceptions())
{
    SharedOpening& s = shared();
    if (s.depth == 0) {
        s.failed = false;
        s.connection = openDataFile();  // throws before depth changes: nothing to undo
    }
    ++s.depth;
}

Opening::~Opening() noexcept(false)
{
    SharedOpening& s = shared();
    if (--s.depth > 0)
        return;
    const bool unwinding = std::uncaught_exceptions() > exceptionsAtStart_;
    if (unwinding || s.failed) {
        rollbackAndClose(s);
        return;
    }
    const EngineError e = s.connection->execute("COMMIT");
    if (e.code != 0) {
        rollbackAndClose(s);
        errorReporter()->databaseError(e);
        throw ActionAborted{};
    }
    closeConnection(s);
}

Statement Opening::select(std::string_view sql, std::initializer_list<QVariant> params) const
{
    Statement st = connection().prepare(sql);
    st.bindAll(params);
    return st;
}

void Opening::run(std::string_view sql, std::initializer_list<QVariant> params) const
{
    Statement st = select(sql, params);
    RunStatement(st);
}

const Connection& Opening::connection() const
{
    return *shared().connection;
}

bool Opening::isOpen()
{
    return shared().depth > 0;
}

void RunStatement(Statement& statement)
{
    const EngineError e = statement.execute();
    if (e.code == 0)
        return;
    shared().failed = true;
    errorReporter()->databaseError(e);
    throw ActionAborted{};
}

void forgetDerivedKey()
{
    shared().key = {};
}

}  // namespace saldiro::data
