/*
 * Shows the golfers' names and leads from a picked name to its slot in the tournament, to edit or
 * delete that golfer. Edit and Delete both ask pickedSlot first and stop when it returns 0. Slots
 * count from 1 and stay put when a golfer is deleted, which keeps the slot numbers stored in the
 * list valid.
 */
#include "forms/golfrlst.h"

#include <algorithm>
#include <string>

#include "forms/forms.h"
#include "text/lines.h"

namespace brambleton::forms {

int findGolferSlot(const core::Tournament& t, std::string_view name) {
    // Keeps a negative or too large count from sending the search outside the slots.
    const int used = std::clamp(static_cast<int>(t.GolferCount), 0, core::MaxGolfers);
    for (int g = 1; g <= used; ++g) {
        if (t.GolferName.at(static_cast<std::size_t>(g)) == name) return g;
    }
    return 0;
}

FrmGolferList::FrmGolferList(Forms& forms) : tui::Window(forms.app), forms_(forms) {
    caption = "Golfer List";
    rect = {3, 16, 16, 46};

    place(NameList, "NameList", {2, 6, 11, 24});
    // Sorting means an entry's place in the list says nothing about its golfer's slot.
    NameList.sorted = true;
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
    // Item data of 0, or of 13 with 12 golfers, is no slot in use, so the name decides; among
    // equal names the lowest slot wins.
    if (slot <= 0 || slot > forms_.tournament.GolferCount) slot = findGolferSlot(forms_.tournament, name);
    if (slot == 0) NameList.setFocus();
    return slot;
}

void FrmGolferList::cmdEdit_Click() {
    const int slot = pickedSlot();
    if (slot == 0) return;
    NameList.setFocus();
    hide();

    forms_.frmScoreSht.openForEditing(slot);
}

void FrmGolferList::cmdDelete_Click() {
    const int slot = pickedSlot();
    if (slot == 0) return;
    core::Tournament& T = forms_.tournament;
    const auto i = static_cast<std::size_t>(slot);
    // Copied before the slot is overwritten, with the blanks at its end cut off for the question.
    const std::string name(text::trimmed(T.GolferName.at(i), text::TrimEnds::Back));
    const tui::MsgResult answer = forms_.app.messageBox("Delete " + name + "?", tui::MsgButtons::OKCancel, "");
    if (answer == tui::MsgResult::OK) {
        // Overwrites the slot and leaves GolferCount alone. Closing the gap would shift the later
        // golfers and make the other entries' item data wrong.
        T.GolferName.at(i) = std::string(core::DeletedName);
        T.GolferTeam.at(i) = core::DeletedTeam;
        if (NameList.listIndex() >= 0) NameList.removeItem(NameList.listIndex());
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
