#include "DataFileLock.h"

#include <QFile>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace saldiro::data {
namespace {

// The lock of this run: one data file, held from the start to the end.
DataFileLock* runLock = nullptr;

enum class Taken { Yes, HeldByAnother, NoFile };

// Opens `path` for the lock (a write lock needs a descriptor open for writing) and locks its
// first byte; -1 when it could not be locked, `taken` says why.
int openLocked(const QString& path, Taken* taken)
{
    *taken = Taken::NoFile;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        if (errno == EAGAIN || errno == EACCES)
            *taken = Taken::HeldByAnother;
        ::close(fd);
        return -1;
    }
    *taken = Taken::Yes;
    return fd;
}

bool sameFile(int fd, const QString& path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

DataFileLock::DataFileLock(const QString& path)
{
    Taken taken = Taken::NoFile;
    descriptor_ = openLocked(path, &taken);
    outcome_ = taken == Taken::Yes ? Outcome::Held : taken == Taken::HeldByAnother ? Outcome::HeldByAnother : Outcome::NotLocked;
    if (outcome_ == Outcome::Held && !runLock)
        runLock = this;
}

DataFileLock::~DataFileLock()
{
    if (runLock == this)
        runLock = nullptr;
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

LockCarriedOver::LockCarriedOver(const QString& staged, const QString& target)
{
    if (!runLock || runLock->descriptor_ < 0 || !sameFile(runLock->descriptor_, target))
        return;
    Taken taken = Taken::NoFile;
    descriptor_ = openLocked(staged, &taken);
}

LockCarriedOver::~LockCarriedOver()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void LockCarriedOver::renamed()
{
    if (descriptor_ < 0 || !runLock)
        return;
    // The old file is no longer the books: its descriptor goes, the new one stays.
    std::swap(descriptor_, runLock->descriptor_);
}

bool dataFileLockedElsewhere(const QString& path)
{
    Taken taken = Taken::NoFile;
    const int fd = openLocked(path, &taken);
    if (fd >= 0)
        ::close(fd);
    return taken == Taken::HeldByAnother;
}

}  // namespace saldiro::data
