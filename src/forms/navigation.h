#pragma once
// The keyboard navigation of the entry windows: a table per window saying
// where Enter and the arrow keys lead from each box, and the wiring that
// carries the table out on the controls.

#include <functional>

namespace brambleton::tui {
class Control;
class Window;
}  // namespace brambleton::tui

namespace brambleton::forms {

// The keys of an entry window's navigation table: Enter (character 13) and the
// arrow keys (key-down codes 37 to 40).
enum class NavKey { Enter, Left, Right, Up, Down };

// What one key does in one box of the table.
struct NavMove {
    enum class Kind { Pass, Beep, Focus };
    Kind kind = Kind::Pass;
    tui::Control* target = nullptr;  // Kind::Focus only

    // The program does nothing; an arrow key goes on to the control itself.
    static NavMove pass() { return {}; }
    // The key is refused with a beep.
    static NavMove beep() { return {Kind::Beep, nullptr}; }
    // The focus moves to target.
    static NavMove to(tui::Control& target) { return {Kind::Focus, &target}; }
};

// The window's table for one control: the move for each navigation key.
using Navigator = std::function<NavMove(NavKey)>;

// One row of an entry window's navigation table: where Enter and the four
// arrow keys lead from one box. Step{} is the row's "nothing happens".
template <typename Step>
struct NavRowOf {
    Step enter{};
    Step left{};
    Step right{};
    Step up{};
    Step down{};
};

// The entry of a row that a key picks.
template <typename Step>
[[nodiscard]] const Step& navStep(const NavRowOf<Step>& row, NavKey key) {
    switch (key) {
    case NavKey::Enter: return row.enter;
    case NavKey::Left: return row.left;
    case NavKey::Right: return row.right;
    case NavKey::Up: return row.up;
    case NavKey::Down: return row.down;
    }
    return row.enter;
}

// The plain table of the setup, course and hidden-holes windows: each target
// is the focus-order number of a control (1 = the first control of the
// window's focus order), NavPass when the program does nothing or NavBeep
// when the key is refused with a beep.
inline constexpr int NavPass = 0;
inline constexpr int NavBeep = -1;
using NavRow = NavRowOf<int>;

// The move a row gives for a key; control(n) is the control with focus-order
// number n.
template <typename ControlAt>
[[nodiscard]] NavMove navRowMove(const NavRow& row, NavKey key, ControlAt control) {
    const int target = navStep(row, key);
    if (target == NavBeep) return NavMove::beep();
    if (target == NavPass) return NavMove::pass();
    return NavMove::to(control(target));
}

// Wires a navigation table onto a control. Arrow keys: a move other than
// Pass consumes the key (the control's own caret movement does not happen).
// Enter: always discarded, then the move is made. An empty navigator only
// discards Enter.
void attachNavigation(tui::Control& control, Navigator navigate);

// Makes one move from a control (focus, beep or nothing).
void makeMove(const NavMove& move, tui::Control& from);

// For a command that Esc presses without moving the focus: takes the focus to
// the command's button first, so that the box being left gets its checks and
// formatting before the command reads the boxes. false when the box kept the
// focus (its check refused the entry): the command then stops. A hidden window
// has no box being left: true.
[[nodiscard]] bool leaveBoxFor(tui::Window& window, tui::Control& button);

}  // namespace brambleton::forms
