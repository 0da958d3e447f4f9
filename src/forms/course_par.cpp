#include "forms/course_par.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "forms/f1_help.h"
#include "forms/forms.h"
#include "forms/hole_grid.h"

namespace brambleton::forms {
namespace {

// Par: one digit, shown right-justified in three like the hole handicaps.
constexpr NumericEntrySettings parEntry{.maxLength = 1, .selectionExempt = false, .justifyWidth = 3};

}  // namespace

FrmCoursePar::FrmCoursePar(Forms& forms) : tui::Window(forms.app), forms_(forms) {
    caption = std::string(courseParText::Caption);
    holeGrid::layOut(*this, {Label1, Label4, Label6, txtPar, "txtPar", cmdDone});

    for (std::size_t k = 0; k < txtPar.size(); ++k) {
        const int index = static_cast<int>(k);
        parGroup.attach(txtPar[k], parEntry,
                        {.navigate = [this, index](NavKey key) { return txtPar_Move(index, key); },
                         .onLeave = [this, index] { return txtPar_LostFocus(index); }});
        wireF1Help(txtPar[k], forms_, std::string(courseParText::HelpCaption), std::string(courseParText::Help));
    }
    cmdDone.onClick = [this] { cmdDone_Click(); };
}

void FrmCoursePar::open() {
    if (!isVisible()) showTournamentPar();
    show();
}

void FrmCoursePar::showTournamentPar() {
    for (std::size_t k = 0; k < txtPar.size(); ++k) txtPar[k].setText(numberBoxText(forms_.tournament.Par[k]));
}

NavMove FrmCoursePar::txtPar_Move(int index, NavKey key) { return holeGrid::move(txtPar, cmdDone, index, key); }

// A par other than 3 to 6 is refused; a blank box (or 0) means not entered.
Leave FrmCoursePar::txtPar_LostFocus(int index) {
    return blankOrInRange(txtPar[static_cast<std::size_t>(index)], holeGrid::LowestPar, holeGrid::HighestPar);
}

void FrmCoursePar::cmdDone_Click() {
    // Esc presses Done without moving the focus: the box being left is checked first.
    if (!leaveBoxFor(*this, cmdDone)) return;
    for (std::size_t k = 0; k < txtPar.size(); ++k) {
        forms_.tournament.Par[k] = static_cast<std::int16_t>(wholeNumberValue(txtPar[k].text()));
    }
    forms_.state.DataChanged = true;
    forms_.tournamentChanged();
    // The window opens at the first box next time.
    txtPar[0].setFocus();
    hide();
}

}  // namespace brambleton::forms
