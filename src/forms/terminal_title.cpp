/*
 * Composes the title anew from the state passed in, so a later change needs another call.
 */
#include "forms/terminal_title.h"

namespace brambleton::forms {

std::string terminalTitle(const core::RunningState& S) {
    std::string title = "Brambleton - ";
    title += S.FileName.empty() ? std::string("Untitled") : S.FileName;
    if (S.DataChanged) title += " *";
    return title;
}

}  // namespace brambleton::forms
