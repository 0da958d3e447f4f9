#pragma once
// The Callaway Hidden Holes window: up to three holes whose scores the
// Callaway handicap never deducts. Done stores them in HiddenHole (hole
// number minus 1, -1 for a blank box) and leaves DataChanged as it was.

#include <array>
#include <string_view>

#include "forms/numeric_entry.h"
#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

namespace callawayText {

inline constexpr std::string_view Caption = "Callaway Hidden Holes";
inline constexpr std::string_view HelpCaption = "HELP-CALLAWAY (PgDn for more)";
inline constexpr std::string_view Help =
    "Enter up to 3 different hidden holes which will be kept secret from the golfers.\r\n"
    "The Callaway Handicap System deducts a number of the golfer's worst hole scores.\r\n"
    "Any holes entered here will NOT be eligible to have their scores deducted. This will discourage golfers "
    "from purposely getting very high scores on two or three holes which would manipulate the Callaway System "
    "in their favor.\r\n"
    "These boxes may be left blank if you do not wish to use this feature.";

}  // namespace callawayText

// The highest hole a hidden hole may be: holes 17 and 18 are never deducted anyway.
inline constexpr int LastHiddenHole = 16;

class FrmCallaway final : public tui::Window {
public:
    explicit FrmCallaway(Forms& forms);

    tui::Label Label1, Label2, Label4;
    std::array<tui::TextBox, 3> txtHHole;
    tui::CommandButton cmdDone;

    // One entry state for the three boxes.
    NumericEntryGroup holeGroup;

private:
    [[nodiscard]] NavMove txtHHole_Move(int index, NavKey key);
    [[nodiscard]] Leave txtHHole_LostFocus(int index);
    void cmdDone_Click();

    Forms& forms_;
};

}  // namespace brambleton::forms
