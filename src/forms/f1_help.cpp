/*
 * Shows help when F1 is pressed and released, using a flag in the running state that the wired
 * boxes share. Key down raises the flag, the character with the same code lowers it, and key up
 * reads it without clearing it.
 */
#include "forms/f1_help.h"

#include <utility>

#include "forms/forms.h"
#include "tui/control.h"

namespace brambleton::forms {

void f1KeyDown(core::RunningState& S, int keyCode) {
    if (keyCode == F1KeyCode) S.HelpKeyDown = "YES";
}

void f1KeyPress(core::RunningState& S, int keyAscii) {
    if (keyAscii == F1KeyCode) S.HelpKeyDown = "NO";
}

bool f1KeyUp(const core::RunningState& S, int keyCode, const std::function<void()>& showHelp) {
    if (keyCode != F1KeyCode || S.HelpKeyDown != "YES") return false;
    if (showHelp) showHelp();
    return true;
}

void wireF1Help(tui::Control& control, Forms& forms, std::function<void()> showHelp) {
    core::RunningState& S = forms.state;
    // The old handler is moved into the lambda before the lambda takes its place, so it still
    // runs, after the F1 step.
    control.onKeyDown = [&S, next = std::move(control.onKeyDown)](int& keyCode, int shift) {
        f1KeyDown(S, keyCode);
        if (next) next(keyCode, shift);
    };
    control.onKeyPress = [&S, next = std::move(control.onKeyPress)](int& keyAscii) {
        f1KeyPress(S, keyAscii);
        if (next) next(keyAscii);
    };
    control.onKeyUp = [&S, help = std::move(showHelp), next = std::move(control.onKeyUp)](int keyCode, int shift) {
        // The result is ignored, so the box's own handler also sees the key that showed help.
        f1KeyUp(S, keyCode, help);
        if (next) next(keyCode, shift);
    };
}

void wireF1Help(tui::Control& control, Forms& forms, std::string caption, std::string text) {
    wireF1Help(control, forms, [&forms, c = std::move(caption), t = std::move(text)] { forms.frmHelp.showHelp(c, t); });
}

}  // namespace brambleton::forms
