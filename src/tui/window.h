#pragma once
// A window: caption, outer rectangle, border, optional menu bar, controls.
// Windows are created once and live as long as the App; they are shown and
// hidden, never destroyed, and may not be copied or moved.

#include <functional>
#include <string>
#include <vector>

#include "tui/control.h"

namespace brambleton::tui {

class App;
class CommandButton;
class Frame;
class MenuBar;

class Window {
public:
    explicit Window(App& app);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    Window(Window&&) = delete;
    Window& operator=(Window&&) = delete;

    std::string caption;                      // code page 437, centred in the top border
    Rect rect{0, 0, ScreenRows, ScreenCols};  // screen cells, border included
    MenuBar* menuBar = nullptr;               // shown on the row below the top border
    CommandButton* defaultButton = nullptr;   // Enter presses it
    CommandButton* cancelButton = nullptr;    // Esc presses it

    std::function<void()> onActivate;    // became the active window
    std::function<void()> onDeactivate;  // another window became active

    // Registers a control; focusable controls join the focus order in the
    // order they are added. With a frame, the control is placed inside it.
    void add(Control& control);
    void add(Control& control, Frame& frame);
    template <typename Array>
    void addAll(Array& controls) {
        for (auto& c : controls) add(c);
    }
    template <typename Array>
    void addAll(Array& controls, Frame& frame) {
        for (auto& c : controls) add(c, frame);
    }

    // Modeless: shows (or raises) the window and makes it active.
    void show();
    // Modal: shows the window and runs a nested event loop until it is hidden;
    // afterwards the previously active window and its focus are restored.
    void showModal();
    void hide();
    [[nodiscard]] bool isVisible() const { return visible_; }
    [[nodiscard]] bool isModal() const { return modal_; }
    [[nodiscard]] bool isActive() const;

    // The control that has (or will have, when shown) the focus.
    [[nodiscard]] Control* activeControl() const { return focus_; }
    [[nodiscard]] const std::vector<Control*>& controls() const { return controls_; }
    [[nodiscard]] App& app() const { return app_; }

    // The client area in screen cells: inside the border, below the menu bar.
    [[nodiscard]] Rect clientRect() const;

    // ---- Used by the toolkit itself ----
    void draw(CellBuffer& screen, bool active) const;
    // Moves the focus, running LostFocus / GotFocus (see Control::setFocus).
    void focusControl(Control& target);
    // Tab / Shift+Tab: the next / previous control in the focus order.
    void focusNext(bool backwards);
    // The focusable control after `from` in the focus order (wrapping), or null.
    [[nodiscard]] Control* nextInFocusOrder(const Control* from, bool backwards) const;
    // The first focusable control, or null.
    [[nodiscard]] Control* firstFocusable() const;
    // The topmost control under a screen cell that reacts to the mouse, or null.
    [[nodiscard]] Control* controlAt(int row, int col) const;
    // False: the LostFocus / GotFocus of the controls of other windows stay
    // silent when this window comes and goes (message boxes, common dialogs).
    bool raisesFocusEvents = true;

private:
    friend class App;
    App& app_;
    std::vector<Control*> controls_;
    Control* focus_ = nullptr;
    bool visible_ = false;
    bool modal_ = false;
    bool shownBefore_ = false;
    // Runs old's LostFocus; a setFocus during it only records the control it
    // names, which comes back (null for none) for the caller to focus.
    Control* raiseLostFocus(Control& old);
    // LostFocus bookkeeping: a setFocus during LostFocus redirects the move.
    bool inLostFocus_ = false;
    Control* redirect_ = nullptr;
};

}  // namespace brambleton::tui
