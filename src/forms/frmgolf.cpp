#include "forms/frmgolf.h"

#include "forms/forms.h"

namespace brambleton::forms {

FrmGolf::FrmGolf(Forms& forms) : tui::Window(forms.app), forms_(forms) {}

}  // namespace brambleton::forms
