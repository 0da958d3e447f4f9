#include "forms/best_n.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "forms/f1_help.h"
#include "forms/forms.h"
#include "forms/hole_grid.h"
#include "tui/place.h"

namespace brambleton::forms {
namespace {

// A count: one digit, shown right-justified in three like the course's boxes.
constexpr NumericEntrySettings countEntry{.maxLength = 1, .selectionExempt = false, .justifyWidth = 3};

}  // namespace

FrmBestN::FrmBestN(Forms& forms) : tui::Window(forms.app), forms_(forms) {
    caption = std::string(bestNText::Caption);
    holeGrid::layOut(*this, {Label1, Label4, Label6, txtBestN, "txtBestN", cmdDone});
    // The allowance to the left of Done, after it in the focus order; its
    // label's access letter moves the focus to it.
    tui::place(lblAllowance, "lblAllowance", {11, 2, 1, 12}, "&Allowance %");
    tui::place(txtAllowance, "txtAllowance", {10, 15, 3, 7});
    add(lblAllowance);
    add(txtAllowance);

    for (std::size_t k = 0; k < txtBestN.size(); ++k) {
        const int index = static_cast<int>(k);
        bestNGroup.attach(txtBestN[k], countEntry,
                          {.navigate = [this, index](NavKey key) { return txtBestN_Move(index, key); },
                           .onLeave = [this, k] { return blankOrInRange(txtBestN[k], 1, core::MaxBestN); }});
        wireF1Help(txtBestN[k], forms_, std::string(bestNText::HelpCaption), std::string(bestNText::Help));
    }
    bestNGroup.attach(txtAllowance, PercentEntry,
                      {.navigate = [this](NavKey key) { return txtAllowance_Move(key); },
                       .onLeave = [this] { return percentBox(txtAllowance); }});
    wireF1Help(txtAllowance, forms_, std::string(bestNText::AllowanceHelpCaption),
               std::string(bestNText::AllowanceHelp));
    txtAllowance.setText(percentText(core::DefaultBestNAllowance));
    cmdDone.onClick = [this] { cmdDone_Click(); };
}

void FrmBestN::open() {
    if (!isVisible()) showTournamentBestN();
    show();
}

void FrmBestN::showTournamentBestN() {
    const core::BestNSetup& bestN = forms_.tournament.BestN;
    for (std::size_t k = 0; k < txtBestN.size(); ++k) txtBestN[k].setText(numberBoxText(bestN.Count[k]));
    txtAllowance.setText(percentText(bestN.Allowance));
}

// The grid's moves; the last box's Enter goes on to the allowance.
NavMove FrmBestN::txtBestN_Move(int index, NavKey key) { return holeGrid::move(txtBestN, txtAllowance, index, key); }

NavMove FrmBestN::txtAllowance_Move(NavKey key) {
    switch (key) {
    case NavKey::Enter: return NavMove::to(cmdDone);
    case NavKey::Up: return NavMove::to(txtBestN[9]);
    case NavKey::Down: return NavMove::beep();
    default: return NavMove::pass();
    }
}

void FrmBestN::cmdDone_Click() {
    // Esc presses Done without moving the focus: the box being left is checked first.
    if (!leaveBoxFor(*this, cmdDone)) return;
    core::BestNSetup& bestN = forms_.tournament.BestN;
    for (std::size_t k = 0; k < txtBestN.size(); ++k) {
        bestN.Count[k] = static_cast<std::int16_t>(wholeNumberValue(txtBestN[k].text()));
    }
    bestN.Allowance = static_cast<std::int16_t>(wholeNumberValue(txtAllowance.text()));
    forms_.state.DataChanged = true;
    forms_.tournamentChanged();
    // The window opens at the first box next time.
    txtBestN[0].setFocus();
    hide();
}

}  // namespace brambleton::forms
