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

// The history entry of the running action, kept for books/Recording as long as the action's
// transaction: its number once the first changed row opened it, and the description it opens
// under (the first one named).
struct ActionEntry {
    qint64 number = 0;  // 0: not opened
    bool named = false;
    QString description;
};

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
    ActionEntry& actionEntry() const;

    // Stores the action's writes. On the outermost opening it commits and closes the
    // connection (no statement may follow); a failing commit is reported like a failing
    // statement and throws ActionAborted. On a nested opening it does nothing: the outermost
    // one decides. A commit that wrote rows tells the installed ChangeNotice which tables.
    void commit();

    // True while an action holds the data file open.
    static bool isOpen();

private:
    bool outermost_ = false;
    bool done_ = false;
};

// What a test build checks in every action: told when an action's connection is open, asked
// before its commit (throwing fails the action: it rolls back), told before the connection
// closes. The program installs none; then each of these is one branch.
class ActionWatch {
public:
    virtual ~ActionWatch() = default;
    virtual void begun(const Opening& db) = 0;
    virtual void committing(const Opening& db) = 0;
    virtual void ended() = 0;
};

// Watches every action from now on with `watch` (kept by the caller; nullptr: none). Only
// between actions.
void watchActions(ActionWatch* watch);

// Executes a changing statement. On failure: one database error box per engine error,
// the action's writes are rolled back, and ActionAborted is thrown.
void RunStatement(Statement& statement);

// The key for a connection to the data file at `path` (the data file or a copy of it): the
// run's key of the data file when `path` carries its salt (a copy keeps the salt), otherwise the
// raw key of the database password, derived once per file salt; the password itself when the
// file has no salt to read (the engine then reports the file).
QByteArray keyOfFile(const QString& path);

// The raw key of the database password alone for the salt of `path` (the key of books without
// a login password); the password itself when the file has no salt.
QByteArray databasePasswordKeyOf(const QString& path);

// The raw key of books locked by `loginPassword`, for the salt of `path` (Argon2id, about half a
// second); empty when the file has no salt.
QByteArray loginPasswordKeyOf(const QString& path, const QString& loginPassword);

// From now on the data file, and every copy carrying the salt of `path`, opens with `rawKey`:
// the key a login derived, or the one the books were re-keyed with. Kept for the run.
void useDataFileKey(const QString& path, const QByteArray& rawKey);

// Forgets the key derived for the current data file (after the file was replaced).
void forgetDerivedKey();

// Starts deriving the current data file's key on another thread, so that the program's
// start-up builds its windows meanwhile; the first opening takes the key when it is ready.
// Does nothing when the file cannot be read (the opening reports that) or the key is known.
void deriveKeyAhead();

// Whether the file at `path` opens with `key`: its first page is read (which also rolls back
// the journal of an action cut off by a crash); nothing else is read or written.
enum class KeyFit {
    Opens,       // it opens (whatever it holds: the caller's checks say the rest)
    WrongKey,    // it looks like an encrypted file, and this key does not open it
    NotEncrypted // missing, empty, a plain SQLite file, a size no encrypted file has, held, ...
};
KeyFit keyFits(const QString& path, const QByteArray& key);

// A file that is plainly no encrypted data file: not a file, empty, shorter than a page, of a
// size no encrypted file can have (not whole pages), or a plain SQLite file.
bool plainlyNotEncrypted(const QString& path);

}  // namespace saldiro::data
