#pragma once
// The signals of the ncurses backend: SIGINT, SIGTERM and SIGHUP ask the
// program to end (noted, so that a blocking read returns and the program ends
// through its destructors); a crash (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL)
// gives the terminal back before the signal's own action runs. No ncurses
// header here: the handlers may only use async-signal-safe calls.

#include <termios.h>

#include <array>
#include <csignal>
#include <string_view>
#include <vector>

namespace brambleton::tui {

// Writes every byte (again after EINTR or a short write) until an error;
// async-signal-safe, so the crash handler uses it too.
void writeAll(int fd, std::string_view bytes);

// The signal (SIGINT, SIGTERM, SIGHUP) that asked the program to end, or 0.
[[nodiscard]] int receivedQuitSignal();

// Catches SIGINT, SIGTERM and SIGHUP while installed, without SA_RESTART, so
// that a blocking read returns EINTR and the event loop sees receivedQuitSignal().
class QuitSignals {
public:
    static constexpr std::array signals = {SIGINT, SIGTERM, SIGHUP};
    void install();
    void restore();

private:
    std::array<struct sigaction, signals.size()> previous_{};
    bool installed_ = false;
};

// SIGTSTP (a suspend asked of the program from outside: in raw mode Ctrl+Z
// is a key) noted while installed, so that the event loop gives the terminal
// back before the program stops, and takes it again when it continues.
// Installed before ncurses starts, so that ncurses leaves SIGTSTP alone.
class SuspendSignal {
public:
    void install();
    void restore();
    // Whether a suspend was asked for since the last call.
    [[nodiscard]] static bool take();
    // Stops the program as SIGTSTP's own action would; returns once it has
    // been continued (at once where the kernel does not stop it: a process
    // group without a job-control shell).
    void stopNow();

private:
    struct sigaction previous_ {};
    bool installed_ = false;
};

// What a crash handler does to give the terminal back: write bytes prepared
// after start-up (they undo every mode the backend set), restore the terminal
// modes saved before start-up, then re-raise the signal.
class CrashRestore {
public:
    static constexpr std::array signals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
    // The terminal modes of standard input, taken before ncurses changes them.
    void saveModes();
    // The bytes the handler writes (cut at 512 bytes).
    void setBytes(std::string_view bytes);
    void install();
    // Removes the handlers and forgets the bytes.
    void remove();

private:
    std::array<struct sigaction, signals.size()> previous_{};
    bool installed_ = false;
    std::vector<char> altStack_;
    stack_t previousAltStack_{};
};

}  // namespace brambleton::tui
