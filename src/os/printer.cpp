#include "os/printer.h"

#include "os/cups_printer.h"
#include "os/unique_fd.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

namespace brambleton::os {

namespace {

using os::UniqueFd;

std::string systemError(int error) { return std::strerror(error); }

// Writing into a pipe whose reader has gone raises SIGPIPE, which would end
// the program. Held back while a job is fed, then discarded if it came.
class SigpipeHeld {
public:
    SigpipeHeld() {
        sigemptyset(&pipeOnly_);
        sigaddset(&pipeOnly_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        ::pthread_sigmask(SIG_BLOCK, &pipeOnly_, &previous_);
    }
    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;
    SigpipeHeld(SigpipeHeld&&) = delete;
    SigpipeHeld& operator=(SigpipeHeld&&) = delete;
    ~SigpipeHeld() {
        if (!wasPending_) {
            const timespec now{};
            while (::sigtimedwait(&pipeOnly_, nullptr, &now) == -1 && errno == EINTR) {
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }

private:
    sigset_t pipeOnly_{};
    sigset_t previous_{};
    bool wasPending_ = false;
};

}  // namespace

Printer::~Printer() = default;

FilePrinter::FilePrinter(std::string path) : path_(std::move(path)) {}

std::optional<std::string> FilePrinter::send(std::string_view bytes) {
    // Opened and written without blocking: a FIFO that nobody reads fails at
    // once (ENXIO) instead of holding the windows until a reader comes. A
    // destination that takes the bytes slowly is waited for in poll(), which
    // a signal always interrupts (EINTR, never restarted): a signal asking the
    // program to end is never lost in an endless wait. A FIFO whose reader
    // goes away mid-job gives EPIPE instead of a SIGPIPE that would end the
    // program.
    UniqueFd fd(::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666));
    if (!fd.valid()) {
        return systemError(errno);
    }
    const SigpipeHeld sigpipeHeld;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd.get(), bytes.data(), bytes.size());
        if (n >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (errno != EAGAIN && errno != EINTR) {
            return systemError(errno);
        }
        pollfd ready{fd.get(), POLLOUT, 0};
        if (::poll(&ready, 1, -1) < 0) {
            return systemError(errno);
        }
    }
    if (const int error = fd.close(); error != 0) {
        return systemError(error);
    }
    return std::nullopt;
}

std::unique_ptr<Printer> choosePrinter(std::optional<std::string> optionDest, const char* envDest) {
    if (optionDest && !optionDest->empty()) {
        return std::make_unique<FilePrinter>(std::move(*optionDest));
    }
    if (envDest != nullptr && *envDest != '\0') {
        return std::make_unique<FilePrinter>(envDest);
    }
    return std::make_unique<CupsPrinter>();
}

}  // namespace brambleton::os
