#pragma once
// What a terminal backend reads: keys (desktop key codes), mouse actions and
// resizes, one InputEvent at a time.

#include <variant>

#include "tui/cell_buffer.h"

namespace brambleton::tui {

// Key codes follow the desktop convention.
namespace key {
inline constexpr int Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Space = 32;
inline constexpr int PageUp = 33, PageDown = 34, End = 35, Home = 36;
inline constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46;
inline constexpr int F1 = 112, F10 = 121, F12 = 123;
}  // namespace key

// The desktop key code of the key that makes a printable character (US
// layout: letters their capital code, digits and blank themselves, '.' 190,
// '(' is Shift + '9'), and whether the character takes Shift. Code 0 for a
// character without a key of its own (beyond ASCII, control characters).
struct CharacterKey {
    int keyCode = 0;
    bool shift = false;
};
[[nodiscard]] CharacterKey characterKey(char32_t ch);

// A key from the keyboard. keyCode is the desktop key code (letters: their
// capital code; digits: '0'..'9'; punctuation: its character code). ch is the
// Unicode character the key makes, or 0 for keys without one (arrows, F-keys,
// Tab, Home, End, PgUp, PgDn, Delete). Enter makes 13, Backspace 8, Esc 27.
// For keys that make a printable character the App derives the key code from
// ch itself (US layout: '.' is 190, '(' is Shift + '9'), so punctuation never
// looks like an arrow key whatever keyCode the backend sent.
struct KeyEvent {
    int keyCode = 0;
    char32_t ch = 0;
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
    bool pasted = false;  // part of a bracketed paste
};

struct MouseEvent {
    enum class Action { Press, Release, DoubleClick, WheelUp, WheelDown };
    Action action = Action::Press;
    int row = 0;
    int col = 0;
};

struct ResizeEvent {
    int rows = ScreenRows;
    int cols = ScreenCols;
};

using InputEvent = std::variant<KeyEvent, MouseEvent, ResizeEvent>;

}  // namespace brambleton::tui
