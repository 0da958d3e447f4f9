/*
 * Draws option buttons and handles their selection within a group, which is the set of option
 * buttons sharing a container in one window. Keys, clicks and the access key select through
 * setValue(true), which clears the group, sets this button and then calls onClick. Each button
 * holds its own state, and the group is gathered from the window's controls whenever it is needed.
 */
#include <algorithm>
#include <vector>

#include "tui/controls.h"
#include "tui/draw.h"
#include "tui/window.h"

namespace brambleton::tui {
namespace {

// The option buttons sharing a container with `option`, in the order added.
std::vector<OptionButton*> groupOf(const OptionButton& option) {
    std::vector<OptionButton*> out;
    if (!option.isAdded()) return out;
    for (Control* c : option.window().controls()) {
        auto* other = dynamic_cast<OptionButton*>(c);
        if (other != nullptr && other->container() == option.container()) out.push_back(other);
    }
    return out;
}

}  // namespace

char OptionButton::accessKey() const { return draw::parseCaption(caption).key(); }

// Clearing is silent, and setting a button that is already set does nothing. The others are
// cleared through value_ directly, so their onClick does not run; this button's handler runs last
// and sees the final state.
void OptionButton::setValue(bool value) {
    if (!value) {
        value_ = false;
        return;
    }
    if (value_) return;
    for (OptionButton* other : groupOf(*this)) other->value_ = false;
    value_ = true;
    if (onClick) onClick();
}

void OptionButton::draw(CellBuffer& screen, const DrawState& state) const {
    const Rect r = screenRect();
    const bool on = isEnabled();
    const Style style = on ? Style::Normal : Style::Disabled;
    draw::fill(screen, r, style);
    screen.put(r.row, r.col, value_ ? U"(•) " : U"( ) ", style);
    const draw::Caption text = draw::parseCaption(caption);
    // The mark takes four columns: a rectangle 20 wide leaves at most 16 for the caption.
    const int width = std::min(static_cast<int>(text.text.size()), r.width - 4);
    draw::putCaption(screen, r.row, r.col + 4, text, state.focused ? Style::FieldFocus : style,
                     on ? Style::AccessKey : Style::Disabled, width);
}

bool OptionButton::keyAction(int keyCode, int) {
    const bool back = keyCode == key::Up || keyCode == key::Left;
    const bool forward = keyCode == key::Down || keyCode == key::Right;
    if (!back && !forward) return false;
    const auto group = groupOf(*this);
    const auto self = std::find(group.begin(), group.end(), this);
    if (self == group.end()) return true;
    const auto n = static_cast<int>(group.size());
    int i = static_cast<int>(self - group.begin());
    for (int step = 1; step < n; ++step) {
        // Wraps at both ends; adding n covers the negative remainder. With n = 3 and i = 0, one
        // step back gives (-1 + 3) % 3 = 2.
        const int j = ((back ? i - step : i + step) % n + n) % n;
        OptionButton* target = group[static_cast<std::size_t>(j)];
        if (!target->canFocus()) continue;
        target->setFocus();
        // The focus may not have moved to the target, and then its value stays as it was.
        if (target->window().activeControl() == target) target->setValue(true);
        break;
    }
    return true;
}

void OptionButton::charAction(int keyAscii) {
    if (keyAscii == key::Space) setValue(true);
}

void OptionButton::mouseAction(const MouseEvent&, int, int) {
    // setValue would return early here, so a click on a set button calls onClick itself.
    if (value_) {
        if (onClick) onClick();
    } else {
        setValue(true);
    }
}

void OptionButton::accessAction() {
    setFocus();
    if (window().activeControl() == this) setValue(true);
}

std::optional<std::pair<int, int>> OptionButton::cursor() const {
    const Rect r = screenRect();
    return std::pair{r.row, r.col + 1};
}

}  // namespace brambleton::tui
