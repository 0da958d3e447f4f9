#include "forms/scoresht.h"

#include "forms/forms.h"

namespace brambleton::forms {

FrmScoreSht::FrmScoreSht(Forms& forms) : tui::Window(forms.app), forms_(forms) {}

}  // namespace brambleton::forms
