#pragma once
// Laying out a window: one call gives a control its name, its rectangle
// ({row, column, height, width} in its container) and, for the controls that
// show one, its caption. It returns the control, so a window can add it in
// the same statement.

#include <concepts>
#include <string>
#include <string_view>

#include "tui/control.h"

namespace brambleton::tui {

template <std::derived_from<Control> C>
C& place(C& control, std::string_view name, Rect rect) {
    control.name = std::string(name);
    control.rect = rect;
    return control;
}

// Labels, command buttons, frames and option buttons.
template <std::derived_from<Control> C>
requires requires(C& c) { c.caption = std::string(); }
C& place(C& control, std::string_view name, Rect rect, std::string_view caption) {
    place(control, name, rect);
    control.caption = std::string(caption);
    return control;
}

}  // namespace brambleton::tui
