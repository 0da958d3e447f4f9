#pragma once
// The in-memory terminal for tests: a queue of scripted events, the last
// presented frame and a beep count. Reading past the end of the script throws
// ScriptExhausted, so a test that forgets a key fails instead of hanging.
// The key events look like those of the ncurses backend.

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tui/terminal.h"

namespace brambleton::tui {

class App;

struct ScriptExhausted : std::runtime_error {
    ScriptExhausted() : std::runtime_error("script ran out of input") {}
};

class MemoryTerminal final : public Terminal {
public:
    [[nodiscard]] int rows() const override { return rows_; }
    [[nodiscard]] int cols() const override { return cols_; }
    std::optional<InputEvent> read() override;
    void present(const CellBuffer& screen, int cursorRow, int cursorCol) override;
    void beep() override { ++beeps_; }
    void setBusy(bool busy) override { busy_ = busy; }
    void setTitle(std::string_view utf8) override { titles_.emplace_back(utf8); }

    // ---- Scripting ----
    void push(const InputEvent& event);
    // UTF-8 text as typed keys (letters: keyCode the capital letter, ch the
    // character; CR or LF as Enter).
    void type(std::string_view utf8);
    // A key by code: Enter, Esc, Backspace make their character, others none.
    void press(int keyCode, bool shift = false);
    void ctrl(char letter);
    void alt(char letter);
    void f(int n);  // F1..F12
    void click(int row, int col);
    void doubleClick(int row, int col);
    void wheel(int row, int col, int lines);  // positive: down
    void paste(std::string_view utf8);        // key events marked pasted
    void resize(int rows, int cols);
    // Ends the input: read() returns nothing (the program is asked to end).
    void end();
    // Runs fn when read() reaches this point (after the frames before it were
    // presented); lets a test look at a modal window while it is open.
    void then(std::function<void()> fn);

    [[nodiscard]] std::size_t pending() const { return script_.size(); }
    [[nodiscard]] int beeps() const { return beeps_; }
    void resetBeeps() { beeps_ = 0; }
    [[nodiscard]] bool busy() const { return busy_; }
    [[nodiscard]] int presents() const { return presents_; }
    // Every title set, in order (the last is the one shown).
    [[nodiscard]] const std::vector<std::string>& titles() const { return titles_; }

    // ---- The last presented frame ----
    [[nodiscard]] const CellBuffer& screen() const { return screen_; }
    [[nodiscard]] std::string row(int r) const { return screen_.row(r); }
    [[nodiscard]] std::string text() const { return screen_.text(); }
    [[nodiscard]] int cursorRow() const { return cursorRow_; }
    [[nodiscard]] int cursorCol() const { return cursorCol_; }
    // The style of one cell of the last frame.
    [[nodiscard]] Style styleAt(int row, int col) const { return screen_.at(row, col).style; }

private:
    struct End {};
    using Step = std::variant<InputEvent, End, std::function<void()>>;
    std::deque<Step> script_;
    CellBuffer screen_;
    int cursorRow_ = -1;
    int cursorCol_ = -1;
    int rows_ = ScreenRows;
    int cols_ = ScreenCols;
    int beeps_ = 0;
    int presents_ = 0;
    bool busy_ = false;
    std::vector<std::string> titles_;
};

// Steps the app until the script is used up (a modal window still open at
// that point makes the read throw ScriptExhausted).
void runScript(App& app, MemoryTerminal& terminal);

}  // namespace brambleton::tui
