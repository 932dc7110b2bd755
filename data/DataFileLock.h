#pragma once
// The lock of the books themselves, besides saldiro.lock of their folder: a second copy of the
// program that reaches the same data file by another path (a hard link or a symbolic link in
// another folder), or after saldiro.lock was deleted, meets it and ends.
//
// It is an open file description lock (F_OFD_SETLK) on the data file's first byte, on a
// descriptor kept open for the whole run. The engine locks the file with POSIX record locks
// on bytes from 1 GiB on: the two never meet, and a lock of this kind belongs to its own
// descriptor, so the engine's descriptors coming and going never drop it. The other way round,
// closing this descriptor would drop the process's POSIX locks of the file: it is closed only
// while no action holds the file (at the end of the run, and for the file the books replaced).
//
// The lock goes with the file (its inode): a restore or a re-key renames a new file over the
// data file, so StagedCopy::commit takes the lock on the new file before the rename
// (LockCarriedOver) and lets go of the old one after it; the books are never without it.

#include <QString>

namespace saldiro::data {

class DataFileLock {
public:
    enum class Outcome {
        Held,           // this run holds it
        HeldByAnother,  // another copy of the program works with the file
        NotLocked       // no file to lock (missing, a folder, read-only): the start-up explains it
    };
    // Takes the lock of the data file at `path`. While held, it is the run's lock, which a
    // replacement of the data file carries over.
    explicit DataFileLock(const QString& path);
    // Must not run while an action holds the file.
    ~DataFileLock();
    DataFileLock(const DataFileLock&) = delete;
    DataFileLock& operator=(const DataFileLock&) = delete;

    Outcome outcome() const { return outcome_; }

private:
    friend class LockCarriedOver;
    int descriptor_ = -1;
    Outcome outcome_ = Outcome::NotLocked;
};

// `staged` is about to be renamed over `target`. When `target` is the file the run's lock
// holds, the lock is taken on `staged` first (no one else knows that file yet). renamed()
// makes it the run's lock and lets go of the old file; without it, the staged file's lock is
// dropped again and the data file keeps its own. No engine connection may hold either file.
class LockCarriedOver {
public:
    LockCarriedOver(const QString& staged, const QString& target);
    ~LockCarriedOver();
    LockCarriedOver(const LockCarriedOver&) = delete;
    LockCarriedOver& operator=(const LockCarriedOver&) = delete;

    void renamed();

private:
    int descriptor_ = -1;
};

// Whether a lock of the books is held on the file at `path`, by another process or by any
// DataFileLock of this one: a lock of its own is tried on a new descriptor and dropped again,
// so no action may hold the file meanwhile.
bool dataFileLockedElsewhere(const QString& path);

}  // namespace saldiro::data
