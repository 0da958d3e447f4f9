#pragma once
// What a file looked like when it was read or written: its size, its
// modification time and a hash of its bytes. A later stamp that differs means
// someone else has written the file in between.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace brambleton::os {

struct FileStamp {
    std::uintmax_t size = 0;
    std::timespec modified{};
    std::size_t hash = 0;

    friend bool operator==(const FileStamp& a, const FileStamp& b) noexcept {
        return a.size == b.size && a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec &&
               a.hash == b.hash;
    }
};

// The stamp of the regular file at path; nothing when it does not exist, is
// not a regular file or cannot be read. Never blocks on a FIFO.
std::optional<FileStamp> stampFile(const std::string& path);

}  // namespace brambleton::os
