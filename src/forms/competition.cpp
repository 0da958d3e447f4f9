/*
 * Builds the Competition Options window and carries its settings between the controls and the
 * tournament held by Forms. Option groups are tied to their settings by position: button k of a
 * group stands for entry k of the matching value table. Opening a hidden window copies the
 * tournament into the controls, and edits stay in the controls until Done copies them back, marks
 * the data as changed and hides the window. Enter leads through the groups from the tie-break to
 * Done, while the allowance boxes share one numeric entry state and are checked as they are left.
 */
#include "forms/competition.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "forms/f1_help.h"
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
// This order follows the option buttons, not the allowance boxes: Stableford is entry 1 here but
// allowance 3, so an index from one table must not be used in the other.
constexpr std::array<core::CardStrokes, 4> CardStrokesChoices{core::CardStrokes::LowNet, core::CardStrokes::Stableford,
                                                              core::CardStrokes::BestBall, core::CardStrokes::NetSkins};
constexpr std::array<core::CourseHandicapRounding, 2> Roundings{core::CourseHandicapRounding::Once,
                                                                core::CourseHandicapRounding::CourseFirst};

// The allowance boxes in the file's order: caption, name, place in the frame.
struct AllowanceBox {
    const char* caption;
    const char* name;
    int row, labelColumn, boxColumn;
};
// Entry k also belongs to Allowance[k] and DefaultAllowances[k], so moving a row would put a
// caption over another format's percentage. Rows 0 to 2 fill the inside of Frame3, and a label of
// width 13 at column 23 ends just before its box at column 36.
constexpr std::array<AllowanceBox, core::NetFamilyCount> AllowanceBoxes{{
    {"Low &Net", "txtAllowance(0)", 0, 1, 15},
    {"Tea&m Low Net", "txtAllowance(1)", 1, 1, 15},
    {"Best Ba&ll", "txtAllowance(2)", 2, 1, 15},
    {"S&tableford", "txtAllowance(3)", 0, 23, 36},
    {"Net S&kins", "txtAllowance(4)", 1, 23, 36},
}};

// Turns on the button whose table entry equals the value. A value not in the table turns on
// nothing, so the group stays as it was. Both arrays share N, so a table that doesn't match its
// group in length fails to compile.
template <typename Value, std::size_t N>
void select(std::array<tui::OptionButton, N>& buttons, const std::array<Value, N>& values, Value value) {
    for (std::size_t k = 0; k < N; ++k) {
        if (values[k] == value) buttons[k].setValue(true);
    }
}

// The option of a group that is chosen, else its first.
template <std::size_t N>
tui::OptionButton& chosen(std::array<tui::OptionButton, N>& buttons) {
    for (tui::OptionButton& button : buttons) {
        if (button.value()) return button;
    }
    // Gives the focus moves a target even when no button of the group is on.
    return buttons.front();
}

// The reverse of select: with OptTieBreak[1] on, the result is TieBreaks[1], Countback. With no
// button on, the first entry is the result.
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
    rect = {1, 15, 24, 50};

    tui::place(Frame1, "Frame1", {1, 2, 5, 18}, "Tie Break");
    tui::place(Frame2, "Frame2", {1, 24, 5, 22}, "Handicap Fractions");
    tui::place(Frame3, "Frame3", {6, 2, 5, 44}, "Allowances (%)");
    tui::place(Frame4, "Frame4", {11, 2, 4, 44}, "Course Handicap Rounding");
    tui::place(OptTieBreak[0], "OptTieBreak(0)", {0, 1, 1, 14}, "&Card");
    tui::place(OptTieBreak[1], "OptTieBreak(1)", {1, 1, 1, 14}, "Count&back");
    tui::place(OptTieBreak[2], "OptTieBreak(2)", {2, 1, 1, 14}, "&Shared");
    tui::place(OptFractions[0], "OptFractions(0)", {0, 1, 1, 14}, "&Exact");
    tui::place(OptFractions[1], "OptFractions(1)", {1, 1, 1, 14}, "&Rounded");
    for (std::size_t k = 0; k < AllowanceBoxes.size(); ++k) {
        const AllowanceBox& b = AllowanceBoxes[k];
        tui::place(lblAllowance[k], "lblAllowance(" + std::to_string(k) + ")", {b.row, b.labelColumn, 1, 13},
                   b.caption);
        tui::place(txtAllowance[k], b.name, {b.row, b.boxColumn, 1, 4}).border = false;
    }
    tui::place(OptRounding[0], "OptRounding(0)", {0, 1, 1, 40}, "Only the &Playing Handicap");
    tui::place(OptRounding[1], "OptRounding(1)", {1, 1, 1, 40}, "Round the Course Handicap &first");
    tui::place(Frame5, "Frame5", {15, 2, 4, 44}, "Scorecards mark strokes for");
    tui::place(OptCardStrokes[0], "OptCardStrokes(0)", {0, 1, 1, 18}, "Lo&w Net");
    tui::place(OptCardStrokes[1], "OptCardStrokes(1)", {0, 21, 1, 18}, "Stablef&ord");
    tui::place(OptCardStrokes[2], "OptCardStrokes(2)", {1, 1, 1, 18}, "Best B&all");
    tui::place(OptCardStrokes[3], "OptCardStrokes(3)", {1, 21, 1, 18}, "Net Sk&ins");
    tui::place(cmdDone, "cmdDone", {19, 18, 3, 12}, "&Done");
    // Esc presses Done, so leaving the window that way stores the settings too.
    cancelButton = &cmdDone;

    add(Frame1);
    add(Frame2);
    add(Frame3);
    add(Frame4);
    add(Frame5);
    addAll(OptTieBreak, Frame1);
    addAll(OptFractions, Frame2);
    // Each label before its box: its access letter moves the focus to the box.
    for (std::size_t k = 0; k < txtAllowance.size(); ++k) {
        add(lblAllowance[k], Frame3);
        add(txtAllowance[k], Frame3);
    }
    addAll(OptRounding, Frame4);
    addAll(OptCardStrokes, Frame5);
    add(cmdDone);
    // Each group starts with its first option on, so chosen and selected have a button to find
    // before any tournament has been shown.
    OptTieBreak[0].setValue(true);
    OptFractions[0].setValue(true);
    OptRounding[0].setValue(true);
    OptCardStrokes[0].setValue(true);
    for (std::size_t k = 0; k < txtAllowance.size(); ++k) {
        const int index = static_cast<int>(k);
        // The handlers keep this and the box's index, so the window must stay at the same address
        // for as long as they can run.
        allowanceGroup.attach(txtAllowance[k], PercentEntry,
                              {.navigate = [this, index](NavKey key) { return txtAllowance_Move(index, key); },
                               .onLeave = [this, index] { return txtAllowance_LostFocus(index); }});
        txtAllowance[k].setText(percentText(core::DefaultAllowances[k]));
    }

    // Covers the option buttons only; the allowance boxes got their moves through the group above.
    attachEnterMoves();
    cmdDone.onClick = [this] { cmdDone_Click(); };

    // F1 last: it wraps the key handlers set above.
    using namespace competitionText;
    for (tui::OptionButton& option : OptTieBreak) {
        wireF1Help(option, forms_, std::string(TieBreakHelpCaption), std::string(TieBreakHelp));
    }
    for (tui::OptionButton& option : OptFractions) {
        wireF1Help(option, forms_, std::string(FractionsHelpCaption), std::string(FractionsHelp));
    }
    for (tui::TextBox& box : txtAllowance) {
        wireF1Help(box, forms_, std::string(AllowanceHelpCaption), std::string(AllowanceHelp));
    }
    for (tui::OptionButton& option : OptRounding) {
        wireF1Help(option, forms_, std::string(RoundingHelpCaption), std::string(RoundingHelp));
    }
    for (tui::OptionButton& option : OptCardStrokes) {
        wireF1Help(option, forms_, std::string(CardStrokesHelpCaption), std::string(CardStrokesHelp));
    }
}

// Enter moves on: from the tie-break to the fractions, the allowances, the
// rounding, the scorecards' format, then Done.
void FrmCompetition::attachEnterMoves() {
    for (tui::OptionButton& option : OptTieBreak) {
        // The target is looked up at each key press, so Enter lands on the fraction option that is
        // on at that moment, not the one on at construction.
        attachNavigation(option, [this](NavKey key) {
            if (key != NavKey::Enter) return NavMove::pass();
            return NavMove::to(chosen(OptFractions));
        });
    }
    for (tui::OptionButton& option : OptFractions) {
        attachNavigation(option, [this](NavKey key) {
            return key == NavKey::Enter ? NavMove::to(txtAllowance[0]) : NavMove::pass();
        });
    }
    for (tui::OptionButton& option : OptRounding) {
        attachNavigation(option, [this](NavKey key) {
            return key == NavKey::Enter ? NavMove::to(chosen(OptCardStrokes)) : NavMove::pass();
        });
    }
    for (tui::OptionButton& option : OptCardStrokes) {
        attachNavigation(option,
                         [this](NavKey key) { return key == NavKey::Enter ? NavMove::to(cmdDone) : NavMove::pass(); });
    }
}

void FrmCompetition::open() {
    // Calling this on an open window leaves edits not yet stored alone and only shows it again.
    if (!isVisible()) {
        showTournamentSettings();
        // Done hides the window without moving the focus, so the starting place is set here.
        chosen(OptTieBreak).setFocus();
    }
    show();
}

// Overwrites whatever the controls hold, including edits not yet stored, and writes nothing to the
// tournament.
void FrmCompetition::showTournamentSettings() {
    select(OptTieBreak, TieBreaks, forms_.tournament.TieBreakMethod);
    select(OptFractions, Fractions, forms_.tournament.Fractions);
    select(OptRounding, Roundings, forms_.tournament.Rounding);
    select(OptCardStrokes, CardStrokesChoices, forms_.tournament.CardStrokesFor);
    for (std::size_t k = 0; k < txtAllowance.size(); ++k) {
        txtAllowance[k].setText(percentText(forms_.tournament.Allowance[k]));
    }
}

// Enter and Down go to the next box, Up to the one before; the last box's
// Enter goes on to the rounding.
NavMove FrmCompetition::txtAllowance_Move(int index, NavKey key) {
    const auto k = static_cast<std::size_t>(index);
    const bool last = k + 1 == txtAllowance.size();
    switch (key) {
    case NavKey::Enter:
    case NavKey::Down:
        if (!last) return NavMove::to(txtAllowance[k + 1]);
        // With five boxes, k = 4 is the last: Down beeps there, while Enter leaves the boxes for
        // the rounding option that is on.
        return key == NavKey::Down ? NavMove::beep() : NavMove::to(chosen(OptRounding));
    case NavKey::Up: return k == 0 ? NavMove::beep() : NavMove::to(txtAllowance[k - 1]);
    default: return NavMove::pass();
    }
}

// A percentage from 0 to 100; a blank box is 0.
Leave FrmCompetition::txtAllowance_LostFocus(int index) {
    return percentBox(txtAllowance.at(static_cast<std::size_t>(index)));
}

void FrmCompetition::cmdDone_Click() {
    // Esc presses Done without moving the focus: the box being left is checked first.
    if (!leaveBoxFor(*this, cmdDone)) return;
    // Storing starts only after the check above, so a refused box leaves every tournament setting
    // as it was.
    forms_.tournament.TieBreakMethod = selected(OptTieBreak, TieBreaks);
    forms_.tournament.Fractions = selected(OptFractions, Fractions);
    forms_.tournament.Rounding = selected(OptRounding, Roundings);
    forms_.tournament.CardStrokesFor = selected(OptCardStrokes, CardStrokesChoices);
    for (std::size_t k = 0; k < txtAllowance.size(); ++k) {
        forms_.tournament.Allowance[k] = static_cast<std::int16_t>(wholeNumberValue(txtAllowance[k].text()));
    }
    // Set even when the choices equal the stored ones, unlike the Callaway window, which compares
    // first.
    forms_.state.DataChanged = true;
    // Called once all the settings are stored, so that whatever it updates reads the complete new
    // set.
    forms_.tournamentChanged();
    hide();
}

}  // namespace brambleton::forms
