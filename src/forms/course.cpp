#include "forms/course.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "forms/f1_help.h"
#include "forms/forms.h"
#include "forms/hole_grid.h"

namespace brambleton::forms {
namespace {

using holeGrid::DoneButton;

// Hole handicaps: two digits, no selection exemption, shown right-justified in three.
constexpr NumericEntrySettings hdcpEntry{.maxLength = 2, .selectionExempt = false, .justifyWidth = 3};

}  // namespace

FrmCourseInfo::FrmCourseInfo(Forms& forms) : tui::Window(forms.app), forms_(forms) {
    caption = std::string(courseText::Caption);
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
    for (std::size_t k = 0; k < txtHdcp.size(); ++k) {
        txtHdcp[k].name = "txtHdcp(" + std::to_string(k) + ")";
        txtHdcp[k].rect = {k < 9 ? holeGrid::FrontNineRow : holeGrid::BackNineRow, holeGrid::boxColumns[k % 9], 3, 6};
    }
    cmdDone.name = "cmdDone";
    cmdDone.rect = {10, 27, 3, 12};
    cmdDone.caption = "&Done";
    cancelButton = &cmdDone;

    add(Label1);
    add(Label4);
    add(Label6);
    addAll(txtHdcp);
    add(cmdDone);

    for (std::size_t k = 0; k < txtHdcp.size(); ++k) {
        const int index = static_cast<int>(k);
        hdcpGroup.attach(txtHdcp[k], hdcpEntry,
                         {.navigate = [this, index](NavKey key) { return txtHdcp_Move(index, key); }, .onLeave = {}});
        wireF1Help(txtHdcp[k], forms_, std::string(courseText::HelpCaption), std::string(courseText::Help));
    }
    cmdDone.onClick = [this] { cmdDone_Click(); };
}

NavMove FrmCourseInfo::txtHdcp_Move(int index, NavKey key) {
    return navRowMove(holeGrid::moves[static_cast<std::size_t>(index)], key, [this](int number) -> tui::Control& {
        if (number == DoneButton) return cmdDone;
        return txtHdcp[static_cast<std::size_t>(number - 1)];
    });
}

void FrmCourseInfo::cmdDone_Click() {
    for (std::size_t k = 0; k < txtHdcp.size(); ++k) {
        forms_.tournament.HoleHdcp[k] = static_cast<std::int16_t>(numericValue(txtHdcp[k].text()));
    }
    forms_.state.DataChanged = true;
    forms_.tournamentChanged();
    // The window opens at the first box next time.
    txtHdcp[0].setFocus();
    hide();
}

}  // namespace brambleton::forms
