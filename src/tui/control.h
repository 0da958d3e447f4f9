#pragma once
// The base of every control: geometry, visibility, the event handlers the
// window code sets, and focus. Texts in controls are code page 437 bytes.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "tui/terminal.h"

namespace brambleton::tui {

class App;
class Frame;
class Window;

// A rectangle in character cells. Controls: relative to their container (the
// window's client area or a Frame). Windows: the outer rectangle on the screen,
// border included.
struct Rect {
    int row = 0;
    int col = 0;
    int height = 1;
    int width = 1;
    [[nodiscard]] bool contains(int r, int c) const {
        return r >= row && r < row + height && c >= col && c < col + width;
    }
    // The cells inside a border one cell wide.
    [[nodiscard]] Rect inside() const { return {row + 1, col + 1, height - 2, width - 2}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The shift argument of key events: a bit mask.
namespace shiftMask {
inline constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}  // namespace shiftMask

enum class Alignment { Left, Center, Right };

// What a control needs to know to draw itself.
struct DrawState {
    bool focused = false;  // the control has the focus of the active window
};

class Control {
public:
    Control() = default;
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    Control(Control&&) = delete;
    Control& operator=(Control&&) = delete;

    std::string name;
    Rect rect;
    bool visible = true;
    bool enabled = true;
    bool tabStop = true;  // focusable controls: reachable with Tab

    // Events, in the order the toolkit raises them (see Window/App).
    // KeyDown: keyCode may be set to 0 to consume a key without a character.
    std::function<void(int& keyCode, int shift)> onKeyDown;
    // KeyPress: keyAscii is the code page 437 byte; set it to 0 to discard it.
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int keyCode, int shift)> onKeyUp;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void()> onClick;
    std::function<void()> onDblClick;

    // Moves the focus here. The old control's LostFocus runs first and may keep
    // the focus by calling setFocus() on itself. On a hidden window the control
    // is only remembered as the one to focus when the window is shown.
    void setFocus();
    [[nodiscard]] bool hasFocus() const;

    [[nodiscard]] bool isAdded() const { return window_ != nullptr; }
    [[nodiscard]] Window& window() const;  // std::logic_error before Window::add
    [[nodiscard]] App& app() const;
    [[nodiscard]] Frame* container() const { return container_; }
    // Visible / enabled together with every containing frame.
    [[nodiscard]] bool isShown() const;
    [[nodiscard]] bool isEnabled() const;
    // Can take the focus now: focusable kind, shown and enabled.
    [[nodiscard]] bool canFocus() const;
    // The rectangle in screen cells.
    [[nodiscard]] Rect screenRect() const;

    // ---- Used by the toolkit itself ----
    [[nodiscard]] virtual bool focusable() const { return false; }
    // The access letter (lower case) of the caption, or 0.
    [[nodiscard]] virtual char accessKey() const { return 0; }
    virtual void draw(CellBuffer& screen, const DrawState& state) const = 0;
    // Own action for a key without a character; true when the key was used.
    virtual bool keyAction(int keyCode, int shift);
    // Own action for a character (code page 437 byte, 8 Backspace, 13 Enter ...).
    virtual void charAction(int keyAscii);
    // Own action for a press or double click of the mouse at row/col relative
    // to rect (releases and the wheel never come here).
    virtual void mouseAction(const MouseEvent& event, int row, int col);
    // Alt + the access letter.
    virtual void accessAction();
    // Wheel: positive lines scroll down.
    virtual void wheelAction(int lines);
    // The text cursor in screen cells while focused, if the control shows one.
    [[nodiscard]] virtual std::optional<std::pair<int, int>> cursor() const { return {}; }

protected:
    void beep() const;

private:
    friend class Window;
    Window* window_ = nullptr;
    Frame* container_ = nullptr;
};

}  // namespace brambleton::tui
