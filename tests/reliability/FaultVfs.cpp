/*
 * Puts a counting and failing layer between the SQLite engine and the real file access. The
 * constructor makes it the default VFS; the engine then opens files through faultOpen(), which
 * gives them a method table whose read, write, truncate and sync functions count the call and fail
 * it, drop it or pass it on. The armed fault and the counters live in one state for the whole
 * process, shared by these callbacks and the FaultVfs methods. The expected order is arm(), work
 * by the engine, then disarm().
 */
#include "FaultVfs.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace saldiro::testing {
namespace {

struct State {
    sqlite3_vfs* real = nullptr;
    Fault armed = Fault::None;
    int at = 0;
    bool fired = false;
    int writes = 0;
    int syncs = 0;
    int reads = 0;
    int deletes = 0;
    int syncedDeletes = 0;  // deletions whose folder entry was flushed to the disk too
    int changes = 0;        // writes, syncs, truncations and deletions together
    bool frozen = false;    // the process "died": nothing reaches the disk any more
    std::function<void()> crashed;
};

State& state()
{
    static State s;
    return s;
}

// Counts one change of the disk (write, sync, truncation, deletion); true when it must be
// dropped because the process is taken to have died at the N-th change.
bool dropped()
{
    State& s = state();
    ++s.changes;
    // With at = 3 the first two changes reach the disk and the third is the first to be dropped.
    // The frozen flag is set before the callback runs, so changes the callback makes through the
    // engine are dropped too and cannot call it a second time.
    if (s.armed == Fault::Crash && s.changes >= s.at && !s.frozen) {
        s.fired = true;
        s.frozen = true;
        if (s.crashed)
            s.crashed();
    }
    return s.frozen;
}

// A file of the fault layer: our method table first, the real file right behind it.
struct FaultFile {
    // Must stay the first member: the engine's sqlite3_file pointer is cast to FaultFile, and the
    // engine finds the method table here.
    sqlite3_file base;
    sqlite3_file* real;
    const char* name;  // the engine keeps the name alive while the file is open
};

// SALDIRO_FAULT_TRACE=1 prints every counted operation: for finding what the N-th one is.
void trace(const char* what, sqlite3_file* file, int counter, sqlite3_int64 offset, int amount)
{
    static const bool on = std::getenv("SALDIRO_FAULT_TRACE") != nullptr;
    if (on) {
        const char* name = reinterpret_cast<FaultFile*>(file)->name;
        std::fprintf(stderr, "%s %d %s @%lld +%d\n", what, counter, name ? name : "?", offset, amount);
    }
}

sqlite3_file* realOf(sqlite3_file* file)
{
    return reinterpret_cast<FaultFile*>(file)->real;
}

// Counts one operation of `kind` and tells whether it must fail.
bool strikes(Fault kind, int& counter)
{
    State& s = state();
    ++counter;
    // Equality makes the fault strike once: with at = 2 the second operation fails and a retry,
    // counted as the third, passes. Counting goes on with nothing armed, so a run without faults
    // tells how many operations there are to strike.
    if (s.armed != kind || counter != s.at)
        return false;
    s.fired = true;
    return true;
}

int faultClose(sqlite3_file* file)
{
    sqlite3_file* real = realOf(file);
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    return rc;
}

int faultRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    const bool fail = strikes(Fault::Read, state().reads);
    trace("read", file, state().reads, offset, amount);
    // A struck read leaves the buffer untouched. After a simulated crash reads still go to the
    // real file, so dropped writes are not seen.
    if (fail)
        return SQLITE_IOERR_READ;
    sqlite3_file* real = realOf(file);
    return real->pMethods->xRead(real, buffer, amount, offset);
}

int faultWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    State& s = state();
    sqlite3_file* real = realOf(file);
    ++s.writes;
    trace("write", file, s.writes, offset, amount);
    // Counts the write as a change too. A dropped write reports success, so the engine carries on
    // as if it were stored.
    if (dropped())
        return SQLITE_OK;
    if (s.armed == Fault::Write && s.writes == s.at) {
        s.fired = true;
        return SQLITE_IOERR_WRITE;
    }
    if (s.armed == Fault::DiskFull && s.writes >= s.at) {
        // A full disk still lets a file's existing blocks be overwritten.
        sqlite3_int64 size = 0;
        // Growth is judged by where the write ends: in a file of 4096 bytes, 4096 bytes at offset
        // 0 still fit, while at offset 4096 they would end at 8192 and are refused. A size that
        // cannot be read counts as a full disk.
        if (real->pMethods->xFileSize(real, &size) != SQLITE_OK || offset + amount > size) {
            s.fired = true;
            return SQLITE_FULL;
        }
    }
    return real->pMethods->xWrite(real, buffer, amount, offset);
}

int faultTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    // Truncation has no fault of its own; it matters only as a change for Fault::Crash.
    if (dropped())
        return SQLITE_OK;
    sqlite3_file* real = realOf(file);
    return real->pMethods->xTruncate(real, size);
}

int faultSync(sqlite3_file* file, int flags)
{
    const bool fail = strikes(Fault::Sync, state().syncs);
    trace("sync", file, state().syncs, 0, flags);
    // A sync that fails here does not get to dropped(), so it is counted in syncs but not in
    // changes.
    if (fail)
        return SQLITE_IOERR_FSYNC;
    if (dropped())
        return SQLITE_OK;
    sqlite3_file* real = realOf(file);
    return real->pMethods->xSync(real, flags);
}

int faultFileSize(sqlite3_file* file, sqlite3_int64* size)
{
    sqlite3_file* real = realOf(file);
    return real->pMethods->xFileSize(real, size);
}

// Locks are neither counted nor dropped; they go on working after a simulated crash.
int faultLock(sqlite3_file* file, int level)
{
    sqlite3_file* real = realOf(file);
    return real->pMethods->xLock(real, level);
}

int faultUnlock(sqlite3_file* file, int level)
{
    sqlite3_file* real = realOf(file);
    return real->pMethods->xUnlock(real, level);
}

int faultCheckReservedLock(sqlite3_file* file, int* out)
{
    sqlite3_file* real = realOf(file);
    return real->pMethods->xCheckReservedLock(real, out);
}

int faultFileControl(sqlite3_file* file, int op, void* arg)
{
    sqlite3_file* real = realOf(file);
    return real->pMethods->xFileControl(real, op, arg);
}

int faultSectorSize(sqlite3_file* file)
{
    sqlite3_file* real = realOf(file);
    return real->pMethods->xSectorSize(real);
}

int faultDeviceCharacteristics(sqlite3_file* file)
{
    sqlite3_file* real = realOf(file);
    return real->pMethods->xDeviceCharacteristics(real);
}

int faultShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out)
{
    sqlite3_file* real = realOf(file);
    return real->pMethods->xShmMap(real, page, size, extend, out);
}

int faultShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    sqlite3_file* real = realOf(file);
    return real->pMethods->xShmLock(real, offset, n, flags);
}

void faultShmBarrier(sqlite3_file* file)
{
    sqlite3_file* real = realOf(file);
    real->pMethods->xShmBarrier(real);
}

int faultShmUnmap(sqlite3_file* file, int deleteFlag)
{
    sqlite3_file* real = realOf(file);
    return real->pMethods->xShmUnmap(real, deleteFlag);
}

int faultFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out)
{
    // No memory-mapped reads: every page goes through xRead, where faults are injected.
    (void)file;
    (void)offset;
    (void)amount;
    *out = nullptr;
    // Success with a null page tells the engine to read through xRead instead.
    return SQLITE_OK;
}

int faultUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page)
{
    (void)file;
    (void)offset;
    (void)page;
    return SQLITE_OK;
}

// Filled by position, so the order must be that of sqlite3_io_methods. Version 3 tells the engine
// that the shared-memory and fetch methods are present.
const sqlite3_io_methods kMethods = {
    3,
    faultClose,
    faultRead,
    faultWrite,
    faultTruncate,
    faultSync,
    faultFileSize,
    faultLock,
    faultUnlock,
    faultCheckReservedLock,
    faultFileControl,
    faultSectorSize,
    faultDeviceCharacteristics,
    faultShmMap,
    faultShmLock,
    faultShmBarrier,
    faultShmUnmap,
    faultFetch,
    faultUnfetch,
};

int faultOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    sqlite3_vfs* real = state().real;
    auto* ours = reinterpret_cast<FaultFile*>(file);
    ours->base.pMethods = nullptr;
    // The engine allocates szOsFile bytes per file, which faultVfs() sets to both sizes together,
    // so the real file fits right behind ours.
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    ours->name = name;
    // Zeroed so that an open that fails early leaves a null method table, by which the check below
    // knows that there is nothing to close.
    std::memset(ours->real, 0, static_cast<size_t>(real->szOsFile));
    const int rc = real->xOpen(real, name, ours->real, flags, outFlags);
    if (ours->real->pMethods)
        ours->base.pMethods = &kMethods;  // xClose must run even when the open failed
    return rc;
}

int faultDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    // Counted before the drop, so a deletion lost to the crash is in these numbers too. The engine
    // takes it for done, while a journal stays on the disk and is found at the restart.
    ++state().deletes;
    if (syncDir)
        ++state().syncedDeletes;
    if (dropped())
        return SQLITE_OK;
    return state().real->xDelete(state().real, name, syncDir);
}

int faultAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return state().real->xAccess(state().real, name, flags, out);
}

int faultFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return state().real->xFullPathname(state().real, name, size, out);
}

void* faultDlOpen(sqlite3_vfs*, const char* name)
{
    return state().real->xDlOpen(state().real, name);
}

void faultDlError(sqlite3_vfs*, int size, char* out)
{
    state().real->xDlError(state().real, size, out);
}

void (*faultDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return state().real->xDlSym(state().real, handle, symbol);
}

void faultDlClose(sqlite3_vfs*, void* handle)
{
    state().real->xDlClose(state().real, handle);
}

int faultRandomness(sqlite3_vfs*, int size, char* out)
{
    return state().real->xRandomness(state().real, size, out);
}

int faultSleep(sqlite3_vfs*, int microseconds)
{
    return state().real->xSleep(state().real, microseconds);
}

int faultCurrentTime(sqlite3_vfs*, double* out)
{
    return state().real->xCurrentTime(state().real, out);
}

int faultGetLastError(sqlite3_vfs*, int size, char* out)
{
    return state().real->xGetLastError ? state().real->xGetLastError(state().real, size, out) : 0;
}

int faultCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return state().real->xCurrentTimeInt64(state().real, out);
}

// Built on the first call and kept for the life of the process, because the engine holds on to its
// address. The real VFS must be in the state by then, since sizes are copied from it.
sqlite3_vfs& faultVfs()
{
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs v{};
        v.iVersion = 2;
        v.mxPathname = state().real->mxPathname;
        v.szOsFile = static_cast<int>(sizeof(FaultFile)) + state().real->szOsFile;
        v.zName = "saldiro-fault";
        v.xOpen = faultOpen;
        v.xDelete = faultDelete;
        v.xAccess = faultAccess;
        v.xFullPathname = faultFullPathname;
        v.xDlOpen = faultDlOpen;
        v.xDlError = faultDlError;
        v.xDlSym = faultDlSym;
        v.xDlClose = faultDlClose;
        v.xRandomness = faultRandomness;
        v.xSleep = faultSleep;
        v.xCurrentTime = faultCurrentTime;
        v.xGetLastError = faultGetLastError;
        v.xCurrentTimeInt64 = faultCurrentTimeInt64;
        return v;
    }();
    return vfs;
}

}  // namespace

const char* faultName(Fault fault)
{
    switch (fault) {
    case Fault::None:
        return "none";
    case Fault::Write:
        return "write";
    case Fault::Sync:
        return "sync";
    case Fault::Read:
        return "read";
    case Fault::DiskFull:
        return "disk full";
    case Fault::Crash:
        return "crash";
    }
    return "?";
}

FaultVfs::FaultVfs()
{
    sqlite3_initialize();
    State& s = state();
    s = State{};
    // The default at this moment becomes the real one. With a second instance alive this would
    // find our own layer, whose calls would then forward to themselves without end.
    s.real = sqlite3_vfs_find(nullptr);
    if (!s.real)
        std::abort();
    sqlite3_vfs_register(&faultVfs(), 1);
}

FaultVfs::~FaultVfs()
{
    // Lets go of what the callback captured, since the state outlives this object.
    state().crashed = nullptr;
    sqlite3_vfs_unregister(&faultVfs());
    sqlite3_vfs_register(state().real, 1);
}

void FaultVfs::arm(Fault fault, int n)
{
    // The crash callback is left in place, so onCrash() may come before or after arm().
    resetCounts();
    State& s = state();
    s.armed = fault;
    s.at = n;
    s.fired = false;
    s.frozen = false;
}

void FaultVfs::onCrash(std::function<void()> crashed)
{
    state().crashed = std::move(crashed);
}

void FaultVfs::disarm()
{
    // The fired flag and the counters stay as they are and can still be asked for after disarming.
    state().armed = Fault::None;
    state().frozen = false;
}

int FaultVfs::count(Fault kind) const
{
    const State& s = state();
    switch (kind) {
    case Fault::Write:
    // A full disk has no counter of its own: faultWrite() compares the number of writes with at.
    case Fault::DiskFull:
        return s.writes;
    case Fault::Sync:
        return s.syncs;
    case Fault::Read:
        return s.reads;
    case Fault::Crash:
        return s.changes;
    case Fault::None:
        break;
    }
    return 0;
}

void FaultVfs::resetCounts()
{
    State& s = state();
    // An armed fault keeps its n and counts from zero again: one set for the third write and reset
    // after two writes strikes three writes later.
    s.writes = s.syncs = s.reads = s.deletes = s.syncedDeletes = s.changes = 0;
}

int FaultVfs::deletes() const
{
    return state().deletes;
}

int FaultVfs::syncedDeletes() const
{
    return state().syncedDeletes;
}

bool FaultVfs::fired() const
{
    return state().fired;
}

}  // namespace saldiro::testing
