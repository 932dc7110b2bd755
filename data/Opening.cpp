#include "Opening.h"

#include "BooksChange.h"
#include "DataFile.h"
#include "ErrorReporter.h"
#include "KeyDerivation.h"
#include "SchemaCheck.h"
#include "ServerBooks.h"
#include "ServerEngine.h"
#include "ServerListener.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <future>
#include <memory>

namespace saldiro::data {
namespace {

// Deriving a key costs milliseconds (the database password's) or half a second (a login
// password's) on purpose, so it is done once per file salt and the raw key is reused for every
// later opening, and for a copy of the file (which keeps its salt).
struct DerivedKey {
    QByteArray salt;
    QByteArray rawKey;  // x'<hex>'
};

// The shared opening: one connection while an action runs.
struct SharedOpening {
    std::unique_ptr<Connection> connection;  // the data file's, while an action runs
    std::unique_ptr<Connection> link;        // the server's, kept between actions
    int linkChoice = 0;                      // serverChoice() when `link` was made
    bool onLink = false;                     // an action runs on `link`
    int depth = 0;
    bool failed = false;
    DerivedKey key;          // the data file's key for this run, once a login or re-key set it
    DerivedKey passwordKey;  // the database password's key for the last salt asked for
    std::future<DerivedKey> keyAhead;  // started by deriveKeyAhead(), taken by the first opening
    ActionWatch* watch = nullptr;      // a test's; none in the program
    ActionEntry entry;                 // of the action on `connection`

    SharedOpening() = default;
    SharedOpening(const SharedOpening&) = delete;
    SharedOpening& operator=(const SharedOpening&) = delete;
    ~SharedOpening()
    {
        if (keyAhead.valid())
            keyAhead.wait();
        wipeSecret(key.rawKey);
        wipeSecret(passwordKey.rawKey);
    }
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
    return file.read(kFileSaltBytes);
}

DerivedKey derive(const QByteArray& salt, const QByteArray& password)
{
    QByteArray bytes = deriveFileKey(password, salt);
    DerivedKey key{salt, rawKeyText(bytes)};
    wipeSecret(bytes);
    return key;
}

QByteArray passwordKeyForSalt(const QByteArray& salt)
{
    SharedOpening& s = shared();
    if (s.keyAhead.valid()) {
        DerivedKey ahead = s.keyAhead.get();
        if (s.passwordKey.rawKey.isEmpty())
            s.passwordKey = std::move(ahead);
    }
    if (salt.size() != kFileSaltBytes)
        return databasePasswordSetting();  // the engine reports the unreadable file itself
    if (s.passwordKey.salt != salt || s.passwordKey.rawKey.isEmpty())
        s.passwordKey = derive(salt, databasePasswordSetting());
    return s.passwordKey.rawKey;
}

}  // namespace

QByteArray keyOfFile(const QString& path)
{
    SharedOpening& s = shared();
    const QByteArray salt = readSalt(path);
    if (salt.size() == kFileSaltBytes && s.key.salt == salt && !s.key.rawKey.isEmpty())
        return s.key.rawKey;
    return passwordKeyForSalt(salt);
}

QByteArray databasePasswordKeyOf(const QString& path)
{
    return passwordKeyForSalt(readSalt(path));
}

QByteArray loginPasswordKeyOf(const QString& path, const QString& loginPassword)
{
    const QByteArray salt = readSalt(path);
    if (salt.size() != kFileSaltBytes)
        return {};
    QByteArray bytes = deriveLoginFileKey(databasePasswordSetting(), loginPassword, salt);
    QByteArray key = rawKeyText(bytes);
    wipeSecret(bytes);
    return key;
}

void useDataFileKey(const QString& path, const QByteArray& rawKey)
{
    SharedOpening& s = shared();
    wipeSecret(s.key.rawKey);
    s.key = {readSalt(path), rawKey};
}

bool plainlyNotEncrypted(const QString& path)
{
    const QFileInfo info(path);
    // The engine's pages are 512 to 65,536 bytes; an encrypted file holds whole pages.
    if (!info.isFile() || info.size() < 512 || info.size() % 512 != 0)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return file.read(16) == QByteArrayLiteral("SQLite format 3\0");
}

KeyFit keyFits(const QString& path, const QByteArray& key)
{
    if (plainlyNotEncrypted(path))
        return KeyFit::NotEncrypted;
    try {
        Connection connection(path);
        connection.setKey(key);
        Statement probe = connection.prepare("PRAGMA application_id");
        probe.next();
        return KeyFit::Opens;
    } catch (const FatalError& e) {
        return (e.code & 0xff) == SQLITE_NOTADB ? KeyFit::WrongKey : KeyFit::NotEncrypted;
    }
}

namespace {

FatalError explained(const EngineError& e)
{
    if ((e.code & 0xff) == SQLITE_NOTADB)
        return {e.code, e.description
                            + QCoreApplication::translate("Opening", " (неверный пароль базы данных или файл данных повреждён)")};
    if ((e.code & 0xff) == SQLITE_CORRUPT)
        return {e.code, e.description + QCoreApplication::translate("Opening", " (файл данных повреждён)")};
    if ((e.code & 0xff) == SQLITE_BUSY || (e.code & 0xff) == SQLITE_LOCKED)
        return {e.code, e.description + QCoreApplication::translate("Opening", " (файл данных занят другой программой)")};
    if ((e.code & 0xff) == SQLITE_CANTOPEN)
        return {e.code, e.description + QCoreApplication::translate("Opening", " (файл данных не найден: ") + dataFilePath() + ")"};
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
    connection->setKey(keyOfFile(path));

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
    // A page whose cells point outside it (a crafted or damaged file) is refused, not read.
    check("PRAGMA cell_size_check = ON");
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
            throw FatalError{SQLITE_NOTADB, QCoreApplication::translate("Opening", "file is not a data file of Сальдиро: ") + path};
        }
    }
    // Normal locking with an exclusive transaction: no other program gets in while the action
    // runs, and the commit is the deletion of the journal, after which nothing is written.
    // (In the exclusive locking mode the journal's header is overwritten and synced after the
    // data pages, so a failure there reported an action as failed that was in fact stored.)
    check("BEGIN EXCLUSIVE");
    removeColdJournal();
    // A file of an older version gets the tables it lacks inside this action's transaction:
    // stored with the first action that commits, rolled back with one that does not.
    upgradeSchema(*connection);
    connection->noteWrittenTables();
    return connection;
}

// The server's connection stays open between actions; one that broke is dropped, so that the
// next action connects again.
void beginOnServer(SharedOpening& s)
{
    for (int attempt = 0;; ++attempt) {
        if (!s.link || s.link->isBroken() || s.linkChoice != serverChoice()) {
            s.link.reset();
            s.link = connectToBooksServer();
            s.linkChoice = serverChoice();
        }
        const EngineError e = s.link->execute("BEGIN ISOLATION LEVEL SERIALIZABLE");
        if (e.code == 0)
            break;
        if (!isConnectionLost(e) || attempt > 0)
            throw FatalError{e.code, e.description};
        s.link.reset();
    }
    s.link->takeWrittenTables();
    s.link->noteWrittenTables();
    s.onLink = true;
}

bool inAction(const SharedOpening& s)
{
    return s.connection || s.onLink;
}

void closeConnection(SharedOpening& s)
{
    if (s.watch && inAction(s))
        s.watch->ended();
    s.connection.reset();
    s.onLink = false;
    if (s.link && s.link->isBroken())
        s.link.reset();
    s.entry = {};
    s.failed = false;
}

// After a failed commit or rollback the journal may still hold the undo of the action: it stays,
// and the next opening rolls the action back.
void rollbackAndClose(SharedOpening& s)
{
    if (s.connection)
        s.connection->execute("ROLLBACK");
    else if (s.link && !s.link->isBroken())
        s.link->execute("ROLLBACK");
    closeConnection(s);
}

Connection& actionConnection(SharedOpening& s)
{
    return s.onLink ? *s.link : *s.connection;
}

}  // namespace

Opening::Opening()
{
    SharedOpening& s = shared();
    if (s.depth == 0) {
        s.failed = false;
        // Either throws before depth changes: nothing to undo.
        if (booksOnServer())
            beginOnServer(s);
        else
            s.connection = openDataFile();
        outermost_ = true;
    }
    ++s.depth;
    if (outermost_ && s.watch) {
        try {
            s.watch->begun(*this);
        } catch (...) {
            --s.depth;
            rollbackAndClose(s);
            throw;
        }
    }
}

Opening::~Opening()
{
    SharedOpening& s = shared();
    if (done_)
        return;
    --s.depth;
    if (outermost_)
        rollbackAndClose(s);
}

void Opening::commit()
{
    if (done_)
        return;
    if (!outermost_)
        return;
    SharedOpening& s = shared();
    // A watch that refuses the action throws here: the destructor rolls it back.
    if (s.watch && !s.failed)
        s.watch->committing(*this);
    done_ = true;
    --s.depth;
    if (s.failed) {
        rollbackAndClose(s);
        throw ActionAborted{};
    }
    Connection& connection = actionConnection(s);
    const bool onServer = connection.kind() == EngineKind::Server;
    // The other programs learn of the change with the commit, and only with it.
    const BooksChange change{connection.takeWrittenTables()};
    EngineError e;
    if (onServer && !change.tables.isEmpty())
        e = notifyServerChange(connection, change);
    if (e.code == 0)
        e = connection.execute("COMMIT");
    if (e.code != 0) {
        rollbackAndClose(s);
        // The server's clash with another writer or its lost link: the action's runner decides.
        if (onServer && (isRetryable(e) || isConnectionLost(e)))
            throw FatalError{e.code, e.description};
        errorReporter()->databaseError(e);
        throw ActionAborted{};
    }
    closeConnection(s);
    // Told once the file is closed, so that a follower may open it to show what is stored.
    announceChange(change);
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
    return actionConnection(shared());
}

ActionEntry& Opening::actionEntry() const
{
    return shared().entry;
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
    // On the server a clash with another writer or a lost link is no fault of the statement:
    // the action's runner runs it again or says so.
    if (isRetryable(e) || isConnectionLost(e))
        throw FatalError{e.code, e.description};
    // A server user with read rights only reads everything and writes nothing.
    if (e.code == kInsufficientPrivilege) {
        errorReporter()->databaseError({e.code, QCoreApplication::translate("Opening", "Нет прав на изменение книг")});
        throw ActionAborted{};
    }
    errorReporter()->databaseError(e);
    throw ActionAborted{};
}

void watchActions(ActionWatch* watch)
{
    shared().watch = watch;
}

void forgetDerivedKey()
{
    SharedOpening& s = shared();
    if (s.keyAhead.valid())
        s.keyAhead.wait();
    s.keyAhead = {};
    wipeSecret(s.key.rawKey);
    wipeSecret(s.passwordKey.rawKey);
    s.key = {};
    s.passwordKey = {};
}

void deriveKeyAhead()
{
    SharedOpening& s = shared();
    if (s.keyAhead.valid() || s.connection)
        return;
    const QString path = dataFilePath();
    const QByteArray salt = readSalt(path);
    if (salt.size() != kFileSaltBytes || (s.key.salt == salt && !s.key.rawKey.isEmpty())
        || (s.passwordKey.salt == salt && !s.passwordKey.rawKey.isEmpty()))
        return;
    s.keyAhead = std::async(std::launch::async | std::launch::deferred,
                            [salt, password = databasePasswordSetting()] { return derive(salt, password); });
}

}  // namespace saldiro::data
