#pragma once
// Turning what a terminal sends into the toolkit's key events: the pure half of
// the ncurses backend (no ncurses header here, so it can be tested directly).
//
// Characters follow a US keyboard's desktop key codes: letters their capital
// code, digits '0'..'9', punctuation the code of the key that makes it (";" and
// ":" are both 186, "!" is Shift + '1'). Punctuation therefore never shares a
// code with a navigation key ("&" is not Up, "." is not Delete), so KeyDown
// handlers that watch for arrows or Delete are not set off by typing.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tui/terminal.h"

namespace brambleton::tui {

// Keys the terminal library reports as codes rather than characters.
enum class NamedKey : std::uint8_t {
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    Delete,
    Backspace,
    Enter,
    Tab,
};

struct Modifiers {
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
    friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

struct ModifiedKey {
    NamedKey key;
    Modifiers mods;
    friend bool operator==(const ModifiedKey&, const ModifiedKey&) = default;
};

// Desktop key code of a named key (F1 = 112, Up = 38, Tab = 9 ...).
[[nodiscard]] int namedKeyCode(NamedKey key);

// The event for a named key. Backspace and Enter make their characters 8 and
// 13; the other named keys make none.
[[nodiscard]] KeyEvent namedKeyEvent(NamedKey key, Modifiers mods = {});

// The event for a character read from the terminal (already decoded from
// UTF-8). Control characters become Ctrl + letter with the control code as
// their character (Ctrl + A makes 1), except Tab (9, no character), Backspace
// (8 and 127 make 8), Enter (13 and 10 make 13) and Esc (27). Nothing for
// characters no key makes (C1 controls).
[[nodiscard]] std::optional<KeyEvent> characterKeyEvent(char32_t ch);

// Alt + key: the same event with alt set. The character stays, as with the
// in-memory terminal; the toolkit takes Alt + character as an access key and
// never as typing.
[[nodiscard]] KeyEvent withAlt(KeyEvent key);

// Function key number n as the terminal library counts them: F13..F24 are
// Shift + F1..F12, F25..F36 Ctrl, F37..F48 Ctrl + Shift, F49..F60 Alt,
// F61..F63 Alt + Shift + F1..F3 (xterm's numbering).
[[nodiscard]] std::optional<ModifiedKey> functionKey(int n);

// Extended key names of terminfo with xterm's modifier suffix ("kUP3" is
// Alt + Up, "kDC5" Ctrl + Delete, "kRIT2" Shift + Right).
[[nodiscard]] std::optional<ModifiedKey> extendedKeyName(std::string_view name);

// Tells a double click from two clicks: a second press of the button on the
// same cell within the interval is a double click; a third press starts over.
class ClickTracker {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds interval{400};
    MouseEvent::Action press(int row, int col, Clock::time_point when);

private:
    std::optional<Clock::time_point> lastPress_;
    int row_ = -1;
    int col_ = -1;
};

// How long a bracketed paste may run. A paste whose end marker never comes
// (a terminal cut off mid-paste, a stray start marker) would otherwise take
// every later key as pasted text, Esc and Alt + letter included. The paste
// ends when its end marker arrives, when a second has passed since its start
// marker, or when it has brought more than 64 KB; keys after that are keys.
class PasteGuard {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds timeLimit{1000};
    static constexpr std::size_t byteLimit = std::size_t{64} * 1024;

    void begin(Clock::time_point now);
    void end() { active_ = false; }
    [[nodiscard]] bool active() const { return active_; }
    // Input of the given length (UTF-8 bytes) arriving now. True when it is
    // part of the paste; false when there is no paste or it has just ended.
    bool take(std::size_t bytes, Clock::time_point now);

private:
    bool active_ = false;
    Clock::time_point start_{};
    std::size_t bytes_ = 0;
};

// The UTF-8 length of a character (1 for anything invalid).
[[nodiscard]] std::size_t utf8Length(char32_t ch);

// The terminal title as the window-title escape may carry it: UTF-8 with
// control characters (C0, DEL, C1) and invalid bytes made "?", so that a file
// name can never end the escape early or smuggle another one in.
[[nodiscard]] std::string safeTitle(std::string_view utf8);

}  // namespace brambleton::tui
