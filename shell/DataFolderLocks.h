#pragma once
// The run's locks of the data folder (saldiro.lock) and of the books file (data/DataFileLock.h),
// held from when the run first works on the data file to its end. A run that starts on a server
// takes them only when it moves to the data file: another copy of the program may work on that
// file meanwhile.

#include "data/DataFileLock.h"

#include <QLockFile>

#include <memory>

namespace saldiro::shell {

class DataFolderLocks {
public:
    DataFolderLocks();
    ~DataFolderLocks();
    DataFolderLocks(const DataFolderLocks&) = delete;
    DataFolderLocks& operator=(const DataFolderLocks&) = delete;

    // The folder's lock alone (a lock left by a process that died is taken over); false when
    // another copy holds it. May take long (the lock file is synced): callable on another thread.
    bool takeFolder();
    // Both locks; false when another copy of the program works on the folder or the books.
    bool take();
    bool held() const { return held_; }

private:
    QLockFile folder_;
    bool folderHeld_ = false;
    std::unique_ptr<data::DataFileLock> books_;
    bool held_ = false;
};

}  // namespace saldiro::shell
