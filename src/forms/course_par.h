#pragma once
// The Course - Par window: the par of each of the 18 holes, in the two rows of
// numeric entry boxes the hole handicaps use. Done stores them in Par and
// marks the tournament as changed; Stableford needs them.

#include <array>
#include <string_view>

#include "forms/numeric_entry.h"
#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

namespace courseParText {

inline constexpr std::string_view Caption = "Course - Par";
inline constexpr std::string_view HelpCaption = "Hole Par";
inline constexpr std::string_view Help =
    "The par of each hole, from 3 to 6, needs to be filled in only if you utilize the 'Stableford' report."
    "  Otherwise, it may be left blank.\r\n"
    "\r\n"
    "The par of each hole can usually be found on the scorecard.";

}  // namespace courseParText

class FrmCoursePar final : public tui::Window {
public:
    explicit FrmCoursePar(Forms& forms);

    // Shows the window; unless it is already open, its boxes show the par the
    // tournament holds.
    void open();
    // The boxes show the par the tournament holds (after a read or a new tournament).
    void showTournamentPar();

    tui::Label Label1, Label4, Label6;
    std::array<tui::TextBox, 18> txtPar;
    tui::CommandButton cmdDone;

    // One entry state for all 18 boxes.
    NumericEntryGroup parGroup;

private:
    [[nodiscard]] NavMove txtPar_Move(int index, NavKey key);
    [[nodiscard]] Leave txtPar_LostFocus(int index);
    void cmdDone_Click();

    Forms& forms_;
};

}  // namespace brambleton::forms
