/*
 * Compares the file's current signature with the one from the last look and reads the file again
 * when they differ. An unchanged file gives a null pointer. Any change gives a snapshot with a
 * higher version, even when the read fails, and then good_ is shown with the failure.
 */
#include "serve/file_follower.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "core/file_boxes.h"
#include "core/glf_file.h"

namespace brambleton::serve {
namespace {

std::int64_t nanoseconds(const timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

FileFollower::Signature signatureOf(const std::string& path) {
    FileFollower::Signature signature;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // The error is part of the signature, so a file that stays missing gives one snapshot, not
        // one at each look.
        signature.error = errno;
        return signature;
    }
    signature.device = info.st_dev;
    signature.inode = info.st_ino;
    signature.size = static_cast<std::uint64_t>(info.st_size);
    signature.modified = nanoseconds(info.st_mtim);
    signature.changed = nanoseconds(info.st_ctim);
    return signature;
}

}  // namespace

std::shared_ptr<const Snapshot> FileFollower::look() {
    const Signature now = signatureOf(path_);
    if (seen_ && *seen_ == now) return nullptr;
    // Taken before the read, so a file replaced in the meantime differs at the next look.
    seen_ = now;

    // A fresh tournament for each read, so that a damaged file leaves the
    // last good one untouched.
    core::Tournament read;
    core::FileBoxes boxes;
    const core::FileResult result = core::readTournamentFile(path_, read, boxes);
    if (result.ok) {
        good_ = read;
        readOnce_ = true;
        failure_.clear();
    } else {
        failure_ = core::readFailureMessage(result.error);
    }
    return makeSnapshot(good_, reports::boxValuesOf(good_), ++version_, failure_);
}

}  // namespace brambleton::serve
