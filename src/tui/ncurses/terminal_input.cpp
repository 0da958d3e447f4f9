// The input half of the ncurses terminal: keys, the mouse, bracketed pastes
// and resizes, turned into the toolkit's events.
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "tui/ncurses/ncurses_impl.h"

namespace brambleton::tui {

namespace {

// Tries three sources in turn: the fixed table, the function key range, then the name ncurses
// gives the code. The last step serves codes ncurses hands out at run time for extended terminfo
// keys, which have no KEY_ constant to put in the table. A code that none of them knows gives
// nothing, and translate() then drops the key.
std::optional<ModifiedKey> cursesNamedKey(int code) {
    struct Entry {
        int code;
        NamedKey key;
        Modifiers mods;
    };
    // The first flag of Modifiers is Shift. KEY_SR and KEY_SF are ncurses' scroll keys, the codes
    // under which terminals such as xterm report Shift + Up and Shift + Down. The array size must
    // be kept in step with the rows: a row too few would leave an entry with code 0.
    static const std::array<Entry, 31> table = {{
        {KEY_UP, NamedKey::Up, {}},
        {KEY_DOWN, NamedKey::Down, {}},
        {KEY_LEFT, NamedKey::Left, {}},
        {KEY_RIGHT, NamedKey::Right, {}},
        {KEY_HOME, NamedKey::Home, {}},
        {KEY_END, NamedKey::End, {}},
        {KEY_PPAGE, NamedKey::PageUp, {}},
        {KEY_NPAGE, NamedKey::PageDown, {}},
        {KEY_IC, NamedKey::Insert, {}},
        {KEY_DC, NamedKey::Delete, {}},
        {KEY_BACKSPACE, NamedKey::Backspace, {}},
        {KEY_ENTER, NamedKey::Enter, {}},
        {KEY_BTAB, NamedKey::Tab, {true, false, false}},
        {KEY_SR, NamedKey::Up, {true, false, false}},
        {KEY_SF, NamedKey::Down, {true, false, false}},
        {KEY_SLEFT, NamedKey::Left, {true, false, false}},
        {KEY_SRIGHT, NamedKey::Right, {true, false, false}},
        {KEY_SHOME, NamedKey::Home, {true, false, false}},
        {KEY_SEND, NamedKey::End, {true, false, false}},
        {KEY_SPREVIOUS, NamedKey::PageUp, {true, false, false}},
        {KEY_SNEXT, NamedKey::PageDown, {true, false, false}},
        {KEY_SIC, NamedKey::Insert, {true, false, false}},
        {KEY_SDC, NamedKey::Delete, {true, false, false}},
        {KEY_A1, NamedKey::Home, {}},
        {KEY_A3, NamedKey::PageUp, {}},
        {KEY_C1, NamedKey::End, {}},
        {KEY_C3, NamedKey::PageDown, {}},
        {KEY_FIND, NamedKey::Home, {}},
        {KEY_SELECT, NamedKey::End, {}},
        {KEY_NEXT, NamedKey::PageDown, {}},
        {KEY_PREVIOUS, NamedKey::PageUp, {}},
    }};
    for (const auto& e : table) {
        if (e.code == code) {
            return ModifiedKey{e.key, e.mods};
        }
    }
    // KEY_F(n) is KEY_F0 + n, so the code of KEY_F(5) gives 5.
    if (code >= KEY_F(1) && code <= KEY_F(63)) {
        return functionKey(code - KEY_F0);
    }
    if (const char* name = ::keyname(code)) {
        return extendedKeyName(name);
    }
    return std::nullopt;
}

}  // namespace

// One short side is enough: 100 x 24 is too small, exactly 80 x 25 is not.
bool NcursesTerminal::Impl::tooSmall() const {
    const ResizeEvent size = terminalSize();
    return size.rows < ScreenRows || size.cols < ScreenCols;
}

// Asks without waiting (timeout 0). An interrupted poll does not count as gone, so read() goes
// round again and looks at the signal flags. poll reports a hang-up or error even though only
// POLLIN is requested.
bool NcursesTerminal::Impl::inputGone() const {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    if (::poll(&fd, 1, 0) < 0) {
        return errno != EINTR;
    }
    return (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// Loops until there is an event to hand out or the input has ended. The signals are looked at
// first on every round, so a quit signal wins over events still queued.
std::optional<InputEvent> NcursesTerminal::Impl::read() {
    for (;;) {
        if (receivedQuitSignal() != 0) {
            return std::nullopt;
        }
        if (SuspendSignal::take()) {
            suspend();
            continue;
        }
        std::optional<InputEvent> event;
        if (!pending.empty()) {
            event = pending.front();
            pending.pop_front();
        } else {
            wint_t wc = 0;
            const int rc = ::wget_wch(stdscr, &wc);
            // ERR is also what an ordinary timeout gives, so the terminal itself is asked whether
            // it is still there. Without that test a closed terminal would keep this loop running
            // for ever.
            if (rc == ERR) {
                if (receivedQuitSignal() != 0 || inputGone()) {
                    return std::nullopt;
                }
                continue;
            }
            event = translate(rc, wc);
        }
        if (!event) {
            continue;
        }
        // Let through before the size test, so that afterResize() runs for a terminal that has
        // just shrunk or grown.
        if (std::holds_alternative<ResizeEvent>(*event)) {
            afterResize();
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
    const auto now = PasteGuard::Clock::now();
    if (rc == OK) {
        const auto ch = static_cast<char32_t>(wc);
        // Checked before the character is looked at: once a paste has run out,
        // an Esc is a key again and may start Alt + letter.
        const bool pasted = paste.take(utf8Length(ch), now);
        // An Esc inside a paste stays a character; treated as a key it would join the pasted
        // character after it into an Alt key.
        if (ch == 27 && !pasted) {
            return afterEscape();
        }
        auto key = characterKeyEvent(ch);
        if (!key) {
            return std::nullopt;
        }
        key->pasted = pasted;
        return *key;
    }
    const int code = static_cast<int>(wc);
    if (code == pasteBeginCode) {
        paste.begin(now);
        return std::nullopt;
    }
    if (code == pasteEndCode) {
        paste.end();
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
    // Pasted bytes that match a key sequence reach this point as a key code, so named keys carry
    // the paste mark too. Each counts as 1, whatever its length in bytes.
    key.pasted = paste.take(1, now);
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
    // Put back so that the next read() can start afresh with it: Esc Esc x gives Escape, then Alt
    // + x.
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
    // Also reached when what followed gave no event, such as a paste marker: the Esc is still
    // reported.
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
        // A report of a whole click is split in two: the press is returned now, and a release at
        // the same row and column waits in the queue for a later read().
        MouseEvent release = event;
        release.action = MouseEvent::Action::Release;
        pending.push_back(release);
    } else {
        return std::nullopt;
    }
    return event;
}

}  // namespace brambleton::tui
