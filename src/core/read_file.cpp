// Reading the start of a file, bounded.
#include "core/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "os/unique_fd.h"

namespace brambleton::core {

using os::UniqueFd;

std::string readFileStart(const std::string& path, std::size_t limit, std::string& content, bool& cut) {
    cut = false;
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) return std::strerror(errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
    if (!S_ISREG(st.st_mode)) return "Not a regular file";
    if (st.st_size > 0) content.reserve(std::min(static_cast<std::size_t>(st.st_size), limit));
    char buf[16384];
    // One byte more than the limit tells a file of exactly limit bytes from a longer one.
    while (content.size() <= limit) {
        const ssize_t n = ::read(fd.get(), buf, std::min(sizeof buf, limit + 1 - content.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::strerror(errno);
        }
        if (n == 0) return {};
        content.append(buf, static_cast<std::size_t>(n));
    }
    content.resize(limit);
    cut = true;
    return {};
}

}  // namespace brambleton::core
