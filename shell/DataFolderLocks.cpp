#include "DataFolderLocks.h"

#include "data/DataFile.h"

#include <QFile>

namespace saldiro::shell {

DataFolderLocks::DataFolderLocks() : folder_(data::lockFilePath())
{
    folder_.setStaleLockTime(0);
}

DataFolderLocks::~DataFolderLocks() = default;

bool DataFolderLocks::takeFolder()
{
    if (folderHeld_)
        return true;
    if (!folder_.tryLock(0)) {
        // A folder where no lock can be made at all is explained by the start-up's check.
        folderHeld_ = folder_.error() != QLockFile::LockFailedError;
        return folderHeld_;
    }
    // The file is made with the umask's mode: narrowed at once.
    QFile::setPermissions(data::lockFilePath(), QFile::ReadOwner | QFile::WriteOwner);
    folderHeld_ = true;
    return true;
}

bool DataFolderLocks::take()
{
    if (held_)
        return true;
    if (!takeFolder())
        return false;
    // The folder's lock does not see another path to the same books, nor a deleted lock file:
    // the books themselves are locked too.
    auto books = std::make_unique<data::DataFileLock>(data::dataFilePath());
    if (books->outcome() == data::DataFileLock::Outcome::HeldByAnother)
        return false;
    books_ = std::move(books);
    held_ = true;
    return true;
}

}  // namespace saldiro::shell
