#include "app/recovery.h"

namespace brambleton::app {

std::string recoveryPath(const core::RunningState& S) {
    const bool untitled = S.FileName == "Untitled" || S.FileName.empty();
    const std::string name = untitled ? std::string("UNTITLED.GLF") : S.FileName;
    const auto dot = name.rfind('.');
    const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos || dot == 0 ? std::string(".GLF") : name.substr(dot);
    return core::fullPath(S.FilePath.empty() ? std::string(".") : S.FilePath, stem + "-recovered" + extension);
}

KeptChanges keepUnsavedChanges(core::Tournament& T, const core::RunningState& S, const core::FileWindows& windows) {
    if (!S.DataChanged) return {};
    KeptChanges kept{recoveryPath(S), {}};
    if (const core::FileResult written = core::writeTournamentFile(kept.path, T, windows); !written.ok) {
        kept.error = written.error;
    }
    return kept;
}

}  // namespace brambleton::app
