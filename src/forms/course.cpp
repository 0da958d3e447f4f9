#include "forms/course.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "forms/f1_help.h"
#include "forms/forms.h"

namespace brambleton::forms {
namespace {

constexpr int DoneButton = 19;   // cmdDone's place in the focus order, after the 18 boxes

// Boxes are numbered 1 to 18 for txtHdcp(0) to txtHdcp(17): two rows of nine.
constexpr std::array<NavRow, 18> moves = {{
    //           Enter       Left     Right    Up       Down
    /* box 1  */ {2,          NavBeep, 2,       NavBeep, 10},
    /* box 2  */ {3,          1,       3,       NavBeep, 11},
    /* box 3  */ {4,          2,       4,       NavBeep, 12},
    /* box 4  */ {5,          3,       5,       NavBeep, 13},
    /* box 5  */ {6,          4,       6,       NavBeep, 14},
    /* box 6  */ {7,          5,       7,       NavBeep, 15},
    /* box 7  */ {8,          6,       8,       NavBeep, 16},
    /* box 8  */ {9,          7,       9,       NavBeep, 17},
    /* box 9  */ {10,         8,       10,      NavBeep, 18},
    /* box 10 */ {11,         9,       11,      1,       NavBeep},
    /* box 11 */ {12,         10,      12,      2,       NavBeep},
    /* box 12 */ {13,         11,      13,      3,       NavBeep},
    /* box 13 */ {14,         12,      14,      4,       NavBeep},
    /* box 14 */ {15,         13,      15,      5,       NavBeep},
    /* box 15 */ {16,         14,      16,      6,       NavBeep},
    /* box 16 */ {17,         15,      17,      7,       NavBeep},
    /* box 17 */ {18,         16,      18,      8,       NavBeep},
    /* box 18 */ {DoneButton, 17,      NavBeep, 9,       NavBeep},
}};

constexpr std::array<int, 9> boxColumns = {2, 9, 16, 23, 30, 37, 44, 51, 58};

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
    Label4.caption = "  1      2      3      4      5      6      7      8      9";
    Label6.name = "Label6";
    Label6.rect = {9, 2, 1, 62};
    Label6.caption = "  10     11     12     13     14     15     16     17     18";
    for (std::size_t k = 0; k < txtHdcp.size(); ++k) {
        txtHdcp[k].name = "txtHdcp(" + std::to_string(k) + ")";
        txtHdcp[k].rect = {k < 9 ? 3 : 6, boxColumns[k % 9], 3, 6};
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
    return navRowMove(moves[static_cast<std::size_t>(index)], key, [this](int number) -> tui::Control& {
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
