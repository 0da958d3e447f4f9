/*
 * Tells a caller when a followed file may have changed, by an inotify watch on its directory or by
 * a timer. The constructor tries to set up the watch and leaves inotify_ invalid if a step does
 * not work out; that one state decides between the two ways in wait() and mode(). wait() sleeps in
 * poll() on the watch and the stop descriptor together, and has drainNotices() sort out the
 * notices. Losing the directory turns a watch into the timer for good.
 */
#include "serve/file_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

namespace brambleton::serve {

FileWatch::FileWatch(const std::string& path, Mode wanted, std::chrono::milliseconds pollEvery)
    : pollEvery_(pollEvery) {
    const std::filesystem::path file(path);
    name_ = file.filename().string();
    struct stat info {};
    const bool link = ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
    // A path that ends in a slash has no file name to compare notices with, so it is polled too.
    if (wanted != Mode::Notify || link || name_.empty()) return;
    os::UniqueFd fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!fd.valid()) return;
    // A bare "cup.dat" has no parent path, so the current directory is watched.
    const std::string directory = file.has_parent_path() ? file.parent_path().string() : ".";
    constexpr std::uint32_t Events = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE | IN_ATTRIB |
                                     IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    if (::inotify_add_watch(fd.get(), directory.c_str(), Events) < 0) return;
    // Set only once the watch stands, so an early return above leaves polling in force.
    inotify_ = std::move(fd);
}

bool FileWatch::drainNotices() {
    bool concerned = false;
    alignas(inotify_event) char buffer[16 * 1024];
    while (true) {
        const ssize_t n = ::read(inotify_.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // The descriptor is non-blocking: an empty queue makes read() fail with EAGAIN, which ends
        // the loop instead of hanging it.
        if (n <= 0) break;
        for (std::size_t at = 0; at + sizeof(inotify_event) <= static_cast<std::size_t>(n);) {
            inotify_event event{};
            std::memcpy(&event, buffer + at, sizeof event);
            // The kernel pads the name with NULs and counts them in len, hence the cut at the
            // first NUL below. Notices about the directory itself have len 0.
            const std::string_view name(buffer + at + sizeof event, event.len);
            // After a queue overflow notices are lost, and the file's may be among them, so it
            // counts as a change.
            if ((event.mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) != 0 ||
                name.substr(0, name.find('\0')) == name_) {
                concerned = true;
            }
            // The directory itself went away: from now on, look every so often.
            if ((event.mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) != 0) inotify_ = os::UniqueFd();
            // Without a descriptor there is nothing more to read, so the rest of the buffer is
            // dropped.
            if (!inotify_.valid()) return true;
            at += sizeof event + event.len;
        }
    }
    return concerned;
}

bool FileWatch::wait(int stopFd) {
    while (true) {
        // poll() skips negative descriptors, which is how a missing watch or a stopFd of -1 drops
        // out.
        pollfd fds[2] = {{inotify_.valid() ? inotify_.get() : -1, POLLIN, 0}, {stopFd, POLLIN, 0}};
        const int timeout = inotify_.valid() ? -1 : static_cast<int>(pollEvery_.count());
        const int ready = ::poll(fds, 2, timeout);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) {  // cannot wait: look again after a while
            // The pause keeps a lasting poll() error from becoming a busy loop in the caller.
            std::this_thread::sleep_for(pollEvery_);
            return true;
        }
        if (ready == 0) return true;  // polling: time for another look
        // Notices about other files in the directory give false here, and the wait goes on.
        if ((fds[0].revents & POLLIN) != 0 && drainNotices()) return true;
        if ((fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) return false;
    }
}

}  // namespace brambleton::serve
