/*
 * Lays out eighteen numeric boxes, handles moves between them, and on Done copies them into the
 * tournament's HoleHdcp. Until Done an edit lives in its box alone, though Forms::boxValues reads
 * the boxes directly.
 */
#include "forms/course.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "forms/f1_help.h"
#include "forms/forms.h"
#include "forms/hole_grid.h"

namespace brambleton::forms {
namespace {

// Hole handicaps: two digits, no selection exemption, shown right-justified in three.
constexpr NumericEntrySettings hdcpEntry{.maxLength = 2, .selectionExempt = false, .justifyWidth = 3};

}  // namespace

FrmCourseInfo::FrmCourseInfo(Forms& forms) : tui::Window(forms.app), forms_(forms) {
    caption = std::string(courseText::Caption);
    holeGrid::layOut(*this, {Label1, Label4, Label6, txtHdcp, "txtHdcp", cmdDone});

    for (std::size_t k = 0; k < txtHdcp.size(); ++k) {
        const int index = static_cast<int>(k);
        // The index is captured by value, since the handler outlives this loop pass.
        hdcpGroup.attach(txtHdcp[k], hdcpEntry,
                         {.navigate = [this, index](NavKey key) { return txtHdcp_Move(index, key); }, .onLeave = {}});
        // Wired after attach because it wraps the handlers the box has by then; handlers set later
        // would replace the wrapper.
        wireF1Help(txtHdcp[k], forms_, std::string(courseText::HelpCaption), std::string(courseText::Help));
    }
    cmdDone.onClick = [this] { cmdDone_Click(); };
}

NavMove FrmCourseInfo::txtHdcp_Move(int index, NavKey key) { return holeGrid::move(txtHdcp, cmdDone, index, key); }

void FrmCourseInfo::cmdDone_Click() {
    for (std::size_t k = 0; k < txtHdcp.size(); ++k) {
        forms_.tournament.HoleHdcp[k] = static_cast<std::int16_t>(wholeNumberValue(txtHdcp[k].text()));
    }
    forms_.state.DataChanged = true;
    // The window opens at the first box next time.
    txtHdcp[0].setFocus();
    hide();
    // Runs once all 18 values are stored, so no listener sees a half-updated set.
    forms_.tournamentChanged();
}

}  // namespace brambleton::forms
