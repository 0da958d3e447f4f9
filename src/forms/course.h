#pragma once
// Stub: being written.

#include <array>

#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

class FrmCourseInfo final : public tui::Window {
public:
    explicit FrmCourseInfo(Forms& forms);

    tui::Label Label1, Label4, Label6;
    std::array<tui::TextBox, 18> txtHdcp;
    tui::CommandButton cmdDone;

private:
    Forms& forms_;
};

}  // namespace brambleton::forms
