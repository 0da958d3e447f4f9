/*
 * Sends a print job as raw bytes to a file or device, or to a spooler program, and returns an
 * error text on failure or nothing on success. choosePrinter picks the destination. For the
 * spooler, send() starts the program on two pipes, exchange() feeds it the job while gathering its
 * error output, and the exit status then decides the result. Small owning classes give back
 * descriptors, the signal mask and the spawn settings on every way out.
 */
#include "tui/printer.h"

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

namespace brambleton::tui {

namespace {

// Sole owner of a file descriptor, with -1 for none. It can be moved but not copied, so no two
// owners close the same descriptor.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ~UniqueFd() { reset(); }
    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    // Closes now; the result of close() (a delayed write error shows here).
    int reset() {
        if (fd_ < 0) {
            return 0;
        }
        // fd_ becomes -1 before the close, so a later reset() or the destructor cannot close a
        // number that has since been given to another file.
        const int rc = ::close(std::exchange(fd_, -1));
        return rc;
    }

private:
    int fd_ = -1;
};

std::string systemError(int error) { return std::strerror(error); }

// Strips blanks at both ends; text of blanks alone gives an empty string. For " ab\n" first is 1
// and last is 2, so 2 characters are kept.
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

// Close-on-exec keeps the original ends out of the spooler. If it inherited the write end of its
// own standard input, it would never see the end of the job.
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
        sigset_t pipeOnly;
        sigemptyset(&pipeOnly);
        sigaddset(&pipeOnly, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // A SIGPIPE that was already pending belongs to someone else, so the destructor must leave
        // it alone.
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        ::pthread_sigmask(SIG_BLOCK, &pipeOnly, &previous_);
    }
    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;
    SigpipeHeld(SigpipeHeld&&) = delete;
    SigpipeHeld& operator=(SigpipeHeld&&) = delete;
    // The signal is taken off before the old mask returns, since unblocking it while pending would
    // deliver it. The zero timeout makes sigtimedwait return at once when none came.
    ~SigpipeHeld() {
        if (!wasPending_) {
            sigset_t pipeOnly;
            sigemptyset(&pipeOnly);
            sigaddset(&pipeOnly, SIGPIPE);
            const timespec now{};
            while (::sigtimedwait(&pipeOnly, nullptr, &now) == -1 && errno == EINTR) {
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }

private:
    sigset_t previous_{};
    bool wasPending_ = false;
};

// Ties the init and destroy calls of the file actions together, so an early return releases them
// too.
class SpawnActions {
public:
    SpawnActions() { ::posix_spawn_file_actions_init(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    SpawnActions(SpawnActions&&) = delete;
    SpawnActions& operator=(SpawnActions&&) = delete;
    ~SpawnActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

// A child inherits the signal mask and any ignored signals. SIGPIPE is blocked by SigpipeHeld at
// the moment of the spawn, so without these settings the spooler would start with it blocked. The
// flags are what makes the mask and the defaults take effect.
class SpawnAttributes {
public:
    // The spooler starts with no signals blocked and the usual default actions.
    SpawnAttributes() {
        ::posix_spawnattr_init(&attr_);
        sigset_t none;
        sigemptyset(&none);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int sig : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD}) {
            sigaddset(&defaults, sig);
        }
        ::posix_spawnattr_setsigmask(&attr_, &none);
        ::posix_spawnattr_setsigdefault(&attr_, &defaults);
        ::posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    SpawnAttributes(SpawnAttributes&&) = delete;
    SpawnAttributes& operator=(SpawnAttributes&&) = delete;
    ~SpawnAttributes() { ::posix_spawnattr_destroy(&attr_); }
    posix_spawnattr_t* get() { return &attr_; }

private:
    posix_spawnattr_t attr_{};
};

// Feeds the job to the spooler's standard input while collecting what it
// writes on standard error, so neither side can block the other. Returns
// false when the spooler stopped reading before the end of the job.
bool exchange(UniqueFd& input, UniqueFd& errors, std::string_view job, std::string& errorText) {
    constexpr std::size_t errorLimit = 16 * 1024;
    // POLLOUT promises room for some bytes, not for the whole job. A blocking write could wait for
    // the spooler while the spooler waits for its error output to be read.
    const int flags = ::fcntl(input.get(), F_GETFL);
    ::fcntl(input.get(), F_SETFL, flags | O_NONBLOCK);
    bool complete = job.empty();
    // Closing the pipe is how the spooler learns that the job has ended, so an empty job closes it
    // at once.
    if (job.empty()) {
        input.reset();
    }
    std::array<char, 4096> buffer{};
    // Runs until both pipes are closed: the input when the job is written or refused, the errors
    // when the spooler's side ends.
    while (input.valid() || errors.valid()) {
        // A closed pipe gives -1 here, which poll skips, leaving its revents at 0.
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
                    input.reset();
                }
            } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
                input.reset();  // EPIPE: the spooler has stopped reading
            }
        }
        if (errors.valid() && (fds[1].revents & (POLLIN | POLLERR | POLLHUP)) != 0) {
            const ssize_t n = ::read(errors.get(), buffer.data(), buffer.size());
            if (n > 0) {
                // Reading goes on past the limit so that the spooler does not block; only the
                // storing stops. The test comes before the append, so the text can overshoot:
                // 16383 bytes plus a full buffer of 4096 makes 20479.
                if (errorText.size() < errorLimit) {
                    errorText.append(buffer.data(), static_cast<std::size_t>(n));
                }
            } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
                errors.reset();
            }
        }
    }
    return complete;
}

}  // namespace

Printer::~Printer() = default;

FilePrinter::FilePrinter(std::string path) : path_(std::move(path)) {}

// Appends to the file, creating it if needed. O_NOCTTY keeps a terminal device given as the path
// from becoming the controlling terminal.
std::optional<std::string> FilePrinter::send(std::string_view bytes) {
    UniqueFd fd(::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666));
    if (!fd.valid()) {
        return systemError(errno);
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd.get(), bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return systemError(errno);
        }
        // write may take only part of the data, so the rest goes round again.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    // Closed by hand because the destructor would drop an error that shows up only now.
    if (fd.reset() != 0) {
        return systemError(errno);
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
    // The copies made by dup2 do not carry close-on-exec, so the spooler keeps just these as its
    // standard input and error. Its standard output is discarded.
    SpawnActions actions;
    ::posix_spawn_file_actions_adddup2(actions.get(), input->read.get(), STDIN_FILENO);
    ::posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(actions.get(), errors->write.get(), STDERR_FILENO);
    SpawnAttributes attributes;

    // argv needs writable char pointers, so the arguments live in local strings that outlast the
    // spawn. The null pointer ends the list.
    std::string dashO = "-o";
    std::string raw = "raw";
    std::vector<char*> argv = {program_.data(), dashO.data(), raw.data(), nullptr};
    pid_t pid = 0;
    // Must be in place before exchange() writes, and stays until send() returns.
    const SigpipeHeld sigpipeHeld;
    // posix_spawnp returns the error number itself, so spawned is examined below and not errno.
    const int spawned = ::posix_spawnp(&pid, program_.c_str(), actions.get(), attributes.get(), argv.data(), environ);
    // The parent lets go of the spooler's ends. While it held them, the error pipe would never
    // reach its end, and writing to a spooler that has gone would not fail with EPIPE.
    input->read.reset();
    errors->write.reset();
    if (spawned != 0) {
        return program_ + ": " + (spawned == ENOENT ? std::string("not found") : systemError(spawned));
    }

    std::string errorText;
    const bool complete = exchange(input->write, errors->read, bytes, errorText);
    int status = 0;
    // Collects the exit status, which also keeps the child from staying behind as a zombie. An
    // interrupting signal only repeats the wait.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return program_ + ": " + systemError(errno);
        }
    }
    std::string message = trimmed(errorText);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        // Exit status 0 is not enough: a spooler that stopped reading early still counts as a
        // failure.
        if (complete) {
            return std::nullopt;
        }
        return message.empty() ? program_ + ": the job was not taken in full" : message;
    }
    // The spooler's own words come before a message built from the signal or the exit status.
    if (!message.empty()) {
        return message;
    }
    if (WIFSIGNALED(status)) {
        return program_ + ": " + ::strsignal(WTERMSIG(status));
    }
    return program_ + ": exit status " + std::to_string(WEXITSTATUS(status));
}

// The option wins over the environment value, and an empty string counts as not given: an empty
// option with "out.prn" in envDest prints to out.prn. With neither, the job goes to the spooler.
std::unique_ptr<Printer> choosePrinter(std::optional<std::string> optionDest, const char* envDest) {
    if (optionDest && !optionDest->empty()) {
        return std::make_unique<FilePrinter>(std::move(*optionDest));
    }
    if (envDest != nullptr && *envDest != '\0') {
        return std::make_unique<FilePrinter>(envDest);
    }
    return std::make_unique<SpoolerPrinter>();
}

}  // namespace brambleton::tui
