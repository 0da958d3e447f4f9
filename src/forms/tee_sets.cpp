/*
 * Edits a tournament's tee sets in one window that shows a single set at a time.
 * showTournamentTees copies the tournament's sets into sets_; showTee writes one of them into the
 * boxes and records its number in shown_, and keepBoxes reads the boxes back into the set of that
 * number. So keepBoxes has to run before showTee whenever the boxes may hold entries not yet kept.
 * Ranges are checked as a box is left, but the stroke indexes of a set are checked together only
 * at Done. The tournament stays unchanged until the sets have passed that check; then they are
 * stored in one assignment.
 */
#include "forms/tee_sets.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/handicap.h"
#include "forms/f1_help.h"
#include "forms/forms.h"
#include "forms/hole_grid.h"
#include "forms/text_entry.h"
#include "tui/place.h"

namespace brambleton::forms {
namespace {

// Focus-order numbers of the boxes above the holes; 5 is the first par box.
constexpr int TeeNumberBox = 1;
constexpr int NameBox = 2;
constexpr int RatingBox = 3;
constexpr int SlopeBox = 4;
// Has no case of its own in header_Move: its default branch turns this number into txtPar[0].
constexpr int FirstParBox = 5;

// Enter goes on to the next box, Down to the holes; Left and Right stay with the box.
constexpr std::array<NavRow, 4> headerMoves = {{
    /* txtTeeNumber */ {.enter = NameBox, .down = FirstParBox},
    /* txtName      */ {.enter = RatingBox, .down = FirstParBox},
    /* txtRating    */ {.enter = SlopeBox, .down = FirstParBox},
    /* txtSlope     */ {.enter = FirstParBox, .down = FirstParBox},
}};

// showTee pads with this justifyWidth too, so a new width set here reaches both the typed number
// and the one the code writes.
constexpr NumericEntrySettings teeNumberEntry{.maxLength = 2, .selectionExempt = false, .justifyWidth = 3};
constexpr NumericEntrySettings slopeEntry{.maxLength = 3, .selectionExempt = false, .justifyWidth = 3};
constexpr NumericEntrySettings parEntry{.maxLength = 1, .selectionExempt = false, .justifyWidth = 3};
constexpr NumericEntrySettings strokeIndexEntry{.maxLength = 2, .selectionExempt = false, .justifyWidth = 3};

// Ratings are compared as whole tenths, so 50.0 is 500 and 90.0 is 900; both ends are accepted.
constexpr int LowestRating = 500;  // tenths
constexpr int HighestRating = 900;
constexpr int LowestSlope = 55;
constexpr int HighestSlope = 155;
constexpr int RatingLength = 4;  // "71.3"

// The hole boxes sit where the course windows have them, right of a column of labels.
constexpr int HoleOffset = 8;
// Each nine takes seven rows: one of hole numbers, then two rows of boxes three lines high. The
// front nine fills rows 4 to 10, so the back nine starts at 11 and ends at 17, just above Done at
// 18.
constexpr int FrontHoleRow = 4;  // the hole numbers; par and stroke index below
constexpr int BackHoleRow = 11;

// Zero stands for a rating not entered and gives a blank box.
std::string ratingText(int tenths) { return tenths == 0 ? std::string() : core::plusTenthsText(tenths); }

// Gives "Tee set 3 (White)", or plain "Tee set 3" while the set has no name.
std::string teeLabel(int tee, const core::TeeSet& set) {
    std::string label = "Tee set " + std::to_string(tee);
    if (!set.Name.empty()) label += " (" + set.Name + ")";
    return label;
}

}  // namespace

FrmTeeSets::FrmTeeSets(Forms& forms) : tui::Window(forms.app), forms_(forms) {
    caption = std::string(teeSetsText::Caption);
    rect = {1, 2, 23, 76};

    tui::place(Label1, "Label1", {0, 0, 1, 19}, "Press [F1] for HELP");
    tui::place(lblTeeNumber, "lblTeeNumber", {2, 0, 1, 7}, "Tee Set");
    tui::place(lblName, "lblName", {2, 15, 1, 4}, "Name");
    tui::place(lblRating, "lblRating", {2, 41, 1, 6}, "Rating");
    tui::place(lblSlope, "lblSlope", {2, 57, 1, 5}, "Slope");
    tui::place(txtTeeNumber, "txtTeeNumber", {1, 8, 3, 6});
    tui::place(txtName, "txtName", {1, 20, 3, 20});
    tui::place(txtRating, "txtRating", {1, 48, 3, 8});
    tui::place(txtSlope, "txtSlope", {1, 63, 3, 7});
    const struct {
        tui::Label& holes;
        tui::Label& numbers;
        tui::Label& par;
        tui::Label& strokeIndex;
        tui::Label& strokeIndex2;
        int row;
        const char* numberText;
        const char* suffix;
    } nines[] = {
        {lblFrontHoles, lblFrontNumbers, lblFrontPar, lblFrontSI, lblFrontSI2, FrontHoleRow, holeGrid::FrontNineNumbers,
         "Front"},
        {lblBackHoles, lblBackNumbers, lblBackPar, lblBackSI, lblBackSI2, BackHoleRow, holeGrid::BackNineNumbers,
         "Back"},
    };
    for (const auto& nine : nines) {
        const std::string suffix = nine.suffix;
        tui::place(nine.holes, "lbl" + suffix + "Holes", {nine.row, 0, 1, 4}, "Hole");
        tui::place(nine.numbers, "lbl" + suffix + "Numbers", {nine.row, 2 + HoleOffset, 1, 62}, nine.numberText);
        // The par boxes start at row + 1 and are three lines high, so row + 2 puts the label
        // beside their middle line.
        tui::place(nine.par, "lbl" + suffix + "Par", {nine.row + 2, 0, 1, 3}, "Par");
        tui::place(nine.strokeIndex, "lbl" + suffix + "SI", {nine.row + 5, 0, 1, 6}, "Stroke");
        tui::place(nine.strokeIndex2, "lbl" + suffix + "SI2", {nine.row + 6, 0, 1, 5}, "Index");
    }
    for (std::size_t k = 0; k < txtPar.size(); ++k) {
        const int row = k < 9 ? FrontHoleRow : BackHoleRow;
        // k % 9 puts both nines in the same columns: k = 12, hole 13, stands in the back row under
        // k = 3, hole 4.
        const int column = holeGrid::boxColumns[k % 9] + HoleOffset;
        tui::place(txtPar[k], "txtPar(" + std::to_string(k) + ")", {row + 1, column, 3, 6});
        tui::place(txtSI[k], "txtSI(" + std::to_string(k) + ")", {row + 4, column, 3, 6});
    }
    tui::place(cmdDone, "cmdDone", {18, 31, 3, 12}, "&Done");
    // Esc therefore runs the same checks and the same store as Done; it does not drop what was
    // typed.
    cancelButton = &cmdDone;

    for (tui::Label* label :
         {&Label1, &lblTeeNumber, &lblName, &lblRating, &lblSlope, &lblFrontHoles, &lblFrontNumbers, &lblFrontPar,
          &lblFrontSI, &lblFrontSI2, &lblBackHoles, &lblBackNumbers, &lblBackPar, &lblBackSI, &lblBackSI2}) {
        add(*label);
    }
    // Focus order: the tee set's number, name, rating and slope, the 18 pars,
    // the 18 stroke indexes, Done.
    add(txtTeeNumber);
    add(txtName);
    add(txtRating);
    add(txtSlope);
    addAll(txtPar);
    addAll(txtSI);
    add(cmdDone);

    // The inner handler takes number by value because it runs long after this call has returned.
    const auto header = [this](int number) { return [this, number](NavKey key) { return header_Move(number, key); }; };
    teeGroup.attach(txtTeeNumber, teeNumberEntry,
                    {.navigate = header(TeeNumberBox), .onLeave = [this] { return txtTeeNumber_LostFocus(); }});
    attachTextEntry(txtName, {.maxLength = static_cast<int>(core::TeeNameLength),
                              .selectLength = static_cast<int>(core::TeeNameLength),
                              .refuseQuote = true,
                              .filter = {}});
    attachNavigation(txtName, header(NameBox));
    attachTextEntry(
        txtRating,
        {.maxLength = RatingLength, .selectLength = RatingLength, .refuseQuote = true, .filter = isDecimalCharacter});
    attachNavigation(txtRating, header(RatingBox));
    // The rating is not in teeGroup, whose onLeave can answer Leave::Stay. This handler returns
    // nothing, so it has to take the focus back itself when it refuses an entry.
    txtRating.onLostFocus = [this] { txtRating_LostFocus(); };
    teeGroup.attach(txtSlope, slopeEntry, {.navigate = header(SlopeBox), .onLeave = [this] {
                                               return blankOrInRange(txtSlope, LowestSlope, HighestSlope);
                                           }});
    for (std::size_t k = 0; k < txtPar.size(); ++k) {
        const int index = static_cast<int>(k);
        teeGroup.attach(
            txtPar[k], parEntry,
            {.navigate = [this, index](NavKey key) { return hole_Move(false, index, key); },
             .onLeave = [this, k] { return blankOrInRange(txtPar[k], holeGrid::LowestPar, holeGrid::HighestPar); }});
        // Only the range is checked on leaving the box. A number used twice is accepted here, so
        // that indexes can be swapped in passing, and is found at Done.
        teeGroup.attach(txtSI[k], strokeIndexEntry,
                        {.navigate = [this, index](NavKey key) { return hole_Move(true, index, key); },
                         .onLeave = [this, k] { return blankOrInRange(txtSI[k], 1, core::HoleCount); }});
    }
    cmdDone.onClick = [this] { cmdDone_Click(); };

    // F1 last: it wraps the key handlers set above.
    using namespace teeSetsText;
    wireF1Help(txtTeeNumber, forms_, std::string(NumberHelpCaption), std::string(NumberHelp));
    wireF1Help(txtName, forms_, std::string(NameHelpCaption), std::string(NameHelp));
    wireF1Help(txtRating, forms_, std::string(RatingHelpCaption), std::string(RatingHelp));
    wireF1Help(txtSlope, forms_, std::string(SlopeHelpCaption), std::string(SlopeHelp));
    for (tui::TextBox& box : txtPar) wireF1Help(box, forms_, std::string(ParHelpCaption), std::string(ParHelp));
    for (tui::TextBox& box : txtSI) {
        wireF1Help(box, forms_, std::string(StrokeIndexHelpCaption), std::string(StrokeIndexHelp));
    }
    // Reads forms_.tournament, which must therefore exist before this window is constructed.
    showTournamentTees();
}

void FrmTeeSets::open() {
    // Loading again while the window is open would overwrite entries that have not been stored
    // yet.
    if (!isVisible()) showTournamentTees();
    show();
}

void FrmTeeSets::showTournamentTees() {
    // A copy, so typing and switching sets leave the tournament alone until Done assigns it back.
    sets_ = forms_.tournament.TeeSets;
    showTee(1);
}

// tee counts from 1 and sets_ from 0; at() throws when the number is outside the array. Every box
// is overwritten, so entries still wanted must have been kept first.
void FrmTeeSets::showTee(int tee) {
    shown_ = tee;
    const core::TeeSet& set = sets_.at(static_cast<std::size_t>(tee - 1));
    txtTeeNumber.setText(rightJustify(std::to_string(tee), teeNumberEntry.justifyWidth));
    txtName.setText(set.Name);
    txtRating.setText(ratingText(set.Rating));
    txtSlope.setText(numberBoxText(set.Slope));
    for (std::size_t k = 0; k < txtPar.size(); ++k) {
        txtPar[k].setText(numberBoxText(set.Par[k]));
        txtSI[k].setText(numberBoxText(set.StrokeIndex[k]));
    }
}

void FrmTeeSets::keepBoxes() {
    // shown_ must still name the set that was typed into the boxes; were it changed first, the
    // entries would land in another set.
    core::TeeSet& set = sets_.at(static_cast<std::size_t>(shown_ - 1));
    set.Name = txtName.text();
    // Text that does not parse as a rating is kept as 0, the value for not entered.
    set.Rating = static_cast<std::int16_t>(core::parseTenths(txtRating.text()).value_or(0));
    set.Slope = static_cast<std::int16_t>(wholeNumberValue(txtSlope.text()));
    for (std::size_t k = 0; k < txtPar.size(); ++k) {
        set.Par[k] = static_cast<std::int16_t>(wholeNumberValue(txtPar[k].text()));
        set.StrokeIndex[k] = static_cast<std::int16_t>(wholeNumberValue(txtSI[k].text()));
    }
}

NavMove FrmTeeSets::header_Move(int number, NavKey key) {
    // Box numbers start at 1 and table rows at 0. Enter in the slope box, number 4, reads row 3,
    // gets 5 and so moves to the first par.
    return navRowMove(headerMoves[static_cast<std::size_t>(number - 1)], key, [this](int n) -> tui::Control& {
        switch (n) {
        case TeeNumberBox: return txtTeeNumber;
        case NameBox: return txtName;
        case RatingBox: return txtRating;
        case SlopeBox: return txtSlope;
        default: return txtPar[0];
        }
    });
}

// Enter, Left and Right follow the course windows' table over the pars, then
// over the stroke indexes, then to Done. Up and Down go through the four rows
// as they stand: par 1-9, stroke index 1-9, par 10-18, stroke index 10-18.
NavMove FrmTeeSets::hole_Move(bool strokeIndex, int index, NavKey key) {
    if (key != NavKey::Up && key != NavKey::Down) {
        if (strokeIndex) return holeGrid::move(txtSI, cmdDone, index, key);
        return holeGrid::move(txtPar, txtSI[0], index, key);
    }
    // Rows 0 to 3 run down the window, with the stroke indexes in the odd ones. Down from the
    // stroke index of hole 5 (index 4, row 1) gives row 2 and k = 9 + 4 = 13, the par of hole 14.
    const int row = (index < 9 ? 0 : 2) + (strokeIndex ? 1 : 0);
    const int to = row + (key == NavKey::Up ? -1 : 1);
    if (to < 0) return NavMove::to(txtTeeNumber);
    if (to > 3) return NavMove::to(cmdDone);
    const auto k = static_cast<std::size_t>((to < 2 ? 0 : 9) + index % 9);
    return NavMove::to(to % 2 == 1 ? txtSI[k] : txtPar[k]);
}

// Another tee set's number shows that tee set; the one shown is kept as typed.
Leave FrmTeeSets::txtTeeNumber_LostFocus() {
    const int tee = wholeNumberValue(txtTeeNumber.text());
    // A refused number leaves shown_ alone, so the other boxes still belong to the set they were
    // filled from.
    if (tee < 1 || tee > core::TeeSetCount) {
        txtTeeNumber.setText("");
        forms_.app.beep();
        return Leave::Stay;
    }
    // With set 1 shown, typing 3 keeps the boxes in sets_[0] and then shows sets_[2]. For the
    // number already shown nothing is reloaded, since that would replace fresh entries with the
    // older working copy.
    if (tee != shown_) {
        keepBoxes();
        showTee(tee);
    }
    return Leave::Go;
}

// A rating from 50.0 to 90.0 with at most one decimal, shown as "71.3"; blank is not entered.
void FrmTeeSets::txtRating_LostFocus() {
    const std::optional<int> tenths = core::parseTenths(txtRating.text());
    // A typed zero counts as blank, so it clears the box without a beep.
    if (txtRating.text().empty() || (tenths && *tenths == 0)) {
        txtRating.setText("");
        return;
    }
    // The missing value is tested first because the comparisons read through the optional. 49.9 is
    // 499 and is refused.
    if (!tenths || *tenths < LowestRating || *tenths > HighestRating) {
        txtRating.setText("");
        forms_.app.beep();
        txtRating.setFocus();
        return;
    }
    txtRating.setText(ratingText(*tenths));
}

void FrmTeeSets::cmdDone_Click() {
    // Esc presses Done without moving the focus: the box being left is checked first.
    if (!leaveBoxFor(*this, cmdDone)) return;
    // The loop below looks only at sets_, so the entries of the shown set must be there first or
    // they would be neither checked nor stored.
    keepBoxes();
    for (int tee = 1; tee <= core::TeeSetCount; ++tee) {
        const core::TeeSet& set = sets_.at(static_cast<std::size_t>(tee - 1));
        // The result is a hole counted from 0, or empty when the indexes are in order; the message
        // adds 1, while txtSI takes it as it is.
        const std::optional<int> hole = core::strokeIndexFault(set.StrokeIndex);
        if (!hole) continue;
        // Brings the faulty set into the boxes before the message, so the focus set afterwards
        // lands on the hole it names. The boxes were kept above, so nothing typed is lost.
        showTee(tee);
        forms_.app.messageBox(teeLabel(tee, set) + ", hole " + std::to_string(*hole + 1) +
                                  ": the stroke indexes must be either all blank or each of 1 to 18 once.",
                              tui::MsgButtons::OK, "");
        txtSI.at(static_cast<std::size_t>(*hole)).setFocus();
        return;
    }
    // Reached only when no set has a fault, so a refusal leaves the tournament as it was.
    forms_.tournament.TeeSets = sets_;
    forms_.state.DataChanged = true;
    // Comes after the store, so that whatever reads the tournament in response finds the new sets.
    forms_.tournamentChanged();
    // The window opens at the first box next time.
    txtTeeNumber.setFocus();
    hide();
}

}  // namespace brambleton::forms
