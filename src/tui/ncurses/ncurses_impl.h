#pragma once
// The state of the ncurses terminal, shared by its three halves: the input
// (terminal_input.cpp: keys, mouse, pastes, resizes), the output
// (terminal_output.cpp: cells, cursor, notice, title) and the life cycle
// (ncurses_terminal.cpp: taking the terminal over and giving it back).
// Private to the backend.

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tui/ncurses/ncurses_keys.h"
#include "tui/ncurses/ncurses_look.h"
#include "tui/ncurses/ncurses_paint.h"
#include "tui/ncurses/ncurses_terminal.h"
#include "tui/ncurses/terminal_signals.h"

// Last: curses.h defines macros (erase, clear, timeout ...) that would clash
// with names in the headers above.
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

namespace brambleton::tui {

// How long one wait for input lasts before the ending flag is looked at again
// (a signal arriving just before the wait begins does not interrupt it).
inline constexpr int inputPollMs = 250;

// Control sequences ncurses does not send itself.
inline constexpr std::string_view pasteOn = "\033[?2004h";
inline constexpr std::string_view pasteOff = "\033[?2004l";
inline constexpr std::string_view pasteStart = "\033[200~";
inline constexpr std::string_view pasteFinish = "\033[201~";
inline constexpr std::string_view mouseOff = "\033[?1000l\033[?1002l\033[?1003l\033[?1006l";
// Alt + letter as ESC + letter ("meta sends escape"): stock xterm sends an
// 8-bit character instead, which no access key understands. The terminal's
// own setting is saved first and put back at the end; where saving is not
// known the mode is at least switched off again, its usual value.
inline constexpr std::string_view metaEscapeOn = "\033[?1036s\033[?1036h";
inline constexpr std::string_view metaEscapeOff = "\033[?1036l\033[?1036r";
// The window title: the terminal's own is pushed at start and popped at the end.
inline constexpr std::string_view titlePush = "\033[22;0t";
inline constexpr std::string_view titlePop = "\033[23;0t";

// A control sequence ncurses does not know, sent at once: putp goes through
// the stdio buffer of stdout, which ncurses' own output bypasses.
void sendControl(std::string_view sequence);

// The terminal's size as ncurses knows it.
ResizeEvent terminalSize();

struct NcursesTerminal::Impl {
    SCREEN* screen = nullptr;
    Palette palette = Palette::Colour;
    bool utf8 = true;
    bool sixteenColours = false;
    int pasteBeginCode = 0;
    int pasteEndCode = 0;
    PasteGuard paste;
    bool mouse = false;
    ClickTracker clicks;
    std::deque<InputEvent> pending;
    std::map<std::pair<short, short>, short> pairs;
    CellBuffer frame;
    bool haveFrame = false;
    // On a terminal that speaks ECMA-48 with a UTF-8 locale the backend writes
    // the frames itself (ncurses_paint.h): ncurses sends each colour change as
    // two sequences and ends every refresh by parking the cursor and
    // resetting the attributes. ncurses keeps the input, the modes, the notice
    // for a terminal that is too small, and every other terminal.
    bool directPaint = false;
    bool backColourErase = false;
    PaintCaps paintCaps;
    PaintState painted;
    int cursorRow = -1;
    int cursorCol = -1;
    int cursorShown = -1;
    bool noticeShown = false;
    std::optional<std::string> title;
    QuitSignals quitSignals;
    SuspendSignal suspendSignal;
    CrashRestore crashRestore;

    // Life cycle (ncurses_terminal.cpp).
    void start();
    void finish();
    void suspend();
    int definePasteMarker(std::string_view sequence, int preferred);

    // Input (terminal_input.cpp).
    std::optional<InputEvent> read();
    std::optional<InputEvent> translate(int rc, wint_t wc);
    std::optional<InputEvent> afterEscape();
    std::optional<InputEvent> mouseEvent();
    [[nodiscard]] bool tooSmall() const;
    [[nodiscard]] bool inputGone() const;

    // Output (terminal_output.cpp).
    void draw();
    void afterResize();
    void drawNotice(int height, int width);
    void handOver();
    [[nodiscard]] PaintScreen paintScreen() const;
    void placeCursor();
    void setTitle(std::string_view text);
    short pairFor(short fg, short bg);
    cchar_t cellChar(char32_t ch, const Pen& pen);
};

}  // namespace brambleton::tui
