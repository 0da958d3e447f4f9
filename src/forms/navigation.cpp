/*
 * Turns key events into focus moves. attachNavigation wraps a control's key handlers, asks the
 * navigator for a move and passes it to makeMove, which beeps, shifts the focus or does nothing.
 * Arrows are handled on key-down and Enter on key-press, so the two handlers never answer the same
 * key. leaveBoxFor stands apart, for commands that run without a focus change.
 */
#include "forms/navigation.h"

#include <utility>

#include "tui/app.h"
#include "tui/control.h"
#include "tui/events.h"
#include "tui/window.h"

namespace brambleton::forms {
namespace {

constexpr int Enter = tui::key::Enter;

// The navigation key of an arrow key code, if it is one.
bool arrowKey(int keyCode, NavKey& key) {
    switch (keyCode) {
    case tui::key::Left: key = NavKey::Left; return true;
    case tui::key::Right: key = NavKey::Right; return true;
    case tui::key::Up: key = NavKey::Up; return true;
    case tui::key::Down: key = NavKey::Down; return true;
    default: return false;
    }
}

}  // namespace

void makeMove(const NavMove& move, tui::Control& from) {
    switch (move.kind) {
    case NavMove::Kind::Pass: break;
    case NavMove::Kind::Beep: from.app().beep(); break;
    case NavMove::Kind::Focus:
        if (move.target != nullptr) move.target->setFocus();
        break;
    }
}

bool leaveBoxFor(tui::Window& window, tui::Control& button) {
    if (!window.isVisible()) return true;
    button.setFocus();
    // Asks the window who has the focus now, because a lost-focus handler may have taken it back
    // during setFocus.
    return window.activeControl() == &button;
}

void attachNavigation(tui::Control& control, Navigator navigate) {
    // navigate is copied here because the key-press handler below moves the original away; moving
    // it here as well could leave Enter without a navigator.
    control.onKeyDown = [&control, navigate, before = std::move(control.onKeyDown)](int& keyCode, int shift) {
        if (before) before(keyCode, shift);
        NavKey key{};
        if (!navigate || !arrowKey(keyCode, key)) return;
        const NavMove move = navigate(key);
        if (move.kind == NavMove::Kind::Pass) return;
        keyCode = 0;
        makeMove(move, control);
    };
    control.onKeyPress = [&control, navigate = std::move(navigate),
                          before = std::move(control.onKeyPress)](int& keyAscii) {
        if (before) before(keyAscii);
        if (keyAscii != Enter) return;
        keyAscii = 0;
        if (navigate) makeMove(navigate(NavKey::Enter), control);
    };
}

}  // namespace brambleton::forms
