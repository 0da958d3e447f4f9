/*
 * Draws a push button and turns Enter, Space, mouse presses and its access letter into click(),
 * which raises onClick. The border is worked out at each draw from the window's focused control
 * and default button, so it follows the focus without stored state.
 */
#include "tui/controls.h"
#include "tui/draw.h"
#include "tui/window.h"

namespace brambleton::tui {

char CommandButton::accessKey() const { return draw::parseCaption(caption).key(); }

void CommandButton::click() {
    if (onClick) onClick();
}

void CommandButton::draw(CellBuffer& screen, const DrawState& state) const {
    const Rect r = screenRect();
    const bool on = isEnabled();
    const Style style = !on ? Style::Disabled : state.focused ? Style::ButtonFocus : Style::Button;
    draw::fill(screen, r, style);
    // The double border marks the button that Enter presses: the focused
    // button, else the window's default button.
    bool isDefault = false;
    if (isAdded()) {
        // The cast gives null when something other than a command button is active; the window's
        // default button then gets the double border.
        const auto* focusedButton = dynamic_cast<const CommandButton*>(window().activeControl());
        isDefault = focusedButton != nullptr && focusedButton->isEnabled() ? focusedButton == this
                                                                           : window().defaultButton == this;
    }
    int row = r.row + r.height / 2;
    Rect inner = r;
    if (r.height >= 3 && r.width >= 3) {
        draw::box(screen, r, style, isDefault ? draw::Line::Double : draw::Line::Single);
        inner = r.inside();
        row = inner.row + inner.height / 2;
    }
    const draw::Caption text = draw::parseCaption(caption);
    // Cutting before centring keeps the offset from going negative; 6 characters in 8 cells start
    // at offset 1.
    const int length = std::min(static_cast<int>(text.text.size()), inner.width);
    draw::putCaption(screen, row, inner.col + (inner.width - length) / 2, text, style,
                     on ? Style::AccessKey : Style::Disabled, length);
}

void CommandButton::charAction(int keyAscii) {
    if (keyAscii == key::Enter || keyAscii == key::Space) click();
}

void CommandButton::mouseAction(const MouseEvent&, int, int) { click(); }

void CommandButton::accessAction() {
    setFocus();
    // The old control's LostFocus may keep the focus, and then no click is raised.
    if (window().activeControl() == this) click();
}

}  // namespace brambleton::tui
