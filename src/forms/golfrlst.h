#pragma once
// The golfer list: the names of the golfers that are not deleted, in the
// sorted list box NameList, from which one is picked to edit on the score
// sheet or to delete.
//
// Each entry carries its golfer's slot as item data, so that of two golfers
// with the same name each entry leads to its own golfer.

#include <string_view>

#include "core/tournament.h"
#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

// The first slot, counting from 1, whose GolferName equals name exactly; 0 when
// there is none. Only slots 1..GolferCount are in use (never more than 200):
// the slots above may still hold the names of an earlier tournament.
[[nodiscard]] int findGolferSlot(const core::Tournament& T, std::string_view name);

class FrmGolferList final : public tui::Window {
public:
    explicit FrmGolferList(Forms& forms);

    tui::ListBox NameList;
    tui::CommandButton cmdEdit, cmdDelete, cmdCancel;

private:
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdCancel_Click();
    // The slot of the picked name; 0 (after the beep or the focus the
    // commands give) when there is none.
    int pickedSlot();

    Forms& forms_;
};

}  // namespace brambleton::forms
