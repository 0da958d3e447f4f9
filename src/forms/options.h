#pragma once
// Stub: being written.

#include <array>

#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

class FrmOptions final : public tui::Window {
public:
    explicit FrmOptions(Forms& forms);

    tui::Label Label5, Label1, Label4, Label10, Label3, Label2;
    tui::TextBox txtCourseName;
    std::array<tui::Label, 10> lblHdcp;
    std::array<tui::TextBox, 10> txtDescFlt;
    tui::TextBox txtSkinAmount;
    tui::CommandButton cmdExit;

private:
    Forms& forms_;
};

}  // namespace brambleton::forms
