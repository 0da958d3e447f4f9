// The output half of the ncurses terminal: the cell buffer in the fixed
// colour scheme, the cursor, the notice for a terminal that is too small, and
// the window title.
#include <unistd.h>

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

short NcursesTerminal::Impl::pairFor(short fg, short bg) {
    const auto key = std::make_pair(fg, bg);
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

cchar_t NcursesTerminal::Impl::cellChar(char32_t ch, const Pen& pen) {
    attr_t attrs = A_NORMAL;
    const std::pair<bool, attr_t> attributes[] = {
        {pen.bold, A_BOLD}, {pen.reverse, A_REVERSE}, {pen.dim, A_DIM}, {pen.underline, A_UNDERLINE}};
    for (const auto& [on, attr] : attributes) {
        if (on) {
            attrs |= attr;
        }
    }
    const short pair = palette == Palette::Colour ? pairFor(pen.fg, pen.bg) : 0;
    const std::array<wchar_t, 2> text = {static_cast<wchar_t>(displayChar(ch, utf8, currentCharsetHolds)), L'\0'};
    cchar_t cell{};
    ::setcchar(&cell, text.data(), attrs, pair, nullptr);
    return cell;
}

PaintScreen NcursesTerminal::Impl::paintScreen() const {
    PaintScreen cells{};
    for (int r = 0; r < ScreenRows; ++r) {
        const auto looks = rowLooks(frame, r, palette);
        for (int c = 0; c < ScreenCols; ++c) {
            PaintCell& cell = cells.at(static_cast<std::size_t>(r) * ScreenCols + static_cast<std::size_t>(c));
            cell.ch = displayChar(frame.at(r, c).ch, utf8, currentCharsetHolds);
            cell.pen = lookPen(looks.at(static_cast<std::size_t>(c)), palette, sixteenColours);
        }
    }
    return cells;
}

// Before ncurses writes to the terminal again (the notice, a resize, the
// end): the attributes it believes are set, the cursor parked, and a full
// repaint on its next refresh, since the screen is no longer what it last
// drew.
void NcursesTerminal::Impl::handOver() {
    if (!directPaint) {
        return;
    }
    writeAll(STDOUT_FILENO, release(painted, terminalSize().rows - 1));
    ::clearok(curscr, TRUE);
}

void NcursesTerminal::Impl::drawNotice(int height, int width) {
    handOver();
    ::werase(stdscr);
    const std::array<std::string, 2> lines = {
        "Brambleton needs a terminal of 80 x 25.",
        "This one is " + std::to_string(width) + " x " + std::to_string(height) + ": please make it larger.",
    };
    for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < height; ++i) {
        mvwaddnstr(stdscr, static_cast<int>(i), 0, lines.at(i).c_str(), width);
    }
    if (directPaint) {
        writeAll(STDOUT_FILENO, paintCaps.cursorHide);
    } else if (cursorShown != 0) {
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
    if (directPaint) {
        const ResizeEvent size = terminalSize();
        paintCaps.clearInColour = backColourErase && size.rows == ScreenRows && size.cols == ScreenCols;
        writeAll(STDOUT_FILENO, paint(painted, paintScreen(), cursorRow, cursorCol, paintCaps));
        return;
    }
    for (int r = 0; r < ScreenRows; ++r) {
        const auto looks = rowLooks(frame, r, palette);
        for (int c = 0; c < ScreenCols; ++c) {
            const Pen pen = lookPen(looks.at(static_cast<std::size_t>(c)), palette, sixteenColours);
            const cchar_t cell = cellChar(frame.at(r, c).ch, pen);
            // The bottom right cell of a terminal of exactly 80 x 25 reports
            // an error (the cursor cannot move past it) but is written.
            mvwadd_wch(stdscr, r, c, &cell);
        }
    }
    placeCursor();
    ::wrefresh(stdscr);
}

// After a resize ncurses has touched its screen: with the backend painting
// itself, ncurses' repaint is taken now, or the next read would send it over
// the frame.
void NcursesTerminal::Impl::afterResize() {
    ::werase(stdscr);
    noticeShown = false;
    if (directPaint) {
        handOver();
        ::wrefresh(stdscr);
    }
    draw();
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
