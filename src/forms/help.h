#pragma once
// Stub: being written.

#include <array>

#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

class FrmHelp final : public tui::Window {
public:
    explicit FrmHelp(Forms& forms);

    tui::TextBox Text1;
    tui::CommandButton cmdOK;

private:
    Forms& forms_;
};

}  // namespace brambleton::forms
