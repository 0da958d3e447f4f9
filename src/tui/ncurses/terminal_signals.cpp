#include "tui/ncurses/terminal_signals.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace brambleton::tui {

namespace {

// State that signal handlers read or write. A handler can reach nothing else,
// so this is the one place the backend keeps program-wide variables: the
// signal that asked the program to end, and what a crash handler needs to give
// the terminal back (bytes prepared at start-up, the modes from before).
volatile std::sig_atomic_t endingSignalNumber = 0;
volatile std::sig_atomic_t suspendAsked = 0;

struct CrashState {
    std::array<char, 512> bytes{};
    std::size_t length = 0;
    termios modes{};
    bool haveModes = false;
};
CrashState crashState;

extern "C" void onQuitSignal(int sig) { endingSignalNumber = sig; }

extern "C" void onSuspendSignal(int /*sig*/) { suspendAsked = 1; }

// Only async-signal-safe calls: write, tcsetattr, raise. The handler was
// installed with SA_RESETHAND, so the raise ends the program with the
// signal's own default action (core dump included).
extern "C" void onCrashSignal(int sig) {
    const int savedErrno = errno;
    writeAll(STDOUT_FILENO, std::string_view(crashState.bytes.data(), crashState.length));
    if (crashState.haveModes) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &crashState.modes);
    }
    errno = savedErrno;
    ::raise(sig);
}

void installHandler(int sig, void (*handler)(int), int flags, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    ::sigaction(sig, &action, &previous);
}

}  // namespace

int receivedQuitSignal() { return endingSignalNumber; }

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void QuitSignals::install() {
    for (std::size_t i = 0; i < signals.size(); ++i) {
        installHandler(signals.at(i), onQuitSignal, 0, previous_.at(i));
    }
    installed_ = true;
}

void QuitSignals::restore() {
    if (!installed_) {
        return;
    }
    for (std::size_t i = 0; i < signals.size(); ++i) {
        ::sigaction(signals.at(i), &previous_.at(i), nullptr);
    }
    installed_ = false;
}

void SuspendSignal::install() {
    installHandler(SIGTSTP, onSuspendSignal, 0, previous_);
    installed_ = true;
}

void SuspendSignal::restore() {
    if (installed_) {
        ::sigaction(SIGTSTP, &previous_, nullptr);
        installed_ = false;
    }
}

bool SuspendSignal::take() {
    const bool asked = suspendAsked != 0;
    suspendAsked = 0;
    return asked;
}

void SuspendSignal::stopNow() {
    struct sigaction ours {};
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(SIGTSTP, &standard, &ours);
    ::raise(SIGTSTP);
    ::sigaction(SIGTSTP, &ours, nullptr);
}

void CrashRestore::saveModes() { crashState.haveModes = ::tcgetattr(STDIN_FILENO, &crashState.modes) == 0; }

void CrashRestore::setBytes(std::string_view bytes) {
    crashState.length = std::min(bytes.size(), crashState.bytes.size());
    std::memcpy(crashState.bytes.data(), bytes.data(), crashState.length);
}

void CrashRestore::install() {
    // A stack of its own, so that a stack overflow still gives the terminal back.
    altStack_.resize(64 * 1024);
    stack_t stack{};
    stack.ss_sp = altStack_.data();
    stack.ss_size = altStack_.size();
    ::sigaltstack(&stack, &previousAltStack_);
    for (std::size_t i = 0; i < signals.size(); ++i) {
        installHandler(signals.at(i), onCrashSignal, static_cast<int>(SA_RESETHAND | SA_ONSTACK), previous_.at(i));
    }
    installed_ = true;
}

void CrashRestore::remove() {
    if (installed_) {
        for (std::size_t i = 0; i < signals.size(); ++i) {
            ::sigaction(signals.at(i), &previous_.at(i), nullptr);
        }
        ::sigaltstack(&previousAltStack_, nullptr);
        installed_ = false;
    }
    crashState.length = 0;
}

}  // namespace brambleton::tui
