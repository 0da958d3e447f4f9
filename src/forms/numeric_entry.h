#pragma once
// The numeric entry box and the keyboard navigation of the entry windows.
//
// A numeric entry box is a tui::TextBox that takes decimal digits only. Boxes
// belong to a group (NumericEntryGroup) that shares one entry state, KeyMode:
// "TAB" right after the focus arrives in any box of the group, "NUM" once a
// digit or Backspace has been accepted. The rules, per key press:
//
//   focus arrives    KeyMode becomes "TAB"; nothing is selected.
//   Enter (13)       discarded; the window's navigation moves the focus.
//   other character  1. KeyMode is not "NUM": the text is emptied first, so the
//                       first key after the focus arrives replaces the entry
//                       (accepted or not); a first Backspace simply empties it.
//                    2. The text already holds maxLength characters or more:
//                       refused with a beep, unless it is Backspace, or unless
//                       selectionExempt is set and part of the text is selected.
//                    3. A digit or Backspace is accepted and KeyMode becomes
//                       "NUM"; anything else is refused with a beep.
//   focus leaves     the hook onLeave runs (window checks, totals); then the
//                    text is right-justified: the last justifyWidth characters
//                    of three blanks followed by the text.
//
// Use from a window (the group and the boxes are members of the window, so
// they live as long as each other):
//
//     NumericEntryGroup scoreGroup;   // one KeyMode for all 18 boxes
//     ...
//     scoreGroup.attach(txtScore[k], {.maxLength = 2},
//                       {.navigate = [this, k](NavKey key) { return scoreMove(k, key); },
//                        .onLeave = [this] { showTotal(); return Leave::Go; }});
//     wireF1Help(txtScore[k], forms_, caption, text);
//
// attach() and attachNavigation() chain with the handlers the control already
// has (those run first, and a key they discard by setting it to 0 is not seen
// here), so wiring order does not matter, and wireF1Help may come before or
// after. Handlers assigned later with "=" replace everything attached before.

#include <functional>
#include <string>
#include <string_view>

namespace brambleton::tui {
class Control;
class TextBox;
class Window;
}  // namespace brambleton::tui

namespace brambleton::forms {

// ---- Keyboard navigation tables ----

// The keys of an entry window's navigation table: Enter (character 13) and the
// arrow keys (key-down codes 37 to 40).
enum class NavKey { Enter, Left, Right, Up, Down };

// What one key does in one box of the table.
struct NavMove {
    enum class Kind { Pass, Beep, Focus };
    Kind kind = Kind::Pass;
    tui::Control* target = nullptr;   // Kind::Focus only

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

// ---- Numeric entry box ----

struct NumericEntrySettings {
    int maxLength = 3;             // characters the box holds
    bool selectionExempt = false;  // selected text lets a character past maxLength
    int justifyWidth = 3;          // width of the right-justified text on leaving
};

// What a window's LostFocus check decides.
enum class Leave {
    Go,     // the focus moves on
    Stay,   // the focus stays in the box (the hook has beeped and emptied it);
            // the box is still right-justified and the next key replaces its text
};

struct NumericEntryHooks {
    Navigator navigate;                  // Enter and the arrow keys
    std::function<Leave()> onLeave;      // runs before the right-justification
};

// One entry-state group: its boxes share KeyMode.
class NumericEntryGroup {
public:
    NumericEntryGroup() = default;
    NumericEntryGroup(const NumericEntryGroup&) = delete;
    NumericEntryGroup& operator=(const NumericEntryGroup&) = delete;

    std::string KeyMode = "TAB";   // "TAB" or "NUM"

    // Makes box a numeric entry box of this group. The box's own maxLength is
    // set to 0: the length rule above takes its place. The group must outlive
    // the box's handlers (make both members of the same window).
    void attach(tui::TextBox& box, NumericEntrySettings settings, NumericEntryHooks hooks = {});

private:
    // The key-press rule, for a box of this group.
    void keyPress(tui::TextBox& box, const NumericEntrySettings& settings, int& keyAscii);
};

// The number a box's text spells: leading blanks skipped, an optional sign,
// then the digits up to the first other character; blank (or no digits) gives
// 0. Values are capped at -32768 and 32767 so that a 16-bit variable can
// always hold them.
[[nodiscard]] int numericValue(std::string_view text);

// The last `width` characters of three blanks followed by text ("7" -> "  7").
[[nodiscard]] std::string rightJustify(std::string_view text, int width);

// A value as a number box shows it when loaded: decimal digits preceded by one
// blank (the sign position; a minus sign when negative), empty for 0.
[[nodiscard]] std::string numberBoxText(int value);

}  // namespace brambleton::forms
