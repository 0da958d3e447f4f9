#pragma once
// Stub: being written.

#include <array>

#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

class FrmCallaway final : public tui::Window {
public:
    explicit FrmCallaway(Forms& forms);

    tui::Label Label1, Label2, Label4;
    std::array<tui::TextBox, 3> txtHHole;
    tui::CommandButton cmdDone;

private:
    Forms& forms_;
};

}  // namespace brambleton::forms
