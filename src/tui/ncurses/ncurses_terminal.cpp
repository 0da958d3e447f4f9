// The life cycle of the ncurses terminal: taking the terminal over (full
// screen, raw keys, mouse, bracketed paste, meta sends escape, the title saved)
// and giving it back as it was on every way out.
#include "tui/ncurses/ncurses_terminal.h"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tui/ncurses/ncurses_impl.h"

namespace brambleton::tui {

namespace {

bool instanceActive = false;

// A terminfo string without its padding marks ("$<5>"), which only tputs
// understands.
std::string capability(const char* name) {
    const char* value = ::tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) {
        return {};
    }
    std::string out;
    for (std::string_view s = value; !s.empty();) {
        if (s.starts_with("$<")) {
            const auto close = s.find('>');
            if (close != std::string_view::npos) {
                s.remove_prefix(close + 1);
                continue;
            }
        }
        out += s.front();
        s.remove_prefix(1);
    }
    return out;
}

// The palette's colours, foreground and background, as ECMA-48's SGR codes.
bool coloursAreEcma48(bool sixteenColours) {
    const auto expands = [](const char* name, int value, std::string_view want) {
        const std::string cap = capability(name);
        return !cap.empty() && std::string_view(::tiparm(cap.c_str(), value)) == want;
    };
    for (int n = 0; n < (sixteenColours ? 16 : 8); ++n) {
        const std::string digit = std::to_string(n % 8);
        const bool bright = n >= 8;
        if (!expands("setaf", n, "\033[" + std::string(bright ? "9" : "3") + digit + "m") ||
            !expands("setab", n, "\033[" + std::string(bright ? "10" : "4") + digit + "m")) {
            return false;
        }
    }
    return true;
}

// Whether the terminal's strings are the ECMA-48 ones the backend writes
// itself (ncurses_paint.h): cursor addressing, the attributes, the colours of
// the palette in use and the clear; and no scroll from the last cell (an
// automatic margin only with the wrap held back).
bool speaksEcma48(Palette palette, bool sixteenColours) {
    const std::string cup = capability("cup");
    if (cup.empty() || std::string_view(::tiparm(cup.c_str(), 4, 9)) != "\033[5;10H") {
        return false;
    }
    if (::tigetflag("am") > 0 && ::tigetflag("xenl") <= 0) {
        return false;
    }
    const std::pair<const char*, std::string_view> attributes[] = {
        {"bold", "\033[1m"}, {"dim", "\033[2m"}, {"smul", "\033[4m"}, {"rev", "\033[7m"}};
    for (const auto& [name, want] : attributes) {
        if (capability(name) != want) {
            return false;
        }
    }
    const std::string clear = capability("clear");
    if (clear != "\033[H\033[2J" && clear != "\033[H\033[J") {
        return false;
    }
    return palette != Palette::Colour || coloursAreEcma48(sixteenColours);
}

bool localeIsUtf8() {
    const std::string_view codeset = ::nl_langinfo(CODESET);
    return codeset == "UTF-8" || codeset == "utf-8" || codeset == "UTF8" || codeset == "utf8";
}

}  // namespace

void NcursesTerminal::Impl::start() {
    if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
        throw TerminalUnavailable("brambleton: the windows need a terminal (standard input and output are not one)");
    }
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') {
        throw TerminalUnavailable("brambleton: TERM is not set; the windows need a full-screen terminal of 80 x 25");
    }
    crashRestore.saveModes();

    // Ours before newterm: ncurses installs its own SIGINT/SIGTERM handlers
    // (which exit at once) only where it finds the default action.
    quitSignals.install();
    suspendSignal.install();

    screen = ::newterm(nullptr, stdout, stdin);
    if (screen == nullptr) {
        suspendSignal.restore();
        quitSignals.restore();
        throw TerminalUnavailable(std::string("brambleton: unknown terminal type \"") + term + "\"");
    }
    if (capability("cup").empty()) {
        ::endwin();
        ::delscreen(screen);
        screen = nullptr;
        suspendSignal.restore();
        quitSignals.restore();
        throw TerminalUnavailable(std::string("brambleton: terminal \"") + term +
                                  "\" has no cursor addressing; use a full-screen terminal");
    }

    utf8 = localeIsUtf8();
    ::raw();
    ::noecho();
    ::nonl();
    ::intrflush(stdscr, FALSE);
    ::keypad(stdscr, TRUE);
    ::set_escdelay(25);
    ::wtimeout(stdscr, inputPollMs);

    const char* noColor = std::getenv("NO_COLOR");
    const bool colourWanted = noColor == nullptr || *noColor == '\0';
    if (colourWanted && ::has_colors() && ::start_color() == OK && COLORS >= 8 && COLOR_PAIRS >= 16) {
        palette = Palette::Colour;
        sixteenColours = COLORS >= 16;
        // Pair 0 is the terminal's own colours, so the attribute reset that
        // ends every refresh is a bare SGR 0 rather than SGR 0 plus a colour.
        ::use_default_colors();
    } else {
        palette = Palette::Monochrome;
    }

    directPaint = utf8 && speaksEcma48(palette, sixteenColours);
    if (directPaint) {
        backColourErase = ::tigetflag("bce") > 0;
        paintCaps.eraseChars = backColourErase && capability("ech") == "\033[%p1%dX";
        paintCaps.clear = capability("clear");
        paintCaps.cursorHide = capability("civis");
        paintCaps.cursorShow = capability("cnorm");
        // ncurses' first refresh (it clears the screen) is taken now: after
        // it ncurses' own screen is untouched, and reading keys never
        // refreshes it over the frames.
        ::wrefresh(stdscr);
    }

    // Raw press and release: the backend tells double clicks itself, so a
    // press is never held back waiting to see whether a click follows.
    ::mouseinterval(0);
    const mmask_t wanted = BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON4_PRESSED | BUTTON5_PRESSED;
    mouse = ::mousemask(wanted, nullptr) != 0;

    pasteBeginCode = definePasteMarker(pasteStart, KEY_MAX + 0x7001);
    pasteEndCode = definePasteMarker(pasteFinish, KEY_MAX + 0x7002);
    sendControl(std::string(pasteOn) + std::string(metaEscapeOn) + std::string(titlePush));

    std::string reset = capability("rmcup") + capability("cnorm") + capability("sgr0") + capability("rmkx");
    reset += pasteOff;
    reset += metaEscapeOff;
    reset += titlePop;
    if (mouse) {
        reset += mouseOff;
    }
    crashRestore.setBytes(reset);
#ifndef BRAMBLETON_SANITIZED
    crashRestore.install();
#endif
}

int NcursesTerminal::Impl::definePasteMarker(std::string_view sequence, int preferred) {
    const std::string seq(sequence);
    const int existing = ::key_defined(seq.c_str());
    if (existing > 0) {
        return existing;
    }
    int code = preferred;
    while (::has_key(code) == TRUE) {
        ++code;
    }
    ::define_key(seq.c_str(), code);
    return code;
}

void NcursesTerminal::Impl::finish() {
    crashRestore.remove();
    if (screen != nullptr) {
        if (mouse) {
            ::mousemask(0, nullptr);
        }
        if (directPaint) {
            // The cursor comes back with ncurses' curs_set below.
            writeAll(STDOUT_FILENO, release(painted, terminalSize().rows - 1));
        }
        sendControl(std::string(pasteOff) + std::string(metaEscapeOff) + std::string(titlePop));
        ::curs_set(1);
        ::endwin();
        ::delscreen(screen);
        screen = nullptr;
    }
    suspendSignal.restore();
    // The quit signals stay noted, not fatal, until the process ends: a
    // program that is ending (its last messages, its exit) finishes as it
    // decided instead of being cut off half way.
}

// A suspend: the terminal given back as at the end (attributes reset, the
// cursor parked and shown, the modes undone), the program stopped, and on
// continuing the terminal taken again and the frame painted in full.
void NcursesTerminal::Impl::suspend() {
    handOver();
    if (directPaint) {
        writeAll(STDOUT_FILENO, paintCaps.cursorShow);
    } else {
        ::curs_set(1);
    }
    sendControl(std::string(pasteOff) + std::string(metaEscapeOff) + std::string(titlePop));
    ::endwin();
    suspendSignal.stopNow();
    ::clearok(curscr, TRUE);
    ::wrefresh(stdscr);  // ncurses' own modes back, the screen cleared
    sendControl(std::string(pasteOn) + std::string(metaEscapeOn) + std::string(titlePush));
    if (title) {
        sendControl("\033]2;" + *title + "\007");
    }
    painted = PaintState{};
    cursorShown = -1;
    noticeShown = false;
    draw();
}

NcursesTerminal::NcursesTerminal() : impl_(std::make_unique<Impl>()) {
    if (instanceActive) {
        throw TerminalUnavailable("brambleton: the terminal is already in use");
    }
    std::setlocale(LC_ALL, "");
    impl_->start();
    instanceActive = true;
}

NcursesTerminal::~NcursesTerminal() {
    impl_->finish();
    instanceActive = false;
}

int NcursesTerminal::rows() const { return terminalSize().rows; }

int NcursesTerminal::cols() const { return terminalSize().cols; }

std::optional<InputEvent> NcursesTerminal::read() { return impl_->read(); }

void NcursesTerminal::present(const CellBuffer& screen, int cursorRow, int cursorCol) {
    impl_->frame = screen;
    impl_->haveFrame = true;
    impl_->cursorRow = cursorRow;
    impl_->cursorCol = cursorCol;
    impl_->draw();
}

void NcursesTerminal::beep() { ::beep(); }

// The toolkit shows the busy state in the status line; the terminal itself
// has no pointer to change.
void NcursesTerminal::setBusy(bool /*busy*/) {}

void NcursesTerminal::setTitle(std::string_view utf8) { impl_->setTitle(utf8); }

int NcursesTerminal::endingSignal() const { return receivedQuitSignal(); }

}  // namespace brambleton::tui
