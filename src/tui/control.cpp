/*
 * Links a control to its window and application, combines its state with that of its containers,
 * and turns its relative rectangle into screen cells. The empty actions are defaults for derived
 * controls to override.
 */
#include "tui/control.h"

#include <stdexcept>

#include "tui/app.h"
#include "tui/controls.h"
#include "tui/window.h"

namespace brambleton::tui {

Window& Control::window() const {
    if (window_ == nullptr) throw std::logic_error("control " + name + " is not on a window");
    return *window_;
}

App& Control::app() const { return window().app(); }

void Control::setFocus() { window().focusControl(*this); }

// A control can be its window's active one while another window is active, so both are tested.
bool Control::hasFocus() const { return window_ != nullptr && window_->activeControl() == this && window_->isActive(); }

bool Control::isShown() const {
    for (const Control* c = this; c != nullptr; c = c->container_) {
        if (!c->visible) return false;
    }
    return true;
}

bool Control::isEnabled() const {
    for (const Control* c = this; c != nullptr; c = c->container_) {
        if (!c->enabled) return false;
    }
    return true;
}

bool Control::canFocus() const { return focusable() && isShown() && isEnabled(); }

Rect Control::screenRect() const {
    Rect r = rect;
    if (container_ != nullptr) {
        // The frame's inside is already in screen cells, so one addition covers nested frames: row
        // 2 inside a frame starting at row 5 gives row 7.
        const Rect inner = container_->innerRect();
        r.row += inner.row;
        r.col += inner.col;
    } else if (window_ != nullptr) {
        const Rect client = window_->clientRect();
        r.row += client.row;
        r.col += client.col;
    }
    return r;
}

bool Control::keyAction(int, int) { return false; }
void Control::charAction(int) {}
void Control::mouseAction(const MouseEvent&, int, int) {}
void Control::accessAction() {}
void Control::wheelAction(int) {}

void Control::beep() const {
    if (window_ != nullptr) window_->app().beep();
}

}  // namespace brambleton::tui
