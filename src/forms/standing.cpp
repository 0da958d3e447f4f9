#include "forms/standing.h"

#include "forms/forms.h"

namespace brambleton::forms {

FrmStanding::FrmStanding(Forms& forms) : tui::Window(forms.app), forms_(forms) {}

}  // namespace brambleton::forms
