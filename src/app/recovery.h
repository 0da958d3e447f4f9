#pragma once
// Unsaved changes outlive a run that ends without File > Exit (the terminal
// hung up, the program was told to stop, an internal error): they are written
// to a recovery file beside the tournament's own file, never over it and
// never over an earlier recovery file. Where that directory cannot be
// written, they go to the user's state directory instead.

#include <string>

#include "core/glf_file.h"
#include "core/tournament.h"

namespace brambleton::app {

// The n-th name tried for the recovery copy of the current tournament (n from
// 1): the file's name with "-recovered" before its extension, then a number
// from 2 on ("SPRING.GLF" gives "SPRING-recovered.GLF", then
// "SPRING-recovered-2.GLF"; "Untitled" gives "UNTITLED-recovered.GLF").
std::string recoveryName(const core::RunningState& S, int n);

// The first place tried: recoveryName(S, 1) in the file's directory (the
// current one for a tournament without a file).
std::string recoveryPath(const core::RunningState& S);

// Where recovery files go when the tournament's directory cannot be written:
// XDG_STATE_HOME/brambleton (an absolute XDG_STATE_HOME only), else
// HOME/.local/state/brambleton; empty when neither is known. Either may be null.
std::string stateDirectory(const char* xdgStateHome, const char* home);

struct KeptChanges {
    std::string path;         // the recovery file, empty when nothing needed keeping
    std::string error;        // why it could not be written, empty on success
    std::string besideDir;    // the tournament's directory, when it could not be written
    std::string besideError;  // why not, empty when the copy sits beside the file
};

// Writes the tournament to the first free recovery name beside its file when
// it has unsaved changes, else in stateDir (created when missing).
KeptChanges keepUnsavedChanges(core::Tournament& t, const core::RunningState& S, const core::FileWindows& windows,
                               const std::string& stateDir);
// The same with the state directory of this user's environment.
KeptChanges keepUnsavedChanges(core::Tournament& t, const core::RunningState& S, const core::FileWindows& windows);

// The line that tells the user where the changes are (without a line end);
// empty when nothing needed keeping.
std::string keptChangesMessage(const KeptChanges& kept);

}  // namespace brambleton::app
