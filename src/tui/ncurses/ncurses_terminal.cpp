#include "tui/ncurses/ncurses_terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tui/ncurses/ncurses_keys.h"
#include "tui/ncurses/ncurses_look.h"

// Last: curses.h defines macros (erase, clear, timeout ...) that would clash
// with names in the headers above.
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

namespace brambleton::tui {

namespace {

// State that signal handlers read or write. A handler can reach nothing else,
// so this is the one place the backend keeps program-wide variables: the
// signal that asked the program to end, and what a crash handler needs to give
// the terminal back (bytes prepared at start-up, the modes from before).
volatile std::sig_atomic_t endingSignalNumber = 0;

struct CrashRestore {
    std::array<char, 512> bytes{};
    std::size_t length = 0;
    termios modes{};
    bool haveModes = false;
};
CrashRestore crashRestore;

bool instanceActive = false;

constexpr std::array quitSignals = {SIGINT, SIGTERM, SIGHUP};
constexpr std::array crashSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// How long one wait for input lasts before the ending flag is looked at again
// (a signal arriving just before the wait begins does not interrupt it).
constexpr int inputPollMs = 250;

constexpr std::string_view pasteOn = "\033[?2004h";
constexpr std::string_view pasteOff = "\033[?2004l";
constexpr std::string_view pasteStart = "\033[200~";
constexpr std::string_view pasteFinish = "\033[201~";
constexpr std::string_view mouseOff = "\033[?1000l\033[?1002l\033[?1003l\033[?1006l";

extern "C" void onQuitSignal(int sig) { endingSignalNumber = sig; }

void writeAll(int fd, const char* data, std::size_t length) {
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        data += n;
        length -= static_cast<std::size_t>(n);
    }
}

// Only async-signal-safe calls: write, tcsetattr, raise. The handler was
// installed with SA_RESETHAND, so the raise ends the program with the
// signal's own default action (core dump included).
extern "C" void onCrashSignal(int sig) {
    const int savedErrno = errno;
    writeAll(STDOUT_FILENO, crashRestore.bytes.data(), crashRestore.length);
    if (crashRestore.haveModes) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &crashRestore.modes);
    }
    errno = savedErrno;
    ::raise(sig);
}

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

bool localeIsUtf8() {
    const std::string_view codeset = ::nl_langinfo(CODESET);
    return codeset == "UTF-8" || codeset == "utf-8" || codeset == "UTF8" || codeset == "utf8";
}

bool currentCharsetHolds(char32_t ch) {
    std::mbstate_t state{};
    std::array<char, MB_LEN_MAX> buffer{};
    return std::wcrtomb(buffer.data(), static_cast<wchar_t>(ch), &state) != static_cast<std::size_t>(-1);
}

std::optional<ModifiedKey> cursesNamedKey(int code) {
    struct Entry {
        int code;
        NamedKey key;
        Modifiers mods;
    };
    static const std::array<Entry, 31> table = {{
        {KEY_UP, NamedKey::Up, {}}, {KEY_DOWN, NamedKey::Down, {}},
        {KEY_LEFT, NamedKey::Left, {}}, {KEY_RIGHT, NamedKey::Right, {}},
        {KEY_HOME, NamedKey::Home, {}}, {KEY_END, NamedKey::End, {}},
        {KEY_PPAGE, NamedKey::PageUp, {}}, {KEY_NPAGE, NamedKey::PageDown, {}},
        {KEY_IC, NamedKey::Insert, {}}, {KEY_DC, NamedKey::Delete, {}},
        {KEY_BACKSPACE, NamedKey::Backspace, {}}, {KEY_ENTER, NamedKey::Enter, {}},
        {KEY_BTAB, NamedKey::Tab, {true, false, false}},
        {KEY_SR, NamedKey::Up, {true, false, false}}, {KEY_SF, NamedKey::Down, {true, false, false}},
        {KEY_SLEFT, NamedKey::Left, {true, false, false}},
        {KEY_SRIGHT, NamedKey::Right, {true, false, false}},
        {KEY_SHOME, NamedKey::Home, {true, false, false}},
        {KEY_SEND, NamedKey::End, {true, false, false}},
        {KEY_SPREVIOUS, NamedKey::PageUp, {true, false, false}},
        {KEY_SNEXT, NamedKey::PageDown, {true, false, false}},
        {KEY_SIC, NamedKey::Insert, {true, false, false}},
        {KEY_SDC, NamedKey::Delete, {true, false, false}},
        {KEY_A1, NamedKey::Home, {}}, {KEY_A3, NamedKey::PageUp, {}},
        {KEY_C1, NamedKey::End, {}}, {KEY_C3, NamedKey::PageDown, {}},
        {KEY_FIND, NamedKey::Home, {}}, {KEY_SELECT, NamedKey::End, {}},
        {KEY_NEXT, NamedKey::PageDown, {}}, {KEY_PREVIOUS, NamedKey::PageUp, {}},
    }};
    for (const auto& e : table) {
        if (e.code == code) {
            return ModifiedKey{e.key, e.mods};
        }
    }
    if (code >= KEY_F(1) && code <= KEY_F(63)) {
        return functionKey(code - KEY_F0);
    }
    if (const char* name = ::keyname(code)) {
        return extendedKeyName(name);
    }
    return std::nullopt;
}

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

short colourNumber(Colour c) { return static_cast<short>(c); }

void installHandler(int sig, void (*handler)(int), int flags, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    ::sigaction(sig, &action, &previous);
}

}  // namespace

struct NcursesTerminal::Impl {
    SCREEN* screen = nullptr;
    Palette palette = Palette::Colour;
    bool utf8 = true;
    bool sixteenColours = false;
    int pasteBeginCode = 0;
    int pasteEndCode = 0;
    bool pasting = false;
    bool mouse = false;
    ClickTracker clicks;
    std::deque<InputEvent> pending;
    std::map<std::pair<short, short>, short> pairs;
    CellBuffer frame;
    bool haveFrame = false;
    int cursorRow = -1;
    int cursorCol = -1;
    int cursorShown = -1;
    bool noticeShown = false;
    std::array<struct sigaction, quitSignals.size()> previousQuit{};
    std::array<struct sigaction, crashSignals.size()> previousCrash{};
    bool crashHandlers = false;
    std::vector<char> altStack;
    stack_t previousAltStack{};

    void start();
    void finish();
    void installCrashHandlers();
    void removeCrashHandlers();
    void restoreQuitHandlers();
    int definePasteMarker(std::string_view sequence, int preferred);

    std::optional<InputEvent> read();
    std::optional<InputEvent> translate(int rc, wint_t wc);
    std::optional<InputEvent> afterEscape();
    std::optional<InputEvent> mouseEvent();
    [[nodiscard]] bool tooSmall() const;
    [[nodiscard]] bool inputGone() const;

    void draw();
    void drawNotice(int height, int width);
    void placeCursor();
    short pairFor(Colour fg, Colour bg, bool brightFg);
    cchar_t cellChar(char32_t ch, const Look& look);
};

void NcursesTerminal::Impl::start() {
    if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
        throw TerminalUnavailable("brambleton: the windows need a terminal (standard input and output are not one)");
    }
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') {
        throw TerminalUnavailable("brambleton: TERM is not set; the windows need a full-screen terminal of 80 x 25");
    }
    crashRestore.haveModes = ::tcgetattr(STDIN_FILENO, &crashRestore.modes) == 0;

    // Ours before newterm: ncurses installs its own SIGINT/SIGTERM handlers
    // (which exit at once) only where it finds the default action.
    for (std::size_t i = 0; i < quitSignals.size(); ++i) {
        installHandler(quitSignals.at(i), onQuitSignal, 0, previousQuit.at(i));
    }

    screen = ::newterm(nullptr, stdout, stdin);
    if (screen == nullptr) {
        restoreQuitHandlers();
        throw TerminalUnavailable(std::string("brambleton: unknown terminal type \"") + term + "\"");
    }
    if (capability("cup").empty()) {
        ::endwin();
        ::delscreen(screen);
        screen = nullptr;
        restoreQuitHandlers();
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

    // Raw press and release: the backend tells double clicks itself, so a
    // press is never held back waiting to see whether a click follows.
    ::mouseinterval(0);
    const mmask_t wanted = BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON4_PRESSED | BUTTON5_PRESSED;
    mouse = ::mousemask(wanted, nullptr) != 0;

    pasteBeginCode = definePasteMarker(pasteStart, KEY_MAX + 0x7001);
    pasteEndCode = definePasteMarker(pasteFinish, KEY_MAX + 0x7002);
    sendControl(pasteOn);

    std::string reset = capability("rmcup") + capability("cnorm") + capability("sgr0") + capability("rmkx");
    reset += pasteOff;
    if (mouse) {
        reset += mouseOff;
    }
    crashRestore.length = std::min(reset.size(), crashRestore.bytes.size());
    std::memcpy(crashRestore.bytes.data(), reset.data(), crashRestore.length);
#ifndef BRAMBLETON_SANITIZED
    installCrashHandlers();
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

void NcursesTerminal::Impl::installCrashHandlers() {
    // A stack of its own, so that a stack overflow still gives the terminal back.
    altStack.resize(64 * 1024);
    stack_t stack{};
    stack.ss_sp = altStack.data();
    stack.ss_size = altStack.size();
    ::sigaltstack(&stack, &previousAltStack);
    for (std::size_t i = 0; i < crashSignals.size(); ++i) {
        installHandler(crashSignals.at(i), onCrashSignal, static_cast<int>(SA_RESETHAND | SA_ONSTACK), previousCrash.at(i));
    }
    crashHandlers = true;
}

void NcursesTerminal::Impl::removeCrashHandlers() {
    if (!crashHandlers) {
        return;
    }
    for (std::size_t i = 0; i < crashSignals.size(); ++i) {
        ::sigaction(crashSignals.at(i), &previousCrash.at(i), nullptr);
    }
    ::sigaltstack(&previousAltStack, nullptr);
    crashHandlers = false;
}

void NcursesTerminal::Impl::finish() {
    removeCrashHandlers();
    crashRestore.length = 0;
    if (screen != nullptr) {
        if (mouse) {
            ::mousemask(0, nullptr);
        }
        sendControl(pasteOff);
        ::curs_set(1);
        ::endwin();
        ::delscreen(screen);
        screen = nullptr;
    }
    restoreQuitHandlers();
}

void NcursesTerminal::Impl::restoreQuitHandlers() {
    for (std::size_t i = 0; i < quitSignals.size(); ++i) {
        ::sigaction(quitSignals.at(i), &previousQuit.at(i), nullptr);
    }
}

bool NcursesTerminal::Impl::tooSmall() const {
    const ResizeEvent size = terminalSize();
    return size.rows < ScreenRows || size.cols < ScreenCols;
}

bool NcursesTerminal::Impl::inputGone() const {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    if (::poll(&fd, 1, 0) < 0) {
        return errno != EINTR;
    }
    return (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

std::optional<InputEvent> NcursesTerminal::Impl::read() {
    for (;;) {
        if (endingSignalNumber != 0) {
            return std::nullopt;
        }
        std::optional<InputEvent> event;
        if (!pending.empty()) {
            event = pending.front();
            pending.pop_front();
        } else {
            wint_t wc = 0;
            const int rc = ::wget_wch(stdscr, &wc);
            if (rc == ERR) {
                if (endingSignalNumber != 0 || inputGone()) {
                    return std::nullopt;
                }
                continue;
            }
            event = translate(rc, wc);
        }
        if (!event) {
            continue;
        }
        if (std::holds_alternative<ResizeEvent>(*event)) {
            ::werase(stdscr);
            noticeShown = false;
            draw();
            return event;
        }
        if (tooSmall()) {
            ::beep();  // the screen cannot be seen: nothing may act on it
            continue;
        }
        return event;
    }
}

std::optional<InputEvent> NcursesTerminal::Impl::translate(int rc, wint_t wc) {
    if (rc == OK) {
        const auto ch = static_cast<char32_t>(wc);
        if (ch == 27 && !pasting) {
            return afterEscape();
        }
        auto key = characterKeyEvent(ch);
        if (!key) {
            return std::nullopt;
        }
        key->pasted = pasting;
        return *key;
    }
    const int code = static_cast<int>(wc);
    if (code == pasteBeginCode) {
        pasting = true;
        return std::nullopt;
    }
    if (code == pasteEndCode) {
        pasting = false;
        return std::nullopt;
    }
    if (code == KEY_RESIZE) {
        return terminalSize();
    }
    if (code == KEY_MOUSE) {
        return mouseEvent();
    }
    const auto named = cursesNamedKey(code);
    if (!named) {
        return std::nullopt;
    }
    KeyEvent key = namedKeyEvent(named->key, named->mods);
    key.pasted = pasting;
    return key;
}

// ESC has been read and ncurses has already waited the escape delay for the
// rest of a key sequence. A key that is waiting now came with the ESC: Alt +
// that key. Nothing waiting: the Esc key itself.
std::optional<InputEvent> NcursesTerminal::Impl::afterEscape() {
    const KeyEvent escape{key::Escape, 27};
    ::nodelay(stdscr, TRUE);
    wint_t wc = 0;
    const int rc = ::wget_wch(stdscr, &wc);
    ::wtimeout(stdscr, inputPollMs);
    if (rc == ERR) {
        return escape;
    }
    if (rc == OK && wc == 27) {
        ::unget_wch(static_cast<wchar_t>(wc));  // Esc pressed twice in a row
        return escape;
    }
    auto next = translate(rc, wc);
    if (next && std::holds_alternative<KeyEvent>(*next)) {
        return withAlt(std::get<KeyEvent>(*next));
    }
    if (next) {
        pending.push_back(*next);
    }
    return escape;
}

std::optional<InputEvent> NcursesTerminal::Impl::mouseEvent() {
    MEVENT me{};
    if (::getmouse(&me) != OK) {
        return std::nullopt;
    }
    MouseEvent event;
    event.row = me.y;
    event.col = me.x;
    if ((me.bstate & BUTTON1_PRESSED) != 0) {
        event.action = clicks.press(me.y, me.x, ClickTracker::Clock::now());
    } else if ((me.bstate & BUTTON1_RELEASED) != 0) {
        event.action = MouseEvent::Action::Release;
    } else if ((me.bstate & BUTTON4_PRESSED) != 0) {
        event.action = MouseEvent::Action::WheelUp;
    } else if ((me.bstate & BUTTON5_PRESSED) != 0) {
        event.action = MouseEvent::Action::WheelDown;
    } else if ((me.bstate & BUTTON1_CLICKED) != 0) {
        event.action = clicks.press(me.y, me.x, ClickTracker::Clock::now());
        MouseEvent release = event;
        release.action = MouseEvent::Action::Release;
        pending.push_back(release);
    } else {
        return std::nullopt;
    }
    return event;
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

int NcursesTerminal::endingSignal() const { return endingSignalNumber; }

}  // namespace brambleton::tui
