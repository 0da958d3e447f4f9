/*
 * Lets the user pick a golfer by name and turns the pick into a tournament slot for editing or
 * deletion. Both commands go through pickedSlot and stop when it returns 0. Editing copies the
 * slot into the score sheet and hands over to it; deleting marks the slot and drops the list
 * entry.
 */
#include "forms/golfrlst.h"

#include <algorithm>
#include <string>

#include "forms/forms.h"
#include "forms/numeric_entry.h"

namespace brambleton::forms {

int findGolferSlot(const core::Tournament& T, std::string_view name) {
    // The clamp keeps the loop inside the slots: a negative count searches nothing, and one above
    // MaxGolfers stops at MaxGolfers.
    const int used = std::clamp(static_cast<int>(T.GolferCount), 0, core::MaxGolfers);
    for (int g = 1; g <= used; ++g) {
        if (T.GolferName.at(static_cast<std::size_t>(g)) == name) return g;
    }
    return 0;
}

FrmGolferList::FrmGolferList(Forms& forms) : tui::Window(forms.app), forms_(forms) {
    caption = "Golfer List";
    rect = {3, 16, 16, 46};

    place(NameList, "NameList", {2, 6, 11, 24});
    NameList.sorted = true;
    // A double click takes the same path as the Edit button.
    NameList.onDblClick = [this] { cmdEdit_Click(); };
    add(NameList);

    add(place(cmdEdit, "cmdEdit", {3, 32, 3, 10}, "&Edit"));
    add(place(cmdDelete, "cmdDelete", {6, 32, 3, 10}, "&Delete"));
    add(place(cmdCancel, "cmdCancel", {9, 32, 3, 10}, "&Cancel"));
    cmdEdit.onClick = [this] { cmdEdit_Click(); };
    cmdDelete.onClick = [this] { cmdDelete_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };

    defaultButton = &cmdEdit;
    cancelButton = &cmdCancel;
}

int FrmGolferList::pickedSlot() {
    const std::string name = NameList.text();
    if (name.empty()) {
        forms_.app.beep();
        return 0;
    }
    // An entry listed without its slot is found by its name.
    int slot = NameList.itemData(NameList.listIndex());
    // With 40 golfers, item data of 0 or 41 is not a usable slot, so the name decides; among equal
    // names that finds the lowest slot.
    if (slot <= 0 || slot > forms_.tournament.GolferCount) slot = findGolferSlot(forms_.tournament, name);
    if (slot == 0) NameList.setFocus();
    return slot;
}

void FrmGolferList::cmdEdit_Click() {
    const int slot = pickedSlot();
    if (slot == 0) return;
    fillScoreSheet(slot);
    // The focus goes back to the list before hiding, so it is there when the window is next shown.
    NameList.setFocus();
    hide();

    // The boxes are already filled at this point; the slot tells the sheet which golfer is being
    // edited.
    forms_.frmScoreSht.openForEditing(slot);
}

// The boxes get the stored values as loaded numbers (" 12", empty for 0);
// the sheet right-justifies each box when the focus leaves it.
void FrmGolferList::fillScoreSheet(int slot) {
    const core::Tournament& T = forms_.tournament;
    const auto i = static_cast<std::size_t>(slot);
    FrmScoreSht& sheet = forms_.frmScoreSht;
    sheet.txtGlfName.setText(T.GolferName.at(i));
    sheet.txtGlfHdcp.setText(numberBoxText(T.GolferHdcp.at(i)));
    sheet.txtTeamNo.setText(numberBoxText(T.GolferTeam.at(i)));
    sheet.txtFlight.setText(numberBoxText(T.GolferFlight.at(i)));
    // 0 plays skins; any other value (a file may hold one) is shown as "No",
    // which is also how the sheet stores it back.
    sheet.OptSkin[T.SkinsPlayer.at(i) == 0 ? 0 : 1].setValue(true);
    for (std::size_t k = 0; k < sheet.txtScore.size(); ++k) {
        sheet.txtScore[k].setText(numberBoxText(T.HoleScore.at(i)[k]));
    }
    sheet.showTotal(T.gross(slot));
}

void FrmGolferList::cmdDelete_Click() {
    const int slot = pickedSlot();
    if (slot == 0) return;
    core::Tournament& T = forms_.tournament;
    const auto i = static_cast<std::size_t>(slot);
    std::string name = T.GolferName.at(i);
    // For a name of blanks only, the search returns npos, and adding 1 wraps to 0, so the whole
    // name is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    const tui::MsgResult answer = forms_.app.messageBox("Delete " + name + "?", tui::MsgButtons::OKCancel, "");
    if (answer == tui::MsgResult::OK) {
        // The slot is marked, not removed: GolferCount and the other golfers' slots stay as they
        // are, so the remaining entries' item data still fits.
        T.GolferName.at(i) = std::string(core::DeletedName);
        T.GolferTeam.at(i) = core::DeletedTeam;
        if (NameList.listIndex() >= 0) NameList.removeItem(NameList.listIndex());
        // Called after both fields are marked, so listeners see the finished deletion.
        forms_.tournamentChanged();
    }
    NameList.setFocus();
    forms_.state.DataChanged = true;
}

void FrmGolferList::cmdCancel_Click() {
    NameList.setFocus();
    hide();
}

}  // namespace brambleton::forms
