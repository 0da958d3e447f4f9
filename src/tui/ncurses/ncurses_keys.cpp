/*
 * Turns characters, function key numbers and terminfo key names into key events, and keeps the
 * state that separates double clicks and pastes from ordinary input. characterKeyEvent passes
 * editing keys on to namedKeyEvent and printable characters to characterKey. functionKey and
 * extendedKeyName stop one step earlier: they return a key with its modifiers, which namedKeyEvent
 * accepts. ClickTracker and PasteGuard read no clock themselves but compare the times their
 * callers pass in. safeTitle goes the other way and prepares text for output.
 */
#include "tui/ncurses/ncurses_keys.h"

#include "text/cp437.h"

#include <array>
#include <charconv>
#include <utility>

namespace brambleton::tui {

namespace {

// Indexed by the numeric value of NamedKey, so the order here must follow the enum exactly; a key
// added to one needs its entry at the same place in the other.
constexpr std::array<int, 25> namedCodes = {
    112,
    113,
    114,
    115,
    116,
    117,
    118,
    119,
    120,
    121,
    122,
    123,  // F1..F12
    key::Up,
    key::Down,
    key::Left,
    key::Right,
    key::Home,
    key::End,
    key::PageUp,
    key::PageDown,
    key::Insert,
    key::Delete,
    key::Backspace,
    key::Enter,
    key::Tab,
};

KeyEvent ctrlKey(int keyCode, char32_t code, bool shift = false) {
    KeyEvent k;
    k.keyCode = keyCode;
    k.ch = code;
    k.ctrl = true;
    k.shift = shift;
    return k;
}

// xterm's modifier parameter: 1 + (shift 1, alt 2, ctrl 4).
std::optional<Modifiers> xtermModifiers(int parameter) {
    // Parameter 1 would mean no modifier and is refused along with anything above 8. Parameter 6
    // gives bits 5, which is shift and ctrl.
    if (parameter < 2 || parameter > 8) {
        return std::nullopt;
    }
    const int bits = parameter - 1;
    return Modifiers{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
}

}  // namespace

int namedKeyCode(NamedKey key) { return namedCodes.at(static_cast<std::size_t>(key)); }

KeyEvent namedKeyEvent(NamedKey key, Modifiers mods) {
    KeyEvent k;
    k.keyCode = namedKeyCode(key);
    if (key == NamedKey::Backspace) {
        k.ch = 8;
    } else if (key == NamedKey::Enter) {
        k.ch = 13;
    }
    k.shift = mods.shift;
    k.alt = mods.alt;
    k.ctrl = mods.ctrl;
    return k;
}

std::optional<KeyEvent> characterKeyEvent(char32_t ch) {
    switch (ch) {
    case 8:
    case 127: return namedKeyEvent(NamedKey::Backspace);
    case 9: return namedKeyEvent(NamedKey::Tab);
    case 10:
    case 13: return namedKeyEvent(NamedKey::Enter);
    case 27: return KeyEvent{key::Escape, 27};
    // These codes must be picked out before the letter arithmetic below, which would turn 0 into
    // '@' and 28 into a backslash instead of a key code.
    case 0: return ctrlKey(key::Space, 0);
    case 28: return ctrlKey(220, ch);
    case 29: return ctrlKey(221, ch);
    case 30: return ctrlKey('6', ch, true);
    case 31: return ctrlKey(189, ch, true);
    default: break;
    }
    if (ch < 32) {
        // Codes 1 to 26 map to 'A' to 'Z': 3 gives 65 + 3 - 1 = 67, Ctrl + C.
        return ctrlKey(static_cast<int>('A' + ch - 1), ch);
    }
    if (ch >= 127 && ch < 0xA0) {
        return std::nullopt;  // C1 controls: no key makes them
    }
    // Characters beyond ASCII (typed with a dead key or an input method)
    // have no desktop key code: keyCode stays 0, the character is what counts.
    const CharacterKey code = characterKey(ch);
    KeyEvent k;
    k.keyCode = code.keyCode;
    k.ch = ch;
    k.shift = code.shift;
    return k;
}

KeyEvent withAlt(KeyEvent key) {
    key.alt = true;
    return key;
}

std::optional<ModifiedKey> functionKey(int n) {
    if (n < 1 || n > 63) {
        return std::nullopt;
    }
    static constexpr std::array<Modifiers, 6> groups = {{
        {},
        {true, false, false},
        {false, false, true},
        {true, false, true},
        {false, true, false},
        {true, true, false},
    }};
    // Each group holds twelve keys, and the cast below relies on F1 to F12 being the first values
    // of NamedKey. For n = 30, 29 / 12 is group 2 (ctrl) and 29 % 12 is index 5, so Ctrl + F6.
    const int group = (n - 1) / 12;
    const int index = (n - 1) % 12;
    return ModifiedKey{static_cast<NamedKey>(index), groups.at(static_cast<std::size_t>(group))};
}

std::optional<ModifiedKey> extendedKeyName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, NamedKey>, 10> bases = {{
        {"kUP", NamedKey::Up},
        {"kDN", NamedKey::Down},
        {"kLFT", NamedKey::Left},
        {"kRIT", NamedKey::Right},
        {"kHOM", NamedKey::Home},
        {"kEND", NamedKey::End},
        {"kNXT", NamedKey::PageDown},
        {"kPRV", NamedKey::PageUp},
        {"kDC", NamedKey::Delete},
        {"kIC", NamedKey::Insert},
    }};
    for (const auto& [base, key] : bases) {
        // Exactly one character may follow the base, so a bare "kUP" or a two-digit suffix matches
        // nothing.
        if (name.size() != base.size() + 1 || !name.starts_with(base)) {
            continue;
        }
        int parameter = 0;
        const char* digits = name.data() + base.size();
        const auto [end, err] = std::from_chars(digits, name.data() + name.size(), parameter);
        if (err != std::errc{} || end != name.data() + name.size()) {
            return std::nullopt;
        }
        if (const auto mods = xtermModifiers(parameter)) {
            return ModifiedKey{key, *mods};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

MouseEvent::Action ClickTracker::press(int row, int col, Clock::time_point when) {
    // A double click forgets the stored press, so a third press has nothing to pair with and
    // counts as a first one.
    const bool second = lastPress_ && row == row_ && col == col_ && when - *lastPress_ <= interval;
    if (second) {
        lastPress_.reset();
        return MouseEvent::Action::DoubleClick;
    }
    lastPress_ = when;
    row_ = row;
    col_ = col;
    return MouseEvent::Action::Press;
}

void PasteGuard::begin(Clock::time_point now) {
    active_ = true;
    start_ = now;
    bytes_ = 0;
}

bool PasteGuard::take(std::size_t bytes, Clock::time_point now) {
    if (!active_) return false;
    bytes_ += bytes;
    // The input that crosses a limit is itself refused, so take returns false for it although
    // earlier pieces of the same paste were accepted.
    if (now - start_ > timeLimit || bytes_ > byteLimit) active_ = false;
    return active_;
}

std::size_t utf8Length(char32_t ch) {
    if (ch < 0x80) return 1;
    if (ch < 0x800) return 2;
    if (ch < 0x10000) return 3;
    return ch <= 0x10FFFF ? 4 : 1;
}

std::string safeTitle(std::string_view utf8) {
    std::string out;
    while (!utf8.empty()) {
        const std::string_view before = utf8;
        const std::optional<char32_t> cp = text::takeUtf8(utf8);
        if (!cp) {
            out += '?';  // a malformed byte, skipped alone
            utf8.remove_prefix(1);
            continue;
        }
        // The first range is C0; the second covers DEL and C1, which arrive as valid UTF-8 and
        // would pass a mere decoding check.
        const bool control = *cp < 0x20 || (*cp >= 0x7F && *cp < 0xA0);
        // The size difference is the number of bytes just decoded, so an accepted character is
        // copied byte for byte.
        if (control) out += '?';
        else out.append(before.substr(0, before.size() - utf8.size()));
    }
    return out;
}

}  // namespace brambleton::tui
