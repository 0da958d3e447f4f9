#pragma once
// How the toolkit's colour roles and characters look on a real terminal: the
// pure half of the ncurses backend (no ncurses header here).

#include <array>
#include <cstdint>

#include "tui/terminal.h"

namespace brambleton::tui {

// The eight ANSI colours, plus grey (bright black) where the terminal has 16.
enum class Colour : std::uint8_t { Black, Red, Green, Yellow, Blue, Magenta, Cyan, White, Grey };

struct Look {
    Colour fg = Colour::Black;
    Colour bg = Colour::White;
    bool bold = false;
    bool reverse = false;
    bool dim = false;
    bool underline = false;
    friend bool operator==(const Look&, const Look&) = default;
};

enum class Palette : std::uint8_t {
    Colour,     // the fixed colour scheme
    Monochrome  // NO_COLOR, or a terminal without colours: attributes only
};

// The look of a role on its own. Access letters (AccessKey, MenuAccess) take
// their background from the caption around them; see rowLooks.
[[nodiscard]] Look styleLook(Style style, Palette palette);

[[nodiscard]] bool isAccessStyle(Style style);

// An access letter on a caption of the given look: a bright letter on the
// caption's background (underlined, without colour).
[[nodiscard]] Look accessLook(const Look& caption, Palette palette);

// The looks of one screen row: each cell's role, access letters resolved
// against the nearest caption cell before them (or after, at a row's start).
[[nodiscard]] std::array<Look, ScreenCols> rowLooks(const CellBuffer& screen, int row, Palette palette);

// What to put on the terminal for a cell's character. With a UTF-8 terminal
// the character itself; otherwise box-drawing and block characters become
// ASCII (+ - | #, arrows ^ v < >). Control characters and characters wider
// than one cell become "?". canShow tells whether the terminal's character set
// holds a character (only asked for characters beyond ASCII without an ASCII
// stand-in, and never on UTF-8 terminals).
[[nodiscard]] char32_t displayChar(char32_t ch, bool utf8, bool (*canShow)(char32_t));

// The ASCII stand-in for a line-drawing, block or arrow character, or 0.
[[nodiscard]] char asciiFallback(char32_t ch);

}  // namespace brambleton::tui
