#pragma once
// The real terminal, through ncurses. One instance at a time: constructing it
// takes the terminal over (full screen, raw keys, mouse, bracketed paste, Alt
// sending ESC + key, the window title), destroying it gives the terminal back
// as it was. The terminal is also given
// back when the program is ended by SIGINT, SIGTERM or SIGHUP (read() then
// returns nothing, and the program ends through its destructors) and when it
// crashes (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL; not in sanitizer builds,
// where the sanitizer's own report must come through).

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "tui/terminal.h"

namespace brambleton::tui {

// Thrown by the constructor when the terminal cannot be used; what() is one
// plain line for the user.
class TerminalUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NcursesTerminal final : public Terminal {
public:
    NcursesTerminal();
    ~NcursesTerminal() override;
    NcursesTerminal(const NcursesTerminal&) = delete;
    NcursesTerminal& operator=(const NcursesTerminal&) = delete;
    NcursesTerminal(NcursesTerminal&&) = delete;
    NcursesTerminal& operator=(NcursesTerminal&&) = delete;

    // The terminal's real size (the screen itself is always 80 x 25, at the
    // top left of a larger terminal).
    [[nodiscard]] int rows() const override;
    [[nodiscard]] int cols() const override;

    // Keys, mouse and resizes. While the terminal is smaller than 80 x 25 it
    // shows a notice instead of the screen, and keys and clicks are refused
    // with a beep until it is made large enough. Nothing once SIGINT, SIGTERM
    // or SIGHUP has arrived or the terminal has gone away.
    std::optional<InputEvent> read() override;
    void present(const CellBuffer& screen, int cursorRow, int cursorCol) override;
    void beep() override;
    void setBusy(bool busy) override;
    // The window-title escape; control characters in the title become "?".
    void setTitle(std::string_view utf8) override;

    // The signal (SIGINT, SIGTERM, SIGHUP) that asked the program to end, or 0.
    [[nodiscard]] int endingSignal() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace brambleton::tui
