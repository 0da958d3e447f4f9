#pragma once
// The Best N Per Hole window: how many scores of a team count on each of the
// 18 holes in the Team Best N reports (1 to 4, a blank box counts 2), in the
// two rows of boxes the course windows use, and the format's allowance. Done
// stores them and marks the tournament as changed.

#include <array>
#include <string_view>

#include "forms/numeric_entry.h"
#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

namespace bestNText {

inline constexpr std::string_view Caption = "Best N Per Hole";
inline constexpr std::string_view HelpCaption = "Best N Per Hole";
inline constexpr std::string_view Help =
    "How many scores of each team count on each hole in the Team Best N reports, from 1 to 4.  A blank box"
    " counts 2.  (Examples: 1 on the par 5s, 2 on the par 4s and 3 on the par 3s; 4 on the last hole.)\r\n"
    "\r\n"
    "A team with fewer scores than that on some hole is listed as not ranked, with that hole.";
inline constexpr std::string_view AllowanceHelpCaption = "Best N Allowance";
inline constexpr std::string_view AllowanceHelp =
    "The percentage of a golfer's Course Handicap played in the Team Best N Net report, from 0 to 100,"
    " for golfers with a Handicap Index.  Golfers without one play off the handicap typed on their card.\r\n"
    "\r\n"
    "The recommended figures:  best 1 of 4 is 75, best 2 of 4 is 85, best 3 of 4 is 100, all 4 of 4 is"
    " 100.\r\n"
    "\r\n"
    "Teams level on score are decided by the tie-break of Competition Options; a countback goes over the"
    " team's hole totals, so a member's card with only a total does not stop it, as it does in Team Low"
    " Net.";

}  // namespace bestNText

class FrmBestN final : public tui::Window {
public:
    explicit FrmBestN(Forms& forms);

    // Shows the window; unless it is already open, its boxes show what the
    // tournament holds.
    void open();
    // The boxes show what the tournament holds (after a read or a new tournament).
    void showTournamentBestN();

    tui::Label Label1, Label4, Label6, lblAllowance;
    std::array<tui::TextBox, 18> txtBestN;
    tui::TextBox txtAllowance;
    tui::CommandButton cmdDone;

    // One entry state for the 18 boxes and the allowance.
    NumericEntryGroup bestNGroup;

private:
    [[nodiscard]] NavMove txtBestN_Move(int index, NavKey key);
    [[nodiscard]] NavMove txtAllowance_Move(NavKey key);
    void cmdDone_Click();

    Forms& forms_;
};

}  // namespace brambleton::forms
