/*
 * Lets the user pick the tie-break method and the handicap fractions from two groups of option
 * buttons. Opening the hidden window copies the tournament's settings into the buttons; Done
 * copies the buttons back, marks the tournament as changed and announces it. Both directions go
 * through tables that pair button k with value k, so a table and its buttons must keep the same
 * order.
 */
#include "forms/competition.h"

#include <cstddef>
#include <string>

#include "forms/forms.h"
#include "forms/numeric_entry.h"
#include "tui/place.h"

namespace brambleton::forms {
namespace {

// The choices in the order of their option buttons.
constexpr std::array<core::TieBreak, 3> TieBreaks{core::TieBreak::Card, core::TieBreak::Countback,
                                                  core::TieBreak::Shared};
constexpr std::array<core::HandicapFractions, 2> Fractions{core::HandicapFractions::Exact,
                                                           core::HandicapFractions::Rounded};

// Turns on the button at the matching index and turns none off itself: Countback is at index 1, so
// button 1 is set. A value that is not in the table leaves the buttons as they were.
template <typename Value, std::size_t N>
void select(std::array<tui::OptionButton, N>& buttons, const std::array<Value, N>& values, Value value) {
    for (std::size_t k = 0; k < N; ++k) {
        if (values[k] == value) buttons[k].setValue(true);
    }
}

// Takes the first button that is on. With none on, the table's first value stands in, such as Card
// for the tie-break.
template <typename Value, std::size_t N>
Value selected(const std::array<tui::OptionButton, N>& buttons, const std::array<Value, N>& values) {
    for (std::size_t k = 0; k < N; ++k) {
        if (buttons[k].value()) return values[k];
    }
    return values.front();
}

}  // namespace

FrmCompetition::FrmCompetition(Forms& forms) : tui::Window(forms.app), forms_(forms) {
    caption = std::string(competitionText::Caption);
    rect = {6, 15, 12, 50};

    tui::place(Frame1, "Frame1", {1, 2, 5, 18}, "Tie Break");
    tui::place(Frame2, "Frame2", {1, 24, 5, 22}, "Handicap Fractions");
    tui::place(OptTieBreak[0], "OptTieBreak(0)", {0, 1, 1, 14}, "&Card");
    tui::place(OptTieBreak[1], "OptTieBreak(1)", {1, 1, 1, 14}, "Count&back");
    tui::place(OptTieBreak[2], "OptTieBreak(2)", {2, 1, 1, 14}, "&Shared");
    tui::place(OptFractions[0], "OptFractions(0)", {0, 1, 1, 14}, "&Exact");
    tui::place(OptFractions[1], "OptFractions(1)", {1, 1, 1, 14}, "&Rounded");
    tui::place(cmdDone, "cmdDone", {7, 18, 3, 12}, "&Done");
    // Esc presses Done, so leaving the window that way stores the choices as well.
    cancelButton = &cmdDone;

    add(Frame1);
    add(Frame2);
    addAll(OptTieBreak, Frame1);
    addAll(OptFractions, Frame2);
    add(cmdDone);
    OptTieBreak[0].setValue(true);
    OptFractions[0].setValue(true);

    // Enter moves on: from the tie-break to the fractions, from there to Done.
    for (tui::OptionButton& option : OptTieBreak) {
        attachNavigation(option, [this](NavKey key) {
            if (key != NavKey::Enter) return NavMove::pass();
            // Looked up at each key press, so Enter lands on the fraction option that is on at
            // that moment.
            return NavMove::to(OptFractions[0].value() ? OptFractions[0] : OptFractions[1]);
        });
    }
    for (tui::OptionButton& option : OptFractions) {
        attachNavigation(option,
                         [this](NavKey key) { return key == NavKey::Enter ? NavMove::to(cmdDone) : NavMove::pass(); });
    }
    cmdDone.onClick = [this] { cmdDone_Click(); };
}

void FrmCompetition::open() {
    // Reloading an open window would discard choices that Done has not stored yet.
    if (!isVisible()) {
        showTournamentSettings();
        (OptTieBreak[0].value() ? OptTieBreak[0] : OptTieBreak[1].value() ? OptTieBreak[1] : OptTieBreak[2]).setFocus();
    }
    show();
}

void FrmCompetition::showTournamentSettings() {
    select(OptTieBreak, TieBreaks, forms_.tournament.TieBreakMethod);
    select(OptFractions, Fractions, forms_.tournament.Fractions);
}

void FrmCompetition::cmdDone_Click() {
    forms_.tournament.TieBreakMethod = selected(OptTieBreak, TieBreaks);
    forms_.tournament.Fractions = selected(OptFractions, Fractions);
    // Set even when both choices equal the ones already stored.
    forms_.state.DataChanged = true;
    forms_.tournamentChanged();
    hide();
}

}  // namespace brambleton::forms
