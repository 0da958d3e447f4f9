/*
 * Opens the file, reads it to its end and fills a stamp from the bytes and the file's status; an
 * error on the way gives no stamp at all.
 */
#include "os/file_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <functional>
#include <string_view>

#include "os/unique_fd.h"

namespace brambleton::os {

std::optional<FileStamp> stampFile(const std::string& path) {
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string content;
    content.reserve(static_cast<std::size_t>(st.st_size));
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        content.append(buf, static_cast<std::size_t>(n));
    }
    FileStamp stamp;
    // Counted from the bytes read, not taken from st_size, so size and hash describe the same
    // content.
    stamp.size = content.size();
    stamp.modified = st.st_mtim;
    stamp.hash = std::hash<std::string_view>{}(content);
    return stamp;
}

}  // namespace brambleton::os
