#pragma once
// The narrow interface between the toolkit and a terminal: size, one input
// event at a time, present a cell buffer, beep, busy, the window title. Backends: ncurses for the
// real program, in-memory for tests.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace brambleton::tui {

inline constexpr int ScreenRows = 25;
inline constexpr int ScreenCols = 80;

// Colour roles of the fixed scheme; the backend maps them to colours (or, with
// NO_COLOR, to attributes only).
enum class Style : std::uint8_t {
    Normal,        // window body
    Border,        // window frame and caption
    ActiveBorder,  // frame of the active window
    Field,         // text box / list box
    FieldFocus,    // focused text box
    Selection,     // selected text, current list entry
    Button,
    ButtonFocus,
    AccessKey,     // the highlighted letter in a caption
    Disabled,
    MenuBar,
    MenuItem,
    MenuSelected,
    MenuAccess,
    Desktop,       // main window background
    Status,
    Shadow,
};

struct Cell {
    char32_t ch = U' ';
    Style style = Style::Normal;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// One 80 x 25 screen of cells; a value type.
class CellBuffer {
public:
    CellBuffer() { fill(Cell{}); }
    void fill(Cell c) { cells_.fill(c); }
    [[nodiscard]] const Cell& at(int row, int col) const { return cells_.at(index(row, col)); }
    Cell& at(int row, int col) { return cells_.at(index(row, col)); }
    [[nodiscard]] static bool inside(int row, int col) {
        return row >= 0 && row < ScreenRows && col >= 0 && col < ScreenCols;
    }
    // Writes Unicode text at row/col (clipped at the screen edge).
    void put(int row, int col, std::u32string_view text, Style style);
    // A row as UTF-8 text, trailing blanks kept (80 characters).
    [[nodiscard]] std::string row(int r) const;
    // The whole screen, rows joined by '\n', trailing blanks of each row removed.
    [[nodiscard]] std::string text() const;
    friend bool operator==(const CellBuffer&, const CellBuffer&) = default;

private:
    static std::size_t index(int row, int col) {
        return static_cast<std::size_t>(row) * ScreenCols + static_cast<std::size_t>(col);
    }
    std::array<Cell, static_cast<std::size_t>(ScreenRows) * ScreenCols> cells_{};
};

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

class Terminal {
public:
    virtual ~Terminal() = default;
    [[nodiscard]] virtual int rows() const = 0;
    [[nodiscard]] virtual int cols() const = 0;
    // Blocks for the next event. Nothing means the program is asked to end
    // (SIGINT, SIGTERM, SIGHUP, end of input).
    virtual std::optional<InputEvent> read() = 0;
    // Shows the buffer; cursor row/col of the focused control, or -1 for none.
    virtual void present(const CellBuffer& screen, int cursorRow, int cursorCol) = 0;
    virtual void beep() = 0;
    virtual void setBusy(bool busy) = 0;
    // The title of the terminal's own window (UTF-8), outside the 80 x 25
    // screen; the old title comes back when the terminal is given back.
    virtual void setTitle(std::string_view utf8) = 0;
};

}  // namespace brambleton::tui
