/*
 * Runs the event loop of a text-screen interface over a stack of windows, the last of which is
 * active. Each step reads one event, routes it to the open menu, a window or a control, and draws
 * the whole stack again. Showing, hiding and activating a window alter the stack first and call
 * changeActive when the active window changes. The handlers raised on the way may show windows or
 * move the focus, so the code after them asks again which window or control is current.
 */
#include "tui/app.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "text/cp437.h"
#include "tui/controls.h"
#include "tui/draw.h"
#include "tui/menu.h"
#include "tui/menu_controller.h"
#include "tui/window.h"

namespace brambleton::tui {
namespace {

// The key code of a typed character: derived from the character itself, so
// that whatever code the backend sent, punctuation never looks like an arrow
// key; control characters keep the backend's code.
int keyCodeOf(char32_t ch, int backendCode, bool& shift) {
    if (ch < 32 || ch == 127) return backendCode;
    const CharacterKey key = characterKey(ch);
    shift = shift || key.shift;
    return key.keyCode;
}

}  // namespace

std::string FileDialogResult::path() const {
    if (directory.empty()) return fileName;
    if (directory.back() == '/') return directory + fileName;
    return directory + "/" + fileName;
}

// The result lies between 1 and 99. Empty text, text that begins with no number, zero and negative
// numbers give 1; whatever follows the number is ignored, so "12 pages" gives 12.
int printCopies(std::string_view text) {
    // The number the text begins with, as a decimal value.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    double sign = 1;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') sign = -1;
        ++i;
    }
    double value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') value = value * 10 + (text[i++] - '0');
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10)
            value += (text[i] - '0') * scale;
    }
    value *= sign;
    // Testing the upper limit first keeps a very long row of digits away from lround, whose result
    // could not hold it. Halves round up: "2.5" gives 3, whereas "0.9" is below 1 and falls
    // through to 1.
    if (value > 99) return 99;
    if (value >= 1) return static_cast<int>(std::lround(value));
    return 1;
}

App::App(Terminal& terminal) : terminal_(terminal), menu_(std::make_unique<MenuController>(*this)) {}

// Defined here, where MenuController is a complete type, because the unique_ptr member must be
// able to delete it.
App::~App() = default;

bool App::step() {
    if (quit_) return false;
    std::optional<InputEvent> event = terminal_.read();
    if (!event) {
        quit_ = true;
        return false;
    }
    dispatch(*event);
    render();
    return !quit_;
}

void App::run() {
    render();
    while (step()) {
    }
}

void App::showModal(Window& window) { window.showModal(); }

Window* App::activeWindow() const { return stack_.empty() ? nullptr : stack_.back(); }

// A window still remembers its focus_ after that control was hidden or disabled, so canFocus() is
// asked at every call and such a control gets no keys.
Control* App::focusedControl() const {
    Window* w = activeWindow();
    if (w == nullptr || w->focus_ == nullptr || !w->focus_->canFocus()) return nullptr;
    return w->focus_;
}

void App::beep() { terminal_.beep(); }

void App::setBusy(bool busy) {
    busy_ = busy;
    terminal_.setBusy(busy);
}

bool App::menuOpen() const { return menu_->isOpen(); }

void App::openMenu(Window& window, int topIndex, bool dropDown) { menu_->open(window, topIndex, dropDown); }

Window* App::modalTop() const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if ((*it)->modal_) return *it;
    }
    return nullptr;
}

// With the stack main, modal, modeless (bottom to top), main at 0 is below the modal window at 1,
// and the modeless window at 2 is not. A window that is not in the stack is found at end() and so
// does not count as below.
bool App::belowModal(const Window& window) const {
    const Window* modal = modalTop();
    if (modal == nullptr || modal == &window) return false;
    const auto pos = [&](const Window* w) { return std::find(stack_.begin(), stack_.end(), w); };
    return pos(&window) < pos(modal);
}

// Call this after altering the stack: "to" gets its handlers only if it is on top by then. Either
// side may be null. The order is LostFocus, onDeactivate, onActivate, GotFocus; the two focus
// events also need raisesFocusEvents on both windows, the other two do not.
void App::changeActive(Window* from, Window* to) {
    if (from == to) return;
    if (menu_->isOpen()) menu_->close();
    const bool events = (from == nullptr || from->raisesFocusEvents) && (to == nullptr || to->raisesFocusEvents);
    if (from != nullptr) {
        Control* old = from->focus_;
        if (events && old != nullptr && old->onLostFocus) {
            if (Control* r = from->raiseLostFocus(*old)) from->focus_ = r;
        }
        if (from->onDeactivate) from->onDeactivate();
    }
    // The handlers above may have shown or hidden a window; if "to" is no longer on top, it must
    // not be told that it is active.
    if (to != nullptr && activeWindow() == to) {
        if (to->onActivate) to->onActivate();
        Control* now = to->focus_;
        if (events && now != nullptr && now->canFocus() && now->onGotFocus && activeWindow() == to) now->onGotFocus();
    }
}

void App::windowShown(Window& window) {
    Window* before = activeWindow();
    stack_.push_back(&window);
    changeActive(before, &window);
}

void App::windowHidden(Window& window) {
    const bool wasTop = activeWindow() == &window;
    std::erase(stack_, &window);
    if (menu_->window() == &window) menu_->close();
    if (wasTop) changeActive(&window, activeWindow());
}

// Drops the plain pointers to the window, which would dangle once it is gone. Unlike windowHidden
// it skips changeActive, and with it the LostFocus and onDeactivate handlers of the dying window.
void App::forget(Window& window) {
    std::erase(stack_, &window);
    if (menu_->window() == &window) menu_->close();
    if (main_ == &window) main_ = nullptr;
}

void App::activate(Window& window) {
    if (!window.visible_) return;
    Window* before = activeWindow();
    if (before == &window) return;
    if (belowModal(window)) return;
    std::erase(stack_, &window);
    stack_.push_back(&window);
    changeActive(before, &window);
}

void App::render() {
    screen_.fill(Cell{U' ', Style::Desktop});
    Window* active = activeWindow();
    for (const Window* w : stack_) {
        w->draw(screen_, w == active);
        if (w->menuBar != nullptr) menu_->drawBar(screen_, *w);
    }
    if (const Window* owner = menu_->window()) menu_->drawBar(screen_, *owner);  // over any window covering it
    menu_->drawOpen(screen_);
    int row = -1;
    int col = -1;
    if (!menu_->isOpen()) {
        if (Control* focus = focusedControl()) {
            if (auto c = focus->cursor(); c && CellBuffer::inside(c->first, c->second)) {
                row = c->first;
                col = c->second;
            }
        }
    }
    terminal_.present(screen_, row, col);
    if (terminalTitle) {
        // shownTitle_ is unset at first and so differs from any string: even an empty first title
        // is sent.
        if (std::string now = terminalTitle(); now != shownTitle_) {
            terminal_.setTitle(now);
            shownTitle_ = std::move(now);
        }
    }
}

void App::dispatch(const InputEvent& event) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) dispatchKey(*key);
    else if (const auto* mouse = std::get_if<MouseEvent>(&event)) dispatchMouse(*mouse);
}

Window* App::menuWindowFor(Window& active) const {
    if (active.menuBar != nullptr) return &active;
    if (modalTop() == nullptr && main_ != nullptr && main_->visible_ && main_->menuBar != nullptr) return main_;
    return nullptr;
}

bool App::routeAccessKey(Window& window, char letter) {
    // Controls without an access letter report 0, so a 0 let through here would match the first of
    // them that is shown and enabled.
    if (letter == 0) return false;
    for (Control* c : window.controls_) {
        if (c->isShown() && c->isEnabled() && c->accessKey() == letter) {
            c->accessAction();
            return true;
        }
    }
    if (Window* w = menuWindowFor(window)) {
        const int index = MenuController::barItemWithKey(*w, letter);
        if (index >= 0) {
            menu_->open(*w, index, true);
            return true;
        }
    }
    return false;
}

void App::dispatchKey(const KeyEvent& event) {
    bool shift = event.shift;
    int keyCode = event.keyCode;
    int ascii = 0;
    const bool isChar = event.ch != 0;
    if (isChar) {
        const auto byte = text::unicodeToCp437(event.ch);
        if (!byte) {
            beep();
            return;
        }
        ascii = *byte;
        keyCode = keyCodeOf(event.ch, event.keyCode, shift);
    }
    // Built after keyCodeOf, which may have added Shift: a typed '(' counts as '9' with Shift even
    // if the backend reported no Shift.
    const int mask =
        (shift ? shiftMask::Shift : 0) | (event.ctrl ? shiftMask::Ctrl : 0) | (event.alt ? shiftMask::Alt : 0);
    Window* window = activeWindow();
    if (window == nullptr) return;
    if (menu_->isOpen()) {
        menu_->key(keyCode, ascii, isChar);
        return;
    }
    // Without a menu F10 is an ordinary key.
    if (!isChar && keyCode == key::F10 && !event.alt && openFirstMenu(*window)) return;
    if (event.alt && isChar) {
        if (routeAccessKey(*window, draw::accessLetter(ascii))) return;
        // With 0 the key cannot press the default or cancel button, and deliverKey raises KeyDown
        // and KeyUp for it but neither KeyPress nor the control's own action.
        ascii = 0;  // Alt + key makes no character
    }
    if (!isChar && keyCode == key::Tab && !event.alt) {
        window->focusNext(shift);
        return;
    }
    Control* focus = focusedControl();
    // The window's buttons come before the focused control, which sees no KeyDown for an Enter or
    // Esc that a button took. A hidden or disabled button leaves the key to the control.
    if (clickWindowButton(*window, ascii, focus)) return;
    if (focus != nullptr) deliverKey(focus, keyCode, mask, ascii);
}

bool App::openFirstMenu(Window& window) {
    Window* w = menuWindowFor(window);
    if (w == nullptr) return false;
    const auto slots = w->menuBar->items();
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const MenuItem& item = *slots[static_cast<std::size_t>(i)];
        if (item.visible && item.enabled) {
            menu_->open(*w, i, false);
            return true;
        }
    }
    return false;
}

// Enter is the window's default button, unless a button has the focus; Esc
// is its cancel button.
bool App::clickWindowButton(Window& window, int ascii, Control* focus) {
    CommandButton* button = nullptr;
    if (ascii == key::Enter && dynamic_cast<CommandButton*>(focus) == nullptr) button = window.defaultButton;
    else if (ascii == key::Escape) button = window.cancelButton;
    if (button == nullptr || !button->isShown() || !button->isEnabled()) return false;
    button->click();
    return true;
}

// KeyDown may change only the copy in code; KeyUp still gets the original keyCode. Setting code to
// 0 does not stop a key with a character, since the branch tests keyAscii. The focus is checked
// again after each handler because a handler may move it, and a control that has lost it must not
// act on the key.
void App::deliverKey(Control* control, int keyCode, int shift, int keyAscii) {
    int code = keyCode;
    if (control->onKeyDown) control->onKeyDown(code, shift);
    if (control->hasFocus()) {
        if (keyAscii != 0) {
            int ascii = keyAscii;
            if (control->onKeyPress) control->onKeyPress(ascii);
            if (ascii != 0 && control->hasFocus()) control->charAction(ascii);
        } else if (code != 0 && (shift & shiftMask::Alt) == 0) {
            control->keyAction(code, shift);
        }
    }
    if (Control* now = focusedControl(); now != nullptr && now->onKeyUp) now->onKeyUp(keyCode, shift);
}

Window* App::windowAt(int row, int col) const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if ((*it)->rect.contains(row, col)) return *it;
    }
    return nullptr;
}

void App::dispatchMouse(const MouseEvent& event) {
    if (menu_->isOpen() && menu_->mouse(event)) return;
    const bool wheel = event.action == MouseEvent::Action::WheelUp || event.action == MouseEvent::Action::WheelDown;
    const bool press = event.action == MouseEvent::Action::Press || event.action == MouseEvent::Action::DoubleClick;
    if (!wheel && !press) return;
    Window* target = windowAt(event.row, event.col);
    if (target == nullptr) return;
    if (belowModal(*target)) {
        if (press) beep();
        return;
    }
    Control* c = target->controlAt(event.row, event.col);
    if (wheel) {
        if (c != nullptr && c->isEnabled()) c->wheelAction(event.action == MouseEvent::Action::WheelUp ? -3 : 3);
        return;
    }
    // Tested before the window is activated, so opening a menu of a window further down leaves the
    // stack as it is.
    if (pressOnMenuBar(*target, event)) return;
    if (target != activeWindow()) {
        // A click on a control of another window gives the focus straight to
        // that control: the control the window remembered sees no GotFocus
        // and LostFocus of its own on the way.
        if (c != nullptr && c->canFocus()) c->setFocus();
        else activate(*target);
    }
    // The focus change above can be refused, or its handlers can bring up another window; the
    // press is then dropped.
    if (c == nullptr || !c->isEnabled() || activeWindow() != target) return;
    clickControl(*c, event);
}

// A press on a title of the window's menu bar opens that menu (when enabled).
bool App::pressOnMenuBar(Window& target, const MouseEvent& event) {
    const int bar = MenuController::barItemAt(target, event.row, event.col);
    if (bar < 0) return false;
    const MenuItem& item = *target.menuBar->items()[static_cast<std::size_t>(bar)];
    if (item.enabled) menu_->open(target, bar, true);
    return true;
}

// A press on an enabled control of the active window: a focusable control
// takes the focus and the press; any other control but a frame is clicked.
void App::clickControl(Control& c, const MouseEvent& event) {
    const Rect r = c.screenRect();
    if (c.focusable()) {
        c.setFocus();
        if (!c.hasFocus()) return;
        // Turns screen cells into cells within the control: a press at row 10 on a control that
        // starts at screen row 8 gives row 2.
        c.mouseAction(event, event.row - r.row, event.col - r.col);
    } else if (dynamic_cast<Frame*>(&c) == nullptr) {
        if (event.action == MouseEvent::Action::DoubleClick) {
            if (c.onDblClick) c.onDblClick();
        } else if (c.onClick) {
            c.onClick();
        }
    }
}

}  // namespace brambleton::tui
