#pragma once
// Stub: being written.

#include <array>

#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

class FrmStanding final : public tui::Window {
public:
    explicit FrmStanding(Forms& forms);

    tui::TextBox txtGrossScore;
    tui::CommandButton cmdPrint;
    tui::CommandButton cmdExit;

private:
    Forms& forms_;
};

}  // namespace brambleton::forms
