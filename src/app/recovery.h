#pragma once
// Unsaved changes outlive a run that ends without File > Exit (the terminal
// hung up, the program was told to stop, an internal error): they are written
// to a recovery file beside the tournament's own file, never over it.

#include <string>

#include "core/glf_file.h"
#include "core/tournament.h"

namespace brambleton::app {

// Where the recovery copy of the current tournament goes: the file's
// directory (the current one for a tournament without a file), the file's
// name with "-recovered" before its extension ("SPRING.GLF" gives
// "SPRING-recovered.GLF"; "Untitled" gives "UNTITLED-recovered.GLF").
std::string recoveryPath(const core::RunningState& S);

struct KeptChanges {
    std::string path;    // the recovery file, empty when nothing needed keeping
    std::string error;   // why it could not be written, empty on success
};

// Writes the tournament to recoveryPath(S) when it has unsaved changes.
KeptChanges keepUnsavedChanges(core::Tournament& T, const core::RunningState& S, const core::FileWindows& windows);

}  // namespace brambleton::app
