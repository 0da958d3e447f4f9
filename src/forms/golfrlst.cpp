#include "forms/golfrlst.h"

#include "forms/forms.h"

namespace brambleton::forms {

FrmGolferList::FrmGolferList(Forms& forms) : tui::Window(forms.app), forms_(forms) {}

}  // namespace brambleton::forms
