#pragma once
// The Tee Sets window: up to ten tee sets, each with a name, a Course Rating,
// a Slope Rating and, per hole, a par and a stroke index (blank takes the
// course's par and hole handicap). The box "Tee Set" picks which of the ten
// the other boxes show; the window keeps the ten as typed until Done, which
// refuses stroke indexes that are neither all blank nor each of 1 to 18 once,
// naming the tee set and the hole, and otherwise stores them all.

#include <array>
#include <string_view>

#include "core/tournament.h"
#include "forms/numeric_entry.h"
#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

namespace teeSetsText {

inline constexpr std::string_view Caption = "Tee Sets";

inline constexpr std::string_view NumberHelpCaption = "Tee Set";
inline constexpr std::string_view NumberHelp =
    "Up to 10 tee sets can be kept, numbered 1 to 10.  Type the number of the tee set to show or change;"
    " the boxes below then show that tee set.\r\n"
    "\r\n"
    "A golfer with a Handicap Index plays from one of these tee sets: its number goes in the golfer's"
    " Tee box.  A tee set can be used once it has a name, a Course Rating, a Slope Rating and a par on"
    " every hole.";

inline constexpr std::string_view NameHelpCaption = "Tee Set Name";
inline constexpr std::string_view NameHelp =
    "The name of the tee set, up to 16 characters, as the scorecard calls it.  (Examples: White,"
    " Red - Ladies)";

inline constexpr std::string_view RatingHelpCaption = "Course Rating";
inline constexpr std::string_view RatingHelp =
    "The Course Rating of the tee set, from 50.0 to 90.0 with at most one decimal (Example: 71.3).\r\n"
    "\r\n"
    "It is printed on the scorecard or the rating sign beside the Slope Rating.";

inline constexpr std::string_view SlopeHelpCaption = "Slope Rating";
inline constexpr std::string_view SlopeHelp =
    "The Slope Rating of the tee set, a whole number from 55 to 155.  113 is a course of standard"
    " difficulty.";

inline constexpr std::string_view ParHelpCaption = "Tee Set Par";
inline constexpr std::string_view ParHelp =
    "The par of each hole from this tee set, from 3 to 6.\r\n"
    "\r\n"
    "A blank box takes the par of that hole from Edit - Course Par.";

inline constexpr std::string_view StrokeIndexHelpCaption = "Stroke Index";
inline constexpr std::string_view StrokeIndexHelp =
    "The stroke index of each hole from this tee set, from 1 (the hardest hole) to 18.  Handicap"
    " strokes are given on the holes of the lowest stroke indexes first.\r\n"
    "\r\n"
    "Leave all 18 blank to take the hole handicaps from Edit - Course Handicap, or fill in all 18,"
    " each of 1 to 18 once.";

}  // namespace teeSetsText

class FrmTeeSets final : public tui::Window {
public:
    explicit FrmTeeSets(Forms& forms);

    // Shows the window; unless it is already open, it shows the tournament's
    // tee sets, from tee set 1.
    void open();
    // The window takes the tournament's tee sets (after a read or a new tournament).
    void showTournamentTees();

    tui::Label Label1, lblTeeNumber, lblName, lblRating, lblSlope;
    tui::Label lblFrontHoles, lblFrontNumbers, lblBackHoles, lblBackNumbers;
    tui::Label lblFrontPar, lblFrontSI, lblFrontSI2, lblBackPar, lblBackSI, lblBackSI2;
    tui::TextBox txtTeeNumber, txtName, txtRating, txtSlope;
    std::array<tui::TextBox, 18> txtPar;
    std::array<tui::TextBox, 18> txtSI;
    tui::CommandButton cmdDone;

    NumericEntryGroup teeGroup;  // one entry state for every numeric box

private:
    [[nodiscard]] NavMove header_Move(int number, NavKey key);
    [[nodiscard]] NavMove hole_Move(bool strokeIndex, int index, NavKey key);
    [[nodiscard]] Leave txtTeeNumber_LostFocus();
    void txtRating_LostFocus();
    void cmdDone_Click();

    // The boxes show tee set number tee (1..10) of the working copy.
    void showTee(int tee);
    // The boxes go back into the working copy's shown tee set.
    void keepBoxes();

    Forms& forms_;
    std::array<core::TeeSet, core::TeeSetCount> sets_;  // the ten as typed, until Done
    int shown_ = 1;                                     // the tee set the boxes show
};

}  // namespace brambleton::forms
