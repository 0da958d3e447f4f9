// The output half of the ncurses terminal: the cell buffer in the fixed
// colour scheme, the cursor, the notice for a terminal that is too small, and
// the window title.
#include <array>
#include <climits>
#include <cstdio>
#include <cwchar>
#include <string>

#include "tui/ncurses/ncurses_impl.h"

namespace brambleton::tui {

namespace {

bool currentCharsetHolds(char32_t ch) {
    std::mbstate_t state{};
    std::array<char, MB_LEN_MAX> buffer{};
    return std::wcrtomb(buffer.data(), static_cast<wchar_t>(ch), &state) != static_cast<std::size_t>(-1);
}

short colourNumber(Colour c) { return static_cast<short>(c); }

}  // namespace

// A control sequence ncurses does not know, sent at once: putp goes through
// the stdio buffer of stdout, which ncurses' own output bypasses.
void sendControl(std::string_view sequence) {
    ::putp(std::string(sequence).c_str());
    std::fflush(stdout);
}

ResizeEvent terminalSize() {
    int height = 0;
    int width = 0;
    getmaxyx(stdscr, height, width);
    return ResizeEvent{height, width};
}

short NcursesTerminal::Impl::pairFor(Colour fg, Colour bg, bool brightFg) {
    const short fgNumber = brightFg && fg < Colour::Grey ? static_cast<short>(colourNumber(fg) + 8) : colourNumber(fg);
    const auto key = std::make_pair(fgNumber, colourNumber(bg));
    if (const auto found = pairs.find(key); found != pairs.end()) {
        return found->second;
    }
    const auto next = static_cast<short>(pairs.size() + 1);
    if (next >= COLOR_PAIRS) {
        return 0;
    }
    ::init_pair(next, key.first, key.second);
    pairs.emplace(key, next);
    return next;
}

cchar_t NcursesTerminal::Impl::cellChar(char32_t ch, const Look& look) {
    attr_t attrs = A_NORMAL;
    // With sixteen colours, bold text is drawn in the bright colour instead:
    // it looks the same and every change of look costs a few bytes less
    // (no attribute reset before the colours).
    const bool brightForBold = palette == Palette::Colour && sixteenColours;
    if (look.bold && !brightForBold) {
        attrs |= A_BOLD;
    }
    if (look.reverse) {
        attrs |= A_REVERSE;
    }
    if (look.dim) {
        attrs |= A_DIM;
    }
    if (look.underline) {
        attrs |= A_UNDERLINE;
    }
    short pair = 0;
    if (palette == Palette::Colour) {
        Colour fg = look.fg;
        Colour bg = look.bg == Colour::Grey && !sixteenColours ? Colour::Black : look.bg;
        if (fg == Colour::Grey && !sixteenColours) {
            const bool darkBg = bg == Colour::Black || bg == Colour::Blue;
            fg = darkBg ? Colour::White : Colour::Black;
            attrs |= A_DIM;
        }
        pair = pairFor(fg, bg, look.bold && brightForBold);
    }
    const std::array<wchar_t, 2> text = {static_cast<wchar_t>(displayChar(ch, utf8, currentCharsetHolds)), L'\0'};
    cchar_t cell{};
    ::setcchar(&cell, text.data(), attrs, pair, nullptr);
    return cell;
}

void NcursesTerminal::Impl::drawNotice(int height, int width) {
    ::werase(stdscr);
    const std::array<std::string, 2> lines = {
        "Brambleton needs a terminal of 80 x 25.",
        "This one is " + std::to_string(width) + " x " + std::to_string(height) + ": please make it larger.",
    };
    for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < height; ++i) {
        mvwaddnstr(stdscr, static_cast<int>(i), 0, lines.at(i).c_str(), width);
    }
    if (cursorShown != 0) {
        ::curs_set(0);
        cursorShown = 0;
    }
    noticeShown = true;
    ::wrefresh(stdscr);
}

void NcursesTerminal::Impl::placeCursor() {
    const bool visible = CellBuffer::inside(cursorRow, cursorCol);
    if (cursorShown != (visible ? 1 : 0)) {
        ::curs_set(visible ? 1 : 0);
        cursorShown = visible ? 1 : 0;
    }
    if (visible) {
        ::wmove(stdscr, cursorRow, cursorCol);
    }
}

void NcursesTerminal::Impl::draw() {
    if (!haveFrame) {
        return;
    }
    if (tooSmall()) {
        const ResizeEvent size = terminalSize();
        drawNotice(size.rows, size.cols);
        return;
    }
    if (noticeShown) {
        ::werase(stdscr);
        noticeShown = false;
    }
    for (int r = 0; r < ScreenRows; ++r) {
        const auto looks = rowLooks(frame, r, palette);
        for (int c = 0; c < ScreenCols; ++c) {
            const cchar_t cell = cellChar(frame.at(r, c).ch, looks.at(static_cast<std::size_t>(c)));
            // The bottom right cell of a terminal of exactly 80 x 25 reports
            // an error (the cursor cannot move past it) but is written.
            mvwadd_wch(stdscr, r, c, &cell);
        }
    }
    placeCursor();
    ::wrefresh(stdscr);
}

// The window-title escape (OSC 2), sent only when the title changes.
void NcursesTerminal::Impl::setTitle(std::string_view text) {
    std::string shown = safeTitle(text);
    if (screen == nullptr || title == shown) {
        return;
    }
    sendControl("\033]2;" + shown + "\007");
    title = std::move(shown);
}

}  // namespace brambleton::tui
