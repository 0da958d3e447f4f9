/*
 * Plays a queue of scripted steps as terminal input and keeps the last frame presented. The
 * helpers turn text, keys and mouse actions into events at the back of script_, and read() takes
 * steps from the front. A step is an event to return, an end mark, or a callback that read() runs
 * before it goes on to the next step.
 */
#include "tui/memory_terminal.h"

#include "tui/app.h"

namespace brambleton::tui {
namespace {

// Decodes one UTF-8 character at pos; invalid bytes come back as U+FFFD.
char32_t decodeUtf8(std::string_view s, std::size_t& pos) {
    const auto b = static_cast<unsigned char>(s[pos++]);
    if (b < 0x80) return b;
    int extra = 0;
    char32_t cp = 0;
    if ((b & 0xE0) == 0xC0) {
        extra = 1;
        cp = b & 0x1Fu;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        cp = b & 0x0Fu;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3;
        cp = b & 0x07u;
    } else {
        return 0xFFFD;
    }
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks a sequence isn't consumed, so the next call decodes it as a
        // character of its own.
        if (pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80) return 0xFFFD;
        // Each following byte adds six bits: C3 A9 starts with 3, and 3 * 64 + 0x29 gives U+00E9.
        cp = (cp << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3Fu);
    }
    return cp;
}

// The key event the ncurses backend makes for a typed character.
KeyEvent keyFor(char32_t ch) {
    if (ch == U'\r' || ch == U'\n') return {key::Enter, 13};
    if (ch == U'\t') return {key::Tab, 0};
    if (ch == 8 || ch == 127) return {key::Backspace, 8};
    if (ch == 27) return {key::Escape, 27};
    int code = 0;
    // Both cases of a letter share the capital's key code and differ in ch: "a" gives code 65 with
    // ch 97. Characters from 128 up keep code 0.
    if (ch >= U'a' && ch <= U'z') code = static_cast<int>(ch - U'a' + U'A');
    else if (ch < 128) code = static_cast<int>(ch);
    return {code, ch};
}

}  // namespace

std::optional<InputEvent> MemoryTerminal::read() {
    while (true) {
        if (script_.empty()) throw ScriptExhausted();
        Step step = std::move(script_.front());
        // The step leaves the queue before it is used, so a callback can push further steps while
        // it runs.
        script_.pop_front();
        if (auto* event = std::get_if<InputEvent>(&step)) {
            if (const auto* r = std::get_if<ResizeEvent>(event)) {
                // The size changes before the event is returned, so rows() and cols() already
                // match it when the caller handles it.
                rows_ = r->rows;
                cols_ = r->cols;
            }
            return *event;
        }
        if (std::holds_alternative<End>(step)) return std::nullopt;
        // The loop then reads on, so a script whose last step is a callback throws unless that
        // callback pushes more.
        std::get<std::function<void()>>(step)();
    }
}

void MemoryTerminal::present(const CellBuffer& screen, int cursorRow, int cursorCol) {
    screen_ = screen;
    cursorRow_ = cursorRow;
    cursorCol_ = cursorCol;
    ++presents_;
}

void MemoryTerminal::push(const InputEvent& event) { script_.emplace_back(event); }

void MemoryTerminal::type(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t ch = decodeUtf8(utf8, pos);
        // pos is already past the LF, so the byte before it is at pos - 2. A CR at the end of an
        // earlier call isn't seen.
        if (ch == U'\n' && pos >= 2 && utf8[pos - 2] == '\r') continue;  // CR LF: one Enter
        push(keyFor(ch));
    }
}

void MemoryTerminal::press(int keyCode, bool shift) {
    KeyEvent event{keyCode, 0, shift};
    if (keyCode == key::Enter || keyCode == key::Escape || keyCode == key::Backspace) {
        event.ch = static_cast<char32_t>(keyCode);
    }
    if (keyCode == key::Space) event.ch = U' ';
    push(event);
}

void MemoryTerminal::ctrl(char letter) {
    const char upper = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    // Gives the control character by its place in the alphabet: "c" becomes "C", then 67 - 65 + 1
    // = 3.
    KeyEvent event{upper, static_cast<char32_t>(upper - 'A' + 1)};
    event.ctrl = true;
    push(event);
}

void MemoryTerminal::alt(char letter) {
    KeyEvent event = keyFor(static_cast<unsigned char>(letter));
    event.alt = true;
    push(event);
}

void MemoryTerminal::f(int n) { push(KeyEvent{key::F1 + n - 1, 0}); }

void MemoryTerminal::click(int row, int col) {
    push(MouseEvent{MouseEvent::Action::Press, row, col});
    push(MouseEvent{MouseEvent::Action::Release, row, col});
}

void MemoryTerminal::doubleClick(int row, int col) {
    click(row, col);
    push(MouseEvent{MouseEvent::Action::DoubleClick, row, col});
}

void MemoryTerminal::wheel(int row, int col, int lines) {
    const auto action = lines < 0 ? MouseEvent::Action::WheelUp : MouseEvent::Action::WheelDown;
    for (int i = 0; i < (lines < 0 ? -lines : lines); ++i) push(MouseEvent{action, row, col});
}

void MemoryTerminal::paste(std::string_view utf8) {
    // Steps queued earlier lie below this index and keep their pasted flag as it was.
    const std::size_t first = script_.size();
    type(utf8);
    for (std::size_t i = first; i < script_.size(); ++i) {
        if (auto* e = std::get_if<InputEvent>(&script_[i])) {
            if (auto* k = std::get_if<KeyEvent>(e)) k->pasted = true;
        }
    }
}

void MemoryTerminal::resize(int rows, int cols) { push(ResizeEvent{rows, cols}); }

void MemoryTerminal::end() { script_.emplace_back(End{}); }

void MemoryTerminal::then(std::function<void()> fn) { script_.emplace_back(std::move(fn)); }

void runScript(App& app, MemoryTerminal& terminal) {
    app.render();
    // pending() is tested first, so no step starts on an empty script.
    while (terminal.pending() > 0 && app.step()) {
    }
}

}  // namespace brambleton::tui
