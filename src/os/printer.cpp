#include "os/printer.h"

#include "os/cups_printer.h"
#include "os/unique_fd.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

extern char** environ;  // NOLINT: the environment handed to the spooler

namespace brambleton::os {

namespace {

using os::UniqueFd;

std::string systemError(int error) { return std::strerror(error); }

std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

struct Pipe {
    UniqueFd read;
    UniqueFd write;
};

std::optional<Pipe> makePipe() {
    std::array<int, 2> fds{};
    if (::pipe2(fds.data(), O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    return Pipe{UniqueFd(fds[0]), UniqueFd(fds[1])};
}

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

// A posix_spawn parameter object, destroyed with its own function.
template <typename T, int (*Init)(T*), int (*Destroy)(T*)>
class SpawnObject {
public:
    SpawnObject() { Init(&value_); }
    SpawnObject(const SpawnObject&) = delete;
    SpawnObject& operator=(const SpawnObject&) = delete;
    SpawnObject(SpawnObject&&) = delete;
    SpawnObject& operator=(SpawnObject&&) = delete;
    ~SpawnObject() { Destroy(&value_); }
    T* get() { return &value_; }

private:
    T value_{};
};

using SpawnActions =
    SpawnObject<posix_spawn_file_actions_t, posix_spawn_file_actions_init, posix_spawn_file_actions_destroy>;
using SpawnAttributes = SpawnObject<posix_spawnattr_t, posix_spawnattr_init, posix_spawnattr_destroy>;

// The spooler starts with no signals blocked and the usual default actions.
void resetSignals(SpawnAttributes& attributes) {
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int sig : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD}) {
        sigaddset(&defaults, sig);
    }
    ::posix_spawnattr_setsigmask(attributes.get(), &none);
    ::posix_spawnattr_setsigdefault(attributes.get(), &defaults);
    ::posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

// Feeds the job to the spooler's standard input while collecting what it
// writes on standard error, so neither side can block the other. Returns
// false when the spooler stopped reading before the end of the job.
bool exchange(UniqueFd& input, UniqueFd& errors, std::string_view job, std::string& errorText) {
    constexpr std::size_t errorLimit = 16 * 1024;
    const int flags = ::fcntl(input.get(), F_GETFL);
    ::fcntl(input.get(), F_SETFL, flags | O_NONBLOCK);
    bool complete = job.empty();
    if (job.empty()) {
        input.close();
    }
    std::array<char, 4096> buffer{};
    while (input.valid() || errors.valid()) {
        std::array<pollfd, 2> fds = {{{input.get(), POLLOUT, 0}, {errors.get(), POLLIN, 0}}};
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if (input.valid() && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            const ssize_t n = ::write(input.get(), job.data(), job.size());
            if (n > 0) {
                job.remove_prefix(static_cast<std::size_t>(n));
                if (job.empty()) {
                    complete = true;
                    input.close();
                }
            } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
                input.close();  // EPIPE: the spooler has stopped reading
            }
        }
        if (errors.valid() && (fds[1].revents & (POLLIN | POLLERR | POLLHUP)) != 0) {
            const ssize_t n = ::read(errors.get(), buffer.data(), buffer.size());
            if (n > 0) {
                if (errorText.size() < errorLimit) {
                    errorText.append(buffer.data(), static_cast<std::size_t>(n));
                }
            } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
                errors.close();
            }
        }
    }
    return complete;
}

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

SpoolerPrinter::SpoolerPrinter(std::string program) : program_(std::move(program)) {}

std::optional<std::string> SpoolerPrinter::send(std::string_view bytes) {
    auto input = makePipe();
    auto errors = makePipe();
    if (!input || !errors) {
        return program_ + ": " + systemError(errno);
    }
    SpawnActions actions;
    ::posix_spawn_file_actions_adddup2(actions.get(), input->read.get(), STDIN_FILENO);
    ::posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(actions.get(), errors->write.get(), STDERR_FILENO);
    SpawnAttributes attributes;
    resetSignals(attributes);

    std::string dashO = "-o";
    std::string raw = "raw";
    std::vector<char*> argv = {program_.data(), dashO.data(), raw.data(), nullptr};
    pid_t pid = 0;
    const SigpipeHeld sigpipeHeld;
    const int spawned = ::posix_spawnp(&pid, program_.c_str(), actions.get(), attributes.get(), argv.data(), environ);
    input->read.close();
    errors->write.close();
    if (spawned != 0) {
        return program_ + ": " + (spawned == ENOENT ? std::string("not found") : systemError(spawned));
    }

    std::string errorText;
    const bool complete = exchange(input->write, errors->read, bytes, errorText);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return program_ + ": " + systemError(errno);
        }
    }
    std::string message = trimmed(errorText);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        if (complete) {
            return std::nullopt;
        }
        return message.empty() ? program_ + ": the job was not taken in full" : message;
    }
    if (!message.empty()) {
        return message;
    }
    if (WIFSIGNALED(status)) {
        return program_ + ": " + ::strsignal(WTERMSIG(status));
    }
    return program_ + ": exit status " + std::to_string(WEXITSTATUS(status));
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
