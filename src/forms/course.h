#pragma once
// The Course - Hole Handicaps window: the handicap (stroke index) of each of
// the 18 holes, in two rows of numeric entry boxes. Done stores them in
// HoleHdcp and marks the tournament as changed.

#include <array>
#include <string_view>

#include "forms/numeric_entry.h"
#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

namespace courseText {

inline constexpr std::string_view Caption = "Course - Hole Handicaps";
inline constexpr std::string_view HelpCaption = "Hole Handicap";
inline constexpr std::string_view Help =
    "The handicap for each hole needs to be filled in only if you utilize the 'Teams-Best Ball' report."
    "  Otherwise, they may be left blank.\r\n"
    "\r\n"
    "The hole handicaps can usually be found on the scorecard.";

}  // namespace courseText

// One row of an entry window's navigation table: where Enter and the four
// arrow keys lead from one box, each as the focus-order number of the target
// (1 = the first control of the window's focus order), NavPass when the
// program does nothing or NavBeep when the key is refused with a beep. Used by
// the setup, course and hidden-holes windows.
inline constexpr int NavPass = 0;
inline constexpr int NavBeep = -1;
struct NavRow {
    int enter = NavPass;
    int left = NavPass;
    int right = NavPass;
    int up = NavPass;
    int down = NavPass;
};

// The move a row gives for a key; control(n) is the control with focus-order
// number n.
template <typename ControlAt>
[[nodiscard]] NavMove navRowMove(const NavRow& row, NavKey key, ControlAt control) {
    int target = NavPass;
    switch (key) {
    case NavKey::Enter: target = row.enter; break;
    case NavKey::Left: target = row.left; break;
    case NavKey::Right: target = row.right; break;
    case NavKey::Up: target = row.up; break;
    case NavKey::Down: target = row.down; break;
    }
    if (target == NavBeep) return NavMove::beep();
    if (target == NavPass) return NavMove::pass();
    return NavMove::to(control(target));
}

class FrmCourseInfo final : public tui::Window {
public:
    explicit FrmCourseInfo(Forms& forms);

    tui::Label Label1, Label4, Label6;
    std::array<tui::TextBox, 18> txtHdcp;
    tui::CommandButton cmdDone;

    // One entry state for all 18 boxes.
    NumericEntryGroup hdcpGroup;

private:
    [[nodiscard]] NavMove txtHdcp_Move(int index, NavKey key);
    void cmdDone_Click();

    Forms& forms_;
};

}  // namespace brambleton::forms
