#pragma once
// What the backend writes to a terminal that speaks ECMA-48 (xterm, tmux,
// screen, the Linux console ...): the pure half of the output. A frame goes
// out as the difference from what the terminal already shows: only the cells
// that change, each change of attributes as one combined SGR holding only the
// codes that change, the shortest cursor move to each run of changed cells,
// and the cursor placed and the attributes reset only where the screen needs
// it. No ncurses header here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "tui/cell_buffer.h"
#include "tui/ncurses/ncurses_look.h"

namespace brambleton::tui {

// The terminal's own colour (SGR 39 / 49).
inline constexpr std::int16_t defaultColour = -1;

// What SGR sets: colours 0..15 (or defaultColour) and four attributes.
struct Pen {
    std::int16_t fg = defaultColour;
    std::int16_t bg = defaultColour;
    bool bold = false;
    bool dim = false;
    bool underline = false;
    bool reverse = false;
    friend bool operator==(const Pen&, const Pen&) = default;
};

// The pen that shows a look. With sixteen colours bold text is drawn in the
// bright colour instead; with eight, grey text is dim white (on a dark
// background) or dim black, and a grey background black. Monochrome keeps the
// terminal's own colours and sets attributes only.
[[nodiscard]] Pen lookPen(const Look& look, Palette palette, bool sixteenColours);

// One combined SGR that turns `from` (nothing: not known) into `to`: only the
// codes that change, or a reset (0) followed by what `to` sets where that is
// shorter. Empty when the two are the same.
[[nodiscard]] std::string sgrChange(const std::optional<Pen>& from, const Pen& to);

struct PaintCell {
    char32_t ch = U' ';  // as the terminal shows it (displayChar already applied)
    Pen pen;
    friend bool operator==(const PaintCell&, const PaintCell&) = default;
};

// A blank without underline or reverse video shows only its background: it
// is kept with the foreground, bold and dim cleared, so that two such blanks
// compare equal whatever pen wrote them.
[[nodiscard]] PaintCell shownCell(PaintCell cell);

using PaintScreen = std::array<PaintCell, static_cast<std::size_t>(ScreenRows) * ScreenCols>;

// What the terminal offers beyond cursor addressing and SGR.
struct PaintCaps {
    // ECH (ESC [ n X) erasing in the current background colour (bce).
    bool eraseChars = false;
    // The clear fills the screen with the current background colour (bce, and
    // a terminal of exactly 80 x 25, so that nothing outside the screen turns
    // that colour). Otherwise it clears with the terminal's own colours.
    bool clearInColour = false;
    std::string clear = "\033[H\033[2J";
    std::string cursorHide = "\033[?25l";
    std::string cursorShow = "\033[?25h";
};

// What the terminal shows, as far as the painter knows. Every field starts
// unknown; release() makes them unknown again.
struct PaintState {
    std::optional<PaintScreen> screen;
    std::optional<Pen> pen;
    int row = -1;  // the cursor; -1: not known (also after the last column,
    int col = -1;  // where the terminal holds the cursor for a wrap)
    int cursorVisible = -1;
};

// The bytes that make the terminal show `next` with the text cursor at
// (cursorRow, cursorCol), or hidden when that is outside the screen. Only the
// changed cells are sent; a screen not known is cleared first. The cursor is
// moved to its place only when it is shown, and the attributes stay as the
// last cell left them. Updates `state` to what the terminal then shows.
[[nodiscard]] std::string paint(PaintState& state, const PaintScreen& next, int cursorRow, int cursorCol,
                                const PaintCaps& caps);

// The bytes before the terminal is left to someone else (ncurses drawing a
// notice, a suspend, the end): attributes reset and the cursor parked at the
// start of row `parkRow` (the terminal's last row). Showing the cursor is the
// caller's (caps.cursorShow). Afterwards nothing is known about the terminal.
[[nodiscard]] std::string release(PaintState& state, int parkRow);

}  // namespace brambleton::tui
