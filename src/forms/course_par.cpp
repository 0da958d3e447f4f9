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
constexpr int LowestPar = 3;
constexpr int HighestPar = 6;

}  // namespace

FrmCoursePar::FrmCoursePar(Forms& forms) : tui::Window(forms.app), forms_(forms) {
    caption = std::string(courseParText::Caption);
    rect = {4, 6, 15, 68};

    Label1.name = "Label1";
    Label1.rect = {0, 0, 1, 19};
    Label1.caption = "Press [F1] for HELP";
    Label4.name = "Label4";
    Label4.rect = {2, 2, 1, 62};
    Label4.caption = holeGrid::FrontNineNumbers;
    Label6.name = "Label6";
    Label6.rect = {9, 2, 1, 62};
    Label6.caption = holeGrid::BackNineNumbers;
    for (std::size_t k = 0; k < txtPar.size(); ++k) {
        txtPar[k].name = "txtPar(" + std::to_string(k) + ")";
        txtPar[k].rect = {k < 9 ? holeGrid::FrontNineRow : holeGrid::BackNineRow, holeGrid::boxColumns[k % 9], 3, 6};
    }
    cmdDone.name = "cmdDone";
    cmdDone.rect = {10, 27, 3, 12};
    cmdDone.caption = "&Done";
    cancelButton = &cmdDone;

    add(Label1);
    add(Label4);
    add(Label6);
    addAll(txtPar);
    add(cmdDone);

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
    if (!isVisible()) {
        for (std::size_t k = 0; k < txtPar.size(); ++k) {
            txtPar[k].setText(numberBoxText(forms_.tournament.Par[k]));
        }
    }
    show();
}

NavMove FrmCoursePar::txtPar_Move(int index, NavKey key) {
    return navRowMove(holeGrid::moves[static_cast<std::size_t>(index)], key, [this](int number) -> tui::Control& {
        if (number == holeGrid::DoneButton) return cmdDone;
        return txtPar[static_cast<std::size_t>(number - 1)];
    });
}

// A par other than 3 to 6 is refused; a blank box (or 0) means not entered.
Leave FrmCoursePar::txtPar_LostFocus(int index) {
    tui::TextBox& box = txtPar[static_cast<std::size_t>(index)];
    const int par = numericValue(box.text());
    if (par != 0 && (par < LowestPar || par > HighestPar)) {
        box.setText("");
        forms_.app.beep();
        return Leave::Stay;
    }
    if (par == 0) box.setText("");
    return Leave::Go;
}

void FrmCoursePar::cmdDone_Click() {
    // Esc presses Done without moving the focus: the box being left is checked first.
    if (!leaveBoxFor(*this, cmdDone)) return;
    for (std::size_t k = 0; k < txtPar.size(); ++k) {
        forms_.tournament.Par[k] = static_cast<std::int16_t>(numericValue(txtPar[k].text()));
    }
    forms_.state.DataChanged = true;
    forms_.tournamentChanged();
    // The window opens at the first box next time.
    txtPar[0].setFocus();
    hide();
}

}  // namespace brambleton::forms
