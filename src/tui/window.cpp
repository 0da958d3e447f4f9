/*
 * Keeps a window's controls in one list whose order serves three ends: painting runs from its
 * front, hit testing from its back, and Tab follows it. focus_ names the control that has the
 * focus, or will have it once the window is shown; focusControl moves it and runs the LostFocus
 * and GotFocus handlers. show and hide change visible_ before they tell the App, and showModal
 * adds a loop of App steps that ends when the window is hidden or the App stops stepping.
 */
#include "tui/window.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "tui/app.h"
#include "tui/controls.h"
#include "tui/draw.h"

namespace brambleton::tui {

Window::Window(App& app) : app_(app) {}

Window::~Window() { app_.forget(*this); }

void Window::add(Control& control) {
    if (control.window_ != nullptr) throw std::logic_error("control " + control.name + " added twice");
    control.window_ = this;
    control.container_ = nullptr;
    controls_.push_back(&control);
}

void Window::add(Control& control, Frame& frame) {
    if (frame.window_ != this) throw std::logic_error("frame " + frame.name + " is not on this window");
    add(control);
    // Must follow add(control), which clears container_.
    control.container_ = &frame;
}

bool Window::isActive() const { return visible_ && app_.activeWindow() == this; }

Rect Window::clientRect() const {
    const int top = menuBar != nullptr ? 2 : 1;
    // A window of 25 by 80 at 0, 0 with a menu bar gives row 2, column 1, height 22, width 78.
    return {rect.row + top, rect.col + 1, std::max(rect.height - top - 1, 0), std::max(rect.width - 2, 0)};
}

void Window::show() {
    if (!shownBefore_) {
        shownBefore_ = true;
        if (focus_ == nullptr) focus_ = firstFocusable();
    }
    // The remembered control may have become unable to take the focus while the window was hidden.
    // With no replacement it stays in focus_.
    if (focus_ != nullptr && !focus_->canFocus()) {
        if (Control* next = nextInFocusOrder(focus_, false)) focus_ = next;
    }
    if (!visible_) {
        visible_ = true;
        app_.windowShown(*this);
    } else {
        app_.activate(*this);
    }
}

void Window::showModal() {
    if (visible_) throw std::logic_error("window " + caption + " is already shown");
    // Clears modal_ also when an exception leaves the loop.
    struct ModalGuard {
        Window& w;
        ~ModalGuard() { w.modal_ = false; }
    } guard{*this};
    modal_ = true;
    show();
    app_.render();
    while (visible_ && app_.step()) {
    }
}

void Window::hide() {
    if (!visible_) return;
    visible_ = false;
    app_.windowHidden(*this);
}

void Window::focusControl(Control& target) {
    if (target.window_ != this) throw std::logic_error("control " + target.name + " is not on this window");
    if (inLostFocus_) {
        redirect_ = &target;
        return;
    }
    // canFocus() is not asked here; show() does so when the window appears.
    if (!visible_) {
        focus_ = &target;
        return;
    }
    if (!target.canFocus()) return;
    if (!isActive()) {
        focus_ = &target;
        app_.activate(*this);
        return;
    }
    if (focus_ == &target) return;
    Control* chosen = &target;
    Control* old = focus_;
    if (old != nullptr && old->onLostFocus) {
        // The handler's answer decides: old itself keeps the focus, another control replaces the
        // target, and null lets the move go on.
        Control* redirect = raiseLostFocus(*old);
        if (redirect == old) return;  // LostFocus kept the focus
        if (redirect != nullptr) chosen = redirect;
        // The handler may have hidden this window or opened another. Then the choice is only
        // noted, without GotFocus.
        if (!isActive()) {
            focus_ = chosen;
            return;
        }
    }
    focus_ = chosen;
    if (chosen->onGotFocus) chosen->onGotFocus();
}

Control* Window::raiseLostFocus(Control& old) {
    inLostFocus_ = true;
    redirect_ = nullptr;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inLostFocus_};
    old.onLostFocus();
    inLostFocus_ = false;
    return std::exchange(redirect_, nullptr);
}

void Window::focusNext(bool backwards) {
    if (Control* next = nextInFocusOrder(focus_, backwards); next != nullptr && next != focus_) {
        focusControl(*next);
    }
}

namespace {

// Tab reaches an option group at its selected option (the first one when none
// is selected) and leaves the group with the next Tab.
bool optionStop(const Window& window, const Control& c, const Control* from) {
    // With options A, B and C in one container and B selected, Tab from outside stops only at B,
    // and from B both others are refused, so the focus leaves the group.
    const auto* option = dynamic_cast<const OptionButton*>(&c);
    if (option == nullptr) return true;
    if (const auto* fromOption = dynamic_cast<const OptionButton*>(from);
        fromOption != nullptr && fromOption != option && fromOption->container() == option->container()) {
        return false;
    }
    if (option->value()) return true;
    for (const Control* other : window.controls()) {
        const auto* o = dynamic_cast<const OptionButton*>(other);
        if (o == nullptr || o->container() != option->container() || !o->canFocus()) continue;
        if (o->value()) return false;
    }
    // None selected: the first focusable option of the group.
    for (const Control* other : window.controls()) {
        const auto* o = dynamic_cast<const OptionButton*>(other);
        if (o != nullptr && o->container() == option->container() && o->canFocus()) return o == option;
    }
    return false;
}

}  // namespace

Control* Window::nextInFocusOrder(const Control* from, bool backwards) const {
    const int n = static_cast<int>(controls_.size());
    if (n == 0) return nullptr;
    int start = -1;
    if (from != nullptr) {
        const auto it = std::find(controls_.begin(), controls_.end(), from);
        if (it != controls_.end()) start = static_cast<int>(it - controls_.begin());
    }
    if (start < 0 && backwards) start = n;
    for (int step = 1; step <= n; ++step) {
        // A start of -1, or of n when going backwards, makes the first step land on index 0 or n -
        // 1. The second % n handles negatives: with n 5, start 1 and step 3 backwards, -2 becomes
        // 3.
        const int i = ((backwards ? start - step : start + step) % n + n) % n;
        Control* c = controls_[static_cast<std::size_t>(i)];
        if (c == from) continue;
        if (c->canFocus() && c->tabStop && optionStop(*this, *c, from)) return c;
    }
    return nullptr;
}

Control* Window::firstFocusable() const { return nextInFocusOrder(nullptr, false); }

Control* Window::controlAt(int row, int col) const {
    // Backwards, so that of overlapping controls the one painted last is hit.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control* c = *it;
        if (c->isShown() && c->screenRect().contains(row, col)) return c;
    }
    return nullptr;
}

void Window::draw(CellBuffer& screen, bool active) const {
    draw::fill(screen, rect, Style::Normal);
    const Style frame = active ? Style::ActiveBorder : Style::Border;
    draw::box(screen, rect, frame, active ? draw::Line::Double : draw::Line::Single);
    if (!caption.empty() && rect.width > 4) {
        std::string text = " " + caption + " ";
        const int width = rect.width - 2;
        if (static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(width));
        // Centres what is left: with a width of 20, the caption Open, 6 long with its blanks,
        // starts 7 columns in.
        const int col = rect.col + (rect.width - static_cast<int>(text.size())) / 2;
        draw::putText(screen, rect.row, col, text, frame, width);
    }
    for (const Control* c : controls_) {
        if (!c->isShown()) continue;
        c->draw(screen, DrawState{active && c == focus_});
    }
}

}  // namespace brambleton::tui
