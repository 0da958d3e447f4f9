#pragma once
// F1 help on an entry box.
//
// A box that offers help follows three key events:
//   KeyDown  with key code 112 (F1)        -> HelpKeyDown becomes "YES"
//   KeyPress with character code 112 ('p') -> HelpKeyDown becomes "NO"
//   KeyUp    with key code 112 (F1)        -> if HelpKeyDown is "YES", the help is shown
// So a key that reports code 112 on the way down and up but also makes the
// character 112 shows no help, and pressing F1 twice shows the help twice
// (showing help does not reset HelpKeyDown).
//
// Two ways to attach it, both chaining with the box's own key handlers:
//
//  1. wireF1Help(box, forms, caption, text) (or with a callback) AFTER the
//     window has set the box's own onKeyDown / onKeyPress / onKeyUp. It wraps
//     them: the F1 step runs first, then the handler that was there before,
//     with the same arguments. Handlers set later replace the wrapper, so
//     wire F1 last.
//
//       txtGlfHdcp.onKeyPress = [this](int& k) { txtGlfHdcp_KeyPress(k); };
//       wireF1Help(txtGlfHdcp, forms_, "HANDICAP - HELP", handicapHelp);
//
//  2. From the window's own handlers, call the steps first:
//
//       void txtScore_KeyDown(int i, int& keyCode, int shift) {
//           f1KeyDown(forms_.state, keyCode);
//           ...
//       }
//       void txtScore_KeyPress(int i, int& keyAscii) { f1KeyPress(forms_.state, keyAscii); ... }
//       void txtScore_KeyUp(int i, int keyCode, int) {
//           f1KeyUp(forms_.state, keyCode, [this] { forms_.frmHelp.showHelp(c, t); });
//       }

#include <functional>
#include <string>

#include "core/tournament.h"

namespace brambleton::tui {
class Control;
}

namespace brambleton::forms {

class Forms;

inline constexpr int F1KeyCode = 112;

void f1KeyDown(core::RunningState& S, int keyCode);
void f1KeyPress(core::RunningState& S, int keyAscii);
// Calls showHelp when keyCode is F1 and HelpKeyDown is "YES"; true when it did.
bool f1KeyUp(const core::RunningState& S, int keyCode, const std::function<void()>& showHelp);

// Wraps the box's current key handlers with the three F1 steps.
void wireF1Help(tui::Control& control, Forms& forms, std::function<void()> showHelp);
// The same, showing caption and text in the help window.
void wireF1Help(tui::Control& control, Forms& forms, std::string caption, std::string text);

}  // namespace brambleton::forms
