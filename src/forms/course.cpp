#include "forms/course.h"

#include "forms/forms.h"

namespace brambleton::forms {

FrmCourseInfo::FrmCourseInfo(Forms& forms) : tui::Window(forms.app), forms_(forms) {}

}  // namespace brambleton::forms
