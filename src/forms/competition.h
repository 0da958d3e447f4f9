#pragma once
// The Competition Options window: how equal scores are placed (the
// tie-break), how a net countback takes handicap fractions, the allowance in
// percent of the Course Handicap for each net report family, and where the
// Course Handicap of a golfer with a Handicap Index is rounded. Done stores
// the choices in the tournament.

#include <array>
#include <string_view>

#include "core/tournament.h"
#include "forms/numeric_entry.h"
#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

namespace competitionText {

inline constexpr std::string_view Caption = "Competition Options";

inline constexpr std::string_view TieBreakHelpCaption = "Tie Break";
inline constexpr std::string_view TieBreakHelp =
    "How golfers (or teams) with equal scores are placed in the ranked reports.\r\n"
    "\r\n"
    "Card: one place each, in the order the report has always listed them.\r\n"
    "\r\n"
    "Countback: equal scores are compared over the last 9 holes (10 to 18), then the last 6 (13 to 18),"
    " the last 3 (16 to 18) and the last hole (18), then the front nine's last 6 (4 to 9), last 3 (7 to 9)"
    " and hole 9.  The first of these that tells them apart decides the place.  Places decided so are"
    " marked.\r\n"
    "\r\n"
    "Shared: equal scores share the place, and the places they take are skipped: two golfers tied for"
    " 2nd are both 2nd, and the next is 4th.";

inline constexpr std::string_view FractionsHelpCaption = "Handicap Fractions";
inline constexpr std::string_view FractionsHelp =
    "In a net countback, each stretch of holes takes its share of the handicap: the last 9 holes half of"
    " it, the last 6 a third, the last 3 a sixth and the last hole an eighteenth.\r\n"
    "\r\n"
    "Exact: the shares are compared exactly, fractions and all.\r\n"
    "\r\n"
    "Rounded: each share is rounded to a whole stroke first, halves away from zero.\r\n"
    "\r\n"
    "This matters only for a net countback: with the Card or Shared tie break, and in the gross reports,"
    " the choice changes nothing.";

inline constexpr std::string_view AllowanceHelpCaption = "Allowances";
inline constexpr std::string_view AllowanceHelp =
    "For a golfer with a Handicap Index, each net report uses a Playing Handicap: this percentage of the"
    " golfer's Course Handicap, from 0 to 100.  The usual values are Low Net 95, Team Low Net 100, Best"
    " Ball 85, Stableford 95 and Net Skins 100.\r\n"
    "\r\n"
    "A golfer without an Index keeps the handicap typed on the score sheet in every report: no allowance"
    " applies to it.";

inline constexpr std::string_view RoundingHelpCaption = "Course Handicap Rounding";
inline constexpr std::string_view RoundingHelp =
    "Only the Playing Handicap: the allowance is taken of the exact Course Handicap, and only the"
    " result is rounded, as the World Handicap System asks.\r\n"
    "\r\n"
    "Round the Course Handicap first: the Course Handicap is rounded to a whole number, then the"
    " allowance is taken of it and rounded again.  Some clubs do it this way.\r\n"
    "\r\n"
    "Halves round up: 26.5 becomes 27 and a plus 2.5 becomes a plus 2.";

inline constexpr std::string_view CardStrokesHelpCaption = "Scorecards";
inline constexpr std::string_view CardStrokesHelp =
    "The format whose Playing Handicaps the printed scorecards mark as strokes (one dot a stroke on each"
    " hole where one is received), and the starting sheet shows: Low Net, Stableford, Best Ball or Net"
    " Skins, each with its allowance above.\r\n"
    "\r\n"
    "A golfer without a Handicap Index gets the strokes of the typed handicap, on the course's hole"
    " handicaps.";
}  // namespace competitionText

class FrmCompetition final : public tui::Window {
public:
    explicit FrmCompetition(Forms& forms);

    // Shows the window; unless it is already open, its options show the
    // tournament's settings.
    void open();
    // The options show the tournament's settings (after a read or a new tournament).
    void showTournamentSettings();

    tui::Frame Frame1, Frame2, Frame3, Frame4, Frame5;
    std::array<tui::OptionButton, 3> OptTieBreak;   // card, countback, shared
    std::array<tui::OptionButton, 2> OptFractions;  // exact, rounded
    // Low Net, Team Low Net, Best Ball, Stableford, Net Skins: the file's order.
    std::array<tui::Label, core::NetFamilyCount> lblAllowance;
    std::array<tui::TextBox, core::NetFamilyCount> txtAllowance;
    std::array<tui::OptionButton, 2> OptRounding;  // once, course first
    // Low Net, Stableford, Best Ball, Net Skins: whose Playing Handicaps the
    // scorecards' dots and the starting sheet show.
    std::array<tui::OptionButton, 4> OptCardStrokes;
    tui::CommandButton cmdDone;

    NumericEntryGroup allowanceGroup;  // one entry state for the five boxes

private:
    void attachEnterMoves();
    [[nodiscard]] NavMove txtAllowance_Move(int index, NavKey key);
    [[nodiscard]] Leave txtAllowance_LostFocus(int index);
    void cmdDone_Click();

    Forms& forms_;
};

}  // namespace brambleton::forms
