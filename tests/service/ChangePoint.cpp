// The process's changes of the disk, counted one by one, so that a test can stop it before a
// chosen one and kill it there: a kill point that no machine load can move.
//
// The calls below stand in for the C library's own (a definition in the program comes first for
// every library it loads, the engine and Qt included) and go straight to the kernel. A change is
// the creation or truncation of a file, a write (not to the standard streams), a sync, a
// truncation, a deletion, a rename or a link.

// The definitions are the library's own names as they are: no fortified inline versions of
// them in the way, none mapped to its 64-bit twin.
#undef _FORTIFY_SOURCE
#undef _FILE_OFFSET_BITS

#include "ChangePoint.h"

#include <atomic>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <ctime>

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

std::atomic<long> changes{0};
std::atomic<long> stopBefore{0};

[[noreturn]] void waitForTheKill(long n)
{
    char line[64];
    const int size = std::snprintf(line, sizeof line, "stopped before change %ld\n", n);
    ::syscall(SYS_write, 1, line, std::size_t(size));
    for (;;) {
        timespec second{1, 0};
        ::syscall(SYS_nanosleep, &second, nullptr);
    }
}

void change()
{
    const long n = ++changes;
    if (n == stopBefore.load())
        waitForTheKill(n);
}

bool creates(int flags)
{
    return (flags & (O_CREAT | O_TRUNC)) != 0;
}

int openAt(int folder, const char* path, int flags, va_list rest)
{
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? mode_t(va_arg(rest, int)) : 0;
    if (creates(flags))
        change();
    return int(::syscall(SYS_openat, folder, path, flags, mode));
}

}  // namespace

namespace saldiro::testing {

void stopBeforeChange(long n)
{
    changes = 0;
    stopBefore = n;
}

long changesSoFar()
{
    return changes.load();
}

}  // namespace saldiro::testing

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = openAt(AT_FDCWD, path, flags, rest);
    va_end(rest);
    return fd;
}

int open64(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = openAt(AT_FDCWD, path, flags | O_LARGEFILE, rest);
    va_end(rest);
    return fd;
}

ssize_t write(int fd, const void* bytes, std::size_t size)
{
    if (fd > 2)
        change();
    return ::syscall(SYS_write, fd, bytes, size);
}

ssize_t pwrite(int fd, const void* bytes, std::size_t size, off_t at)
{
    change();
    return ::syscall(SYS_pwrite64, fd, bytes, size, at);
}

ssize_t pwrite64(int fd, const void* bytes, std::size_t size, off64_t at)
{
    change();
    return ::syscall(SYS_pwrite64, fd, bytes, size, at);
}

int fsync(int fd)
{
    change();
    return int(::syscall(SYS_fsync, fd));
}

int fdatasync(int fd)
{
    change();
    return int(::syscall(SYS_fdatasync, fd));
}

int ftruncate(int fd, off_t size) noexcept
{
    change();
    return int(::syscall(SYS_ftruncate, fd, size));
}

int ftruncate64(int fd, off64_t size) noexcept
{
    change();
    return int(::syscall(SYS_ftruncate, fd, size));
}

int unlink(const char* path) noexcept
{
    change();
    return int(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

int rename(const char* from, const char* to) noexcept
{
    change();
    return int(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept
{
    change();
    return int(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept
{
    change();
    return int(::syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
}

}  // extern "C"
