#include "forms/callaway.h"

#include "forms/forms.h"

namespace brambleton::forms {

FrmCallaway::FrmCallaway(Forms& forms) : tui::Window(forms.app), forms_(forms) {}

}  // namespace brambleton::forms
