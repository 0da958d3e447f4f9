#pragma once
// Stub: being written.

#include <array>

#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

class FrmGolferList final : public tui::Window {
public:
    explicit FrmGolferList(Forms& forms);

    tui::ListBox NameList;
    tui::CommandButton cmdEdit, cmdDelete, cmdCancel;

private:
    Forms& forms_;
};

}  // namespace brambleton::forms
