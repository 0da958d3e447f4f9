#include "forms/options.h"

#include "forms/forms.h"

namespace brambleton::forms {

FrmOptions::FrmOptions(Forms& forms) : tui::Window(forms.app), forms_(forms) {}

}  // namespace brambleton::forms
