#pragma once
// Replacing a file so that its old content survives every failure: the new
// content goes to a temporary file beside it, reaches the disk, and only then
// takes the old file's place in one rename.

#include <functional>
#include <string>
#include <string_view>

#include "core/file_result.h"

namespace brambleton::core {

// Replaces the file at path with content. A symbolic link stays a link and
// its target is replaced; an existing target must be a regular file that the
// user may write, and it keeps its permission bits (a new file gets 0666 less
// the umask). On failure the old file is untouched, no temporary is left, and
// the error is the operating system's text for what failed.
FileResult replaceFile(const std::string& path, std::string_view content);

// Writes a new file at path the same safe way, but never in place of another:
// when path already exists (a link included, even one pointing nowhere) it
// fails with "File exists" and changes nothing.
FileResult createFile(const std::string& path, std::string_view content);

// Both also tidy up after saves that were killed before their rename: once the
// new file is in place, temporaries of the same target (".NAME.XXXXXX", ours,
// regular files) older than the running save are removed from the directory.

namespace detail {

// The steps of replaceFile, in order.
enum class SaveStep {
    ResolvePath,  // follow links to the file that is really replaced
    CheckTarget,  // an existing target is a regular, writable file; take its mode
    CreateTemp,   // mkostemp ".NAME.XXXXXX" in the target's directory
    Write,        // the whole content
    Chmod,        // the old mode, or 0666 & ~umask
    Sync,         // fsync the temporary
    Close,
    Rename,   // onto the target
    SyncDir,  // fsync the directory, so that the rename is on disk
};

// Called before each step; returning an errno value makes that step fail as if
// its system call had failed with it, 0 lets it run. For tests.
using SaveStepHook = std::function<int(SaveStep)>;

FileResult replaceFile(const std::string& path, std::string_view content, const SaveStepHook& hook);
FileResult createFile(const std::string& path, std::string_view content, const SaveStepHook& hook);

// Whether a directory entry is named as a temporary of replaceFile for the
// file called name (".NAME." and six letters or digits).
[[nodiscard]] bool isTemporaryName(std::string_view entry, std::string_view name) noexcept;

// Writes all of data to fd, retrying short writes and interruptions.
// Returns 0, or the errno of the failure (ENOSPC when the device takes no more).
int writeAll(int fd, std::string_view data) noexcept;

}  // namespace detail
}  // namespace brambleton::core
