#include "os/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace brambleton::os {
namespace {

// Far beyond the end of any tournament file (a few kilobytes) and of any
// process id added to it, and still a valid offset.
constexpr off_t LockBase = off_t{1} << 40;

// Opens for reading without blocking (a FIFO or a device never holds the
// program up). Only regular files count.
UniqueFd openRegular(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return fd;
}

struct flock lockAt(short type, off_t start, off_t length) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    lock.l_pid = 0;  // must be 0 for open-file-description locks
    return lock;
}

}  // namespace

FileLock FileLock::take(const std::string& path) {
    UniqueFd fd = openRegular(path);
    if (!fd.valid()) return {};
    // A read lock: it needs no right to write the file, two holders never
    // refuse each other, and the write lock the probe asks about conflicts
    // with it all the same.
    struct flock lock = lockAt(F_RDLCK, LockBase + ::getpid(), 1);
    if (::fcntl(fd.get(), F_OFD_SETLK, &lock) != 0) return {};
    return FileLock(std::move(fd));
}

std::optional<pid_t> FileLock::otherHolder(const std::string& path) const {
    const UniqueFd fd = openRegular(path);
    if (!fd.valid()) return std::nullopt;
    // Asked through this lock's own descriptor, the kernel leaves this lock
    // out; that works only while it is on the same file.
    struct stat there {};
    struct stat mine {};
    const bool sameFile = held() && ::fstat(fd.get(), &there) == 0 && ::fstat(fd_.get(), &mine) == 0 &&
                          there.st_dev == mine.st_dev && there.st_ino == mine.st_ino;
    struct flock probe = lockAt(F_WRLCK, LockBase, 0);
    if (::fcntl(sameFile ? fd_.get() : fd.get(), F_OFD_GETLK, &probe) != 0 || probe.l_type == F_UNLCK) {
        return std::nullopt;
    }
    if (probe.l_start <= LockBase) return std::nullopt;  // a lock that is not one of ours
    return static_cast<pid_t>(probe.l_start - LockBase);
}

}  // namespace brambleton::os
