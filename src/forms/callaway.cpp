#include "forms/callaway.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "forms/f1_help.h"
#include "forms/forms.h"

namespace brambleton::forms {
namespace {

constexpr int DoneButton = 4;  // cmdDone's place in the focus order, after the three boxes

// Boxes are numbered 1 to 3 for txtHHole(0) to txtHHole(2).
// The table keeps its columns.
// clang-format off
constexpr std::array<NavRow, 3> moves = {{
    //          Enter       Left     Right    Up       Down
    /* box 1 */ {2,          NavBeep, 2,       NavPass, NavPass},
    /* box 2 */ {3,          1,       3,       NavPass, NavPass},
    /* box 3 */ {DoneButton, 2,       NavBeep, NavPass, NavPass},
}};
// clang-format on

constexpr std::array<int, 3> boxColumns = {2, 10, 18};

// Hidden holes: two digits, no selection exemption, shown right-justified in two.
constexpr NumericEntrySettings holeEntry{.maxLength = 2, .selectionExempt = false, .justifyWidth = 2};

}  // namespace

FrmCallaway::FrmCallaway(Forms& forms) : tui::Window(forms.app), forms_(forms) {
    caption = std::string(callawayText::Caption);
    rect = {4, 23, 17, 27};

    Label1.name = "Label1";
    Label1.rect = {1, 2, 2, 21};
    Label1.caption = "Select Hidden Holes        (1 to 16)";
    for (std::size_t k = 0; k < txtHHole.size(); ++k) {
        txtHHole[k].name = "txtHHole(" + std::to_string(k) + ")";
        txtHHole[k].rect = {3, boxColumns[k], 3, 5};
    }
    Label2.name = "Label2";
    Label2.rect = {7, 5, 3, 15};
    Label2.caption = " Enter up to 3 different holes  in the boxes.";
    cmdDone.name = "cmdDone";
    cmdDone.rect = {11, 6, 3, 12};
    cmdDone.caption = "&Done";
    cancelButton = &cmdDone;
    Label4.name = "Label4";
    Label4.rect = {14, 3, 1, 19};
    Label4.caption = "Press [F1] for Help";

    add(Label1);
    addAll(txtHHole);
    add(Label2);
    add(cmdDone);
    add(Label4);

    for (std::size_t k = 0; k < txtHHole.size(); ++k) {
        const int index = static_cast<int>(k);
        holeGroup.attach(txtHHole[k], holeEntry,
                         {.navigate = [this, index](NavKey key) { return txtHHole_Move(index, key); },
                          .onLeave = [this, index] { return txtHHole_LostFocus(index); }});
        wireF1Help(txtHHole[k], forms_, std::string(callawayText::HelpCaption), std::string(callawayText::Help));
    }
    cmdDone.onClick = [this] { cmdDone_Click(); };
}

NavMove FrmCallaway::txtHHole_Move(int index, NavKey key) {
    return navRowMove(moves[static_cast<std::size_t>(index)], key, [this](int number) -> tui::Control& {
        if (number == DoneButton) return cmdDone;
        return txtHHole[static_cast<std::size_t>(number - 1)];
    });
}

// Runs before the box is right-justified to two characters.
Leave FrmCallaway::txtHHole_LostFocus(int index) {
    tui::TextBox& box = txtHHole[static_cast<std::size_t>(index)];
    if (wholeNumberValue(box.text()) > LastHiddenHole) {
        box.setText("");
        forms_.app.beep();
        return Leave::Stay;
    }
    if (box.text() == "0") box.setText("");
    return Leave::Go;
}

void FrmCallaway::cmdDone_Click() {
    // Esc presses Done without moving the focus: the box being left is checked
    // first, and a refused hole (which keeps the focus) stops Done.
    if (!leaveBoxFor(*this, cmdDone)) return;
    bool changed = false;
    for (std::size_t k = 0; k < txtHHole.size(); ++k) {
        const auto hole = static_cast<std::int16_t>(wholeNumberValue(txtHHole[k].text()) - 1);
        changed = changed || forms_.tournament.HiddenHole[k] != hole;
        forms_.tournament.HiddenHole[k] = hole;
    }
    // Hidden holes are often chosen just before printing and leaving: a
    // changed hole must be saved or asked about like any other change. Done
    // with the same holes leaves the tournament as it was.
    if (changed) forms_.state.DataChanged = true;
    // The window opens at the first box next time.
    txtHHole[0].setFocus();
    hide();
    forms_.tournamentChanged();
}

}  // namespace brambleton::forms
