#pragma once
// The advisory lock that tells one Brambleton that another has a tournament
// file open.
//
// The lock is an open-file-description read lock (fcntl F_OFD_SETLK) of one
// byte far beyond any tournament's end, at LockBase + the holder's process id. It
// belongs to the descriptor this object owns, so it lasts exactly as long as
// the object: closing other descriptors of the same file (the reader's, the
// writer's) does not drop it, and it goes with the process whatever way that
// ends. Another process asks for the lock that would conflict with a lock over
// the whole range from LockBase on; the start of the lock it is shown gives
// the holder's process id, with no lock file beside the tournament.
//
// A lock is on the file (its inode), not on its name: a save that replaces
// the file by a new one must take the lock again on the new file.

#include <optional>
#include <string>
#include <utility>

#include <sys/types.h>

#include "os/unique_fd.h"

namespace brambleton::os {

class FileLock {
public:
    FileLock() = default;

    // Takes a lock on the regular file at path. An empty lock when the file
    // cannot be opened without blocking or is not a regular file: such a file
    // is simply not guarded.
    static FileLock take(const std::string& path);
    // The process id of the holder of a lock on the file at path other than
    // this one (another program's, or another FileLock's); nothing when there
    // is none. This lock, when it is on that very file, never counts.
    [[nodiscard]] std::optional<pid_t> otherHolder(const std::string& path) const;

    [[nodiscard]] bool held() const noexcept { return fd_.valid(); }
    void release() noexcept { fd_.close(); }

private:
    explicit FileLock(UniqueFd fd) noexcept : fd_(std::move(fd)) {}
    UniqueFd fd_;
};

}  // namespace brambleton::os
