#pragma once
// Follows a tournament file on disk for the leaderboard: each look at it reads
// the file again when it has changed (a safe save renames a new file into
// place, so the file seen is always whole). A file that cannot be read keeps
// the last good standings, with the failure to show beside them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/tournament.h"
#include "serve/snapshot.h"

namespace brambleton::serve {

class FileFollower {
public:
    explicit FileFollower(std::string path) : path_(std::move(path)) {}

    // The new snapshot when the file changed since the last look (always at
    // the first look), else nothing. Versions count up from 1.
    std::shared_ptr<const Snapshot> look();

    // Whether some look has read the file, and the failure of the last read
    // (empty when it succeeded).
    [[nodiscard]] bool readOnce() const { return readOnce_; }
    [[nodiscard]] const std::string& failure() const { return failure_; }

    // What identifies one state of the file: which file the name leads to, and
    // its size and times; or why it cannot be looked at.
    struct Signature {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modified = 0, changed = 0;  // nanoseconds
        int error = 0;
        friend bool operator==(const Signature&, const Signature&) = default;
    };

private:
    std::string path_;
    std::optional<Signature> seen_;
    core::Tournament good_;
    bool readOnce_ = false;
    std::string failure_;
    std::uint64_t version_ = 0;
};

}  // namespace brambleton::serve
