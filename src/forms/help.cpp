#include "forms/help.h"

#include "forms/forms.h"

namespace brambleton::forms {

FrmHelp::FrmHelp(Forms& forms) : tui::Window(forms.app), forms_(forms) {}

}  // namespace brambleton::forms
