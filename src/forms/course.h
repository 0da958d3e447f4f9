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
