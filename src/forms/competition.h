#pragma once
// The Competition Options window: how equal scores are placed (the
// tie-break) and how a net countback takes handicap fractions, as two groups
// of option buttons. Done stores the choices in the tournament.

#include <array>
#include <string_view>

#include "core/tournament.h"
#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

namespace competitionText {

inline constexpr std::string_view Caption = "Competition Options";

}  // namespace competitionText

class FrmCompetition final : public tui::Window {
public:
    explicit FrmCompetition(Forms& forms);

    // Shows the window; unless it is already open, its options show the
    // tournament's settings.
    void open();
    // The options show the tournament's settings (after a read or a new tournament).
    void showTournamentSettings();

    tui::Frame Frame1, Frame2;
    std::array<tui::OptionButton, 3> OptTieBreak;   // card, countback, shared
    std::array<tui::OptionButton, 2> OptFractions;  // exact, rounded
    tui::CommandButton cmdDone;

private:
    void cmdDone_Click();

    Forms& forms_;
};

}  // namespace brambleton::forms
