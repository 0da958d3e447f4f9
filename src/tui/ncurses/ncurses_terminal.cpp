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

    screen = ::newterm(nullptr, stdout, stdin);
    if (screen == nullptr) {
        quitSignals.restore();
        throw TerminalUnavailable(std::string("brambleton: unknown terminal type \"") + term + "\"");
    }
    if (capability("cup").empty()) {
        ::endwin();
        ::delscreen(screen);
        screen = nullptr;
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
        sendControl(std::string(pasteOff) + std::string(metaEscapeOff) + std::string(titlePop));
        ::curs_set(1);
        ::endwin();
        ::delscreen(screen);
        screen = nullptr;
    }
    quitSignals.restore();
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
