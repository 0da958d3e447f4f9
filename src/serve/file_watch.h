#pragma once
// Waits for a followed file to change. inotify on the file's directory sees
// the rename of a safe save (a new file moved into place) at once, as well as
// a file written in place, created or removed. Where inotify is missing, or
// the name is a symbolic link (whose target may change elsewhere), it looks
// again every so often instead.

#include <chrono>
#include <string>

#include "os/unique_fd.h"

namespace brambleton::serve {

class FileWatch {
public:
    enum class Mode { Notify, Poll };

    // Mode::Poll asks for the fallback even where inotify works.
    explicit FileWatch(const std::string& path, Mode wanted = Mode::Notify,
                       std::chrono::milliseconds pollEvery = std::chrono::milliseconds(200));

    [[nodiscard]] Mode mode() const { return inotify_.valid() ? Mode::Notify : Mode::Poll; }

    // Waits until the file may have changed (true), or until stopFd can be
    // read (false); stopFd -1 waits for the file alone.
    bool wait(int stopFd);

private:
    // Reads the pending notices; whether one concerns the file.
    bool drainNotices();

    os::UniqueFd inotify_;
    std::string name_;  // the file's name in its directory
    std::chrono::milliseconds pollEvery_;
};

}  // namespace brambleton::serve
