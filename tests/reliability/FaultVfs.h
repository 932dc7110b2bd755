#pragma once
// A storage layer that fails on request: registered with the engine as its default VFS, it
// passes every call to the real one and fails the N-th write, sync or read of any file the
// engine opens (the data file and its journal), or reports a full disk from the N-th write
// that would make a file grow. One instance at a time; the previous default comes back when
// it is destroyed.

#include <functional>

namespace saldiro::testing {

enum class Fault {
    None,
    Write,     // the N-th write fails once (SQLITE_IOERR_WRITE)
    Sync,      // the N-th sync fails once (SQLITE_IOERR_FSYNC)
    Read,      // the N-th read fails once (SQLITE_IOERR_READ)
    DiskFull,  // from the N-th write on, every write that grows a file fails (SQLITE_FULL)
    Crash,     // the process dies before the N-th change of the disk (write, sync, truncation,
               // deletion): from there on every change is dropped and reported as done, so the
               // files hold exactly what reached them before; disarm() is the restart
};

const char* faultName(Fault fault);

class FaultVfs {
public:
    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    // Arms a fault at the n-th operation of its kind (from 1), counting from now.
    void arm(Fault fault, int n);
    // Called once when an armed crash strikes, before anything is dropped: the moment to take
    // what the disk holds (other file code of the process goes on after the "death").
    void onCrash(std::function<void()> crashed);
    // No more faults; counting goes on.
    void disarm();
    // Operations of each kind since the last arm() or resetCounts().
    int count(Fault kind) const;
    void resetCounts();
    // Files deleted since the last reset, and how many of those deletions were flushed to
    // the folder on the disk (the engine's commit is the deletion of the journal).
    int deletes() const;
    int syncedDeletes() const;
    // Whether the armed fault has failed an operation.
    bool fired() const;
};

}  // namespace saldiro::testing
