#pragma once
// Stub: being written.

#include <array>

#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

class FrmScoreSht final : public tui::Window {
public:
    explicit FrmScoreSht(Forms& forms);

    tui::Label Label8, Label2, Label9, Label7, Label12, Label1;
    tui::TextBox txtGlfName, txtGlfHdcp, txtTeamNo, txtFlight;
    tui::Frame Frame1;
    std::array<tui::OptionButton, 2> OptSkin;
    tui::Label Label10, Label4;
    std::array<tui::TextBox, 18> txtScore;
    tui::Label Label6, Label3, lblTotal, Label5, Label11;
    tui::CommandButton cmdNext, cmdDone;

private:
    Forms& forms_;
};

}  // namespace brambleton::forms
