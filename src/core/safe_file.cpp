#include "core/safe_file.h"

#include "core/glf_file.h"
#include "os/unique_fd.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace brambleton::core {
namespace {

using os::UniqueFd;

constexpr int MaxLinks = 40;  // as many links as the kernel follows in one path

FileResult failure(int err) { return {false, std::strerror(err)}; }

// Directory and last component of a path.
std::pair<std::string, std::string> splitPath(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    if (slash == 0) return {"/", path.substr(1)};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

std::optional<std::string> realPath(const std::string& path, int& err) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real) {
        err = errno;
        return std::nullopt;
    }
    return std::string(real.get());
}

std::optional<std::string> readLink(const std::string& path, int& err) {
    std::string buf(PATH_MAX, '\0');
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
        if (n < 0) {
            err = errno;
            return std::nullopt;
        }
        if (static_cast<std::size_t>(n) < buf.size()) {
            buf.resize(static_cast<std::size_t>(n));
            return buf;
        }
        buf.resize(buf.size() * 2);
    }
}

struct Resolved {
    std::string path;
    int err = 0;
};

// The file that saving to path really replaces: links followed, the directory
// made absolute. A file that does not exist yet is created where the path (or
// a link pointing nowhere yet) says.
Resolved resolveTarget(std::string path) {
    if (path.empty()) return {{}, ENOENT};
    for (int links = 0; links <= MaxLinks; ++links) {
        int err = 0;
        if (auto real = realPath(path, err)) return {std::move(*real), 0};
        if (err != ENOENT) return {{}, err};
        const auto [dir, name] = splitPath(path);
        if (name.empty() || name == "." || name == "..") return {{}, EISDIR};
        const auto realDir = realPath(dir, err);
        if (!realDir) return {{}, err};
        std::string candidate = fullPath(*realDir, name);
        struct stat st {};
        if (::lstat(candidate.c_str(), &st) != 0) {
            if (errno == ENOENT) return {std::move(candidate), 0};
            return {{}, errno};
        }
        if (!S_ISLNK(st.st_mode)) return {std::move(candidate), 0};
        const auto link = readLink(candidate, err);
        if (!link) return {{}, err};
        path = (!link->empty() && link->front() == '/') ? *link : fullPath(*realDir, *link);
    }
    return {{}, ELOOP};
}

mode_t currentUmask() noexcept {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The temporary file: closed and removed on every way out unless kept.
class TempFile {
public:
    TempFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        fd_.close();
        if (!kept_) ::unlink(path_.c_str());
    }

    [[nodiscard]] int fd() const noexcept { return fd_.get(); }
    [[nodiscard]] const std::string& path() const noexcept { return path_; }
    int close() noexcept { return fd_.close(); }
    void keep() noexcept { kept_ = true; }

private:
    std::string path_;
    UniqueFd fd_;
    bool kept_ = false;
};

int syncDirectory(const std::string& dir) noexcept {
    const UniqueFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) return errno;
    const int err = ::fsync(fd.get()) == 0 ? 0 : errno;
    return err == EINVAL ? 0 : err;  // EINVAL: the file system cannot sync a directory
}

bool isAlphanumeric(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool before(const timespec& a, const timespec& b) noexcept {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Removes what saves of name killed before their rename left in dir: our own
// regular files of the temporary's naming, last changed before `started` (so
// a save running beside this one keeps its temporary). Nothing here may fail
// the save that has just succeeded.
void removeLeftovers(const std::string& dir, const std::string& name, const timespec& started) noexcept {
    const UniqueFd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dirFd.valid()) return;
    const int listFd = ::dup(dirFd.get());
    if (listFd < 0) return;
    struct CloseDir {
        void operator()(DIR* d) const noexcept { ::closedir(d); }
    };
    const std::unique_ptr<DIR, CloseDir> list(::fdopendir(listFd));
    if (!list) {
        ::close(listFd);
        return;
    }
    const uid_t me = ::geteuid();
    while (const dirent* entry = ::readdir(list.get())) {
        if (!detail::isTemporaryName(entry->d_name, name)) continue;
        struct stat st {};
        if (::fstatat(dirFd.get(), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != me || !before(st.st_mtim, started)) continue;
        ::unlinkat(dirFd.get(), entry->d_name, 0);
    }
}

// Puts the finished temporary in place of (or, for a new file, at) target.
// A new file never replaces one that appeared meanwhile: renameat2 with
// RENAME_NOREPLACE, or a hard link where the file system lacks it (the
// temporary is then removed by its owner).
int putInPlace(TempFile& temp, const std::string& target, bool replace) noexcept {
    if (replace) {
        if (::rename(temp.path().c_str(), target.c_str()) != 0) return errno;
        temp.keep();
        return 0;
    }
    if (::renameat2(AT_FDCWD, temp.path().c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        temp.keep();
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    return ::link(temp.path().c_str(), target.c_str()) == 0 ? 0 : errno;
}

FileResult save(const std::string& path, std::string_view content, const detail::SaveStepHook& hook, bool replace);

}  // namespace

FileResult replaceFile(const std::string& path, std::string_view content) {
    return detail::replaceFile(path, content, {});
}

FileResult createFile(const std::string& path, std::string_view content) {
    return detail::createFile(path, content, {});
}

namespace detail {

int writeAll(int fd, std::string_view data) noexcept {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return ENOSPC;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

bool isTemporaryName(std::string_view entry, std::string_view name) noexcept {
    constexpr std::size_t suffix = 6;  // the XXXXXX that mkostemp fills in
    if (entry.size() != name.size() + 2 + suffix || entry.front() != '.') return false;
    if (entry.substr(1, name.size()) != name || entry[name.size() + 1] != '.') return false;
    for (const char c : entry.substr(name.size() + 2)) {
        if (!isAlphanumeric(c)) return false;
    }
    return true;
}

FileResult replaceFile(const std::string& path, std::string_view content, const SaveStepHook& hook) {
    return save(path, content, hook, true);
}

FileResult createFile(const std::string& path, std::string_view content, const SaveStepHook& hook) {
    return save(path, content, hook, false);
}

}  // namespace detail

namespace {

// Whether the target may be written, and the mode the new file gets: the
// old file's, or a new file's under the umask. A failure comes back as the
// save's result.
std::optional<FileResult> checkTarget(const std::string& path, const Resolved& target, bool replace, mode_t& mode) {
    struct stat st {};
    // A new file takes no name that is in use, not even a link's to nowhere.
    if (!replace && (::lstat(path.c_str(), &st) == 0 || ::lstat(target.path.c_str(), &st) == 0)) {
        return failure(EEXIST);
    }
    if (::stat(target.path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return failure(EISDIR);
        if (!S_ISREG(st.st_mode)) return FileResult{false, "Not a regular file"};
        // rename would replace a write-protected file without asking
        if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) return failure(errno);
        mode = st.st_mode & 07777;
        return std::nullopt;
    }
    if (errno != ENOENT) return failure(errno);
    mode = 0666 & ~currentUmask();
    return std::nullopt;
}

// The content written whole to the temporary file, with its mode, on disk and
// closed: each step may fail (or be made to fail by the hook).
int writeTemporary(TempFile& temp, std::string_view content, mode_t mode, const detail::SaveStepHook& hook) {
    using detail::SaveStep;
    const auto injected = [&hook](SaveStep step) { return hook ? hook(step) : 0; };
    if (const int e = injected(SaveStep::Write)) return e;
    if (const int e = detail::writeAll(temp.fd(), content)) return e;
    if (const int e = injected(SaveStep::Chmod)) return e;
    if (::fchmod(temp.fd(), mode) != 0) return errno;
    if (const int e = injected(SaveStep::Sync)) return e;
    if (::fsync(temp.fd()) != 0) return errno;
    if (const int e = injected(SaveStep::Close)) return e;
    return temp.close();
}

FileResult save(const std::string& path, std::string_view content, const detail::SaveStepHook& hook, bool replace) {
    using detail::SaveStep;
    const auto injected = [&hook](SaveStep step) { return hook ? hook(step) : 0; };

    if (const int e = injected(SaveStep::ResolvePath)) return failure(e);
    const Resolved target = resolveTarget(path);
    if (target.err != 0) return failure(target.err);

    if (const int e = injected(SaveStep::CheckTarget)) return failure(e);
    mode_t mode = 0;
    if (std::optional<FileResult> refused = checkTarget(path, target, replace, mode)) return *refused;

    const auto [dir, name] = splitPath(target.path);
    if (const int e = injected(SaveStep::CreateTemp)) return failure(e);
    std::string tempPath = fullPath(dir, "." + name + ".XXXXXX");
    const int fd = ::mkostemp(tempPath.data(), O_CLOEXEC);
    if (fd < 0) return failure(errno);
    TempFile temp(std::move(tempPath), fd);
    // The moment this save began, as the file system tells time.
    struct stat started {};
    if (::fstat(temp.fd(), &started) != 0) return failure(errno);

    if (const int e = writeTemporary(temp, content, mode, hook)) return failure(e);

    if (const int e = injected(SaveStep::Rename)) return failure(e);
    if (const int e = putInPlace(temp, target.path, replace)) return failure(e);
    removeLeftovers(dir, name, started.st_mtim);

    // The new file is in place; a failure here means the rename may not yet be on disk.
    if (const int e = injected(SaveStep::SyncDir)) return failure(e);
    if (const int e = syncDirectory(dir)) return failure(e);
    return {};
}

}  // namespace
}  // namespace brambleton::core
