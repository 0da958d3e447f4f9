#pragma once
// The Golfer Details window, opened from the score sheet's Details button:
// the golfer's Handicap Index, the tee set it is played from and the member
// number. The Tee takes a number only while an Index is filled in; the tee
// set's name shows beside it. Done hands the three back to the score sheet,
// which stores them with the card.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/tournament.h"
#include "forms/numeric_entry.h"
#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

namespace golferDetailsText {

inline constexpr std::string_view Caption = "Golfer Details";

inline constexpr std::string_view IndexHelpCaption = "Handicap Index";
inline constexpr std::string_view IndexHelp =
    "The golfer's Handicap Index, such as 12.4 or 54, from +10.0 to 54.0 with at most one decimal."
    "  Type a plus index with its plus sign: +2.4.\r\n"
    "\r\n"
    "With an Index, the reports work out the golfer's handicap for the tee played and each report's"
    " allowance (Edit - Competition Options), and the score sheet shows the Course Handicap.\r\n"
    "\r\n"
    "Leave it blank to use the handicap typed on the score sheet.";

inline constexpr std::string_view TeeHelpCaption = "Tee";
inline constexpr std::string_view TeeHelp =
    "The number of the tee set the golfer plays from, 1 to 10 (Edit - Tee Sets).  It is needed with an"
    " Index, and it can be filled in only when the Index is.\r\n"
    "\r\n"
    "The tee set needs a name, a Course Rating, a Slope Rating and a par on every hole.";

inline constexpr std::string_view MemberHelpCaption = "Member Number";
inline constexpr std::string_view GroupHelpCaption = "Group";
inline constexpr std::string_view GroupHelp =
    "The number of the group the golfer plays in, 1 to 99, or blank for none.  A group holds at most"
    " four golfers.  The scorecards, the starting sheet and the cart signs (Reports menu) are made from"
    " the groups.";

inline constexpr std::string_view StartHelpCaption = "Start Hole";
inline constexpr std::string_view StartHelp =
    "The hole the golfer starts from, 1 to 18.  Blank means hole 1.  Groups with the same time and the"
    " same start hole are a shotgun start: the starting sheet labels them 1A, 1B and so on.";

inline constexpr std::string_view TimeHelpCaption = "Start Time";
inline constexpr std::string_view TimeHelp = "The golfer's start time, in 24 hours: 08:30 or 14:05.  Blank for none.";

inline constexpr std::string_view MemberHelp =
    "The golfer's member number, up to 16 characters.  An import of golfers with member numbers"
    " updates the golfer with the same number.";

}  // namespace golferDetailsText

// What the window shows and gives back.
struct GolferDetails {
    std::optional<std::int16_t> index;  // tenths, below 0 a plus index
    std::int16_t tee = 0;               // 1..10, 0 = none
    std::string member;
    std::int16_t group = 0;            // 1..99, 0 = none
    std::int16_t start = 0;            // start hole 1..18, 0 = blank
    std::int16_t time = core::NoTime;  // minutes after midnight
};

class FrmGolferDetails final : public tui::Window {
public:
    explicit FrmGolferDetails(Forms& forms);

    // Shows details modally; Done (or Esc) hands the boxes' values to done.
    void open(const GolferDetails& details, std::function<void(const GolferDetails&)> done);

    tui::Label Label1, lblIndex, lblTee, lblTeeName, lblMember, lblGroup, lblStart, lblTime;
    tui::TextBox txtIndex, txtTee, txtMember, txtGroup, txtStart, txtTime;
    tui::CommandButton cmdDone;

    NumericEntryGroup teeGroup, groupGroup, startGroup;

private:
    void txtIndex_LostFocus();
    [[nodiscard]] Leave txtTee_LostFocus();
    void showTeeName();
    void txtTime_LostFocus();
    // The entry rules and navigation of the Group, Start and Time boxes.
    void attachStartBoxes();
    void cmdDone_Click();

    Forms& forms_;
    std::function<void(const GolferDetails&)> done_;
};

}  // namespace brambleton::forms
