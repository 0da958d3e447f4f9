/*
 * Saves a changed tournament under a new name, first in the directory of its file and then, if
 * that fails, in a per-user state directory. keepUnsavedChanges tries numbered names through
 * writeInto, creates the state directory only when it is needed, and records both the final
 * outcome and why the first place failed. keptChangesMessage turns that record into one line,
 * telling the cases apart by which strings are empty.
 */
#include "app/recovery.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace brambleton::app {

namespace {

// Far more recovery files of one tournament than anyone keeps.
constexpr int MaxRecoveryNames = 1000;

struct Attempt {
    std::string path;
    core::FileResult result;
};

// The first free recovery name in dir, written; stops at the first failure
// that is not a name already taken.
Attempt writeInto(const std::string& dir, core::Tournament& t, const core::RunningState& S,
                  const core::FileWindows& windows) {
    // The writer reports failure as text, so a taken name is recognised by the system's wording
    // for EEXIST. It is copied because a later strerror call may overwrite the buffer.
    const std::string taken = std::strerror(EEXIST);
    Attempt attempt;
    for (int n = 1; n <= MaxRecoveryNames; ++n) {
        attempt.path = core::fullPath(dir, recoveryName(S, n));
        attempt.result = core::writeNewTournamentFile(attempt.path, t, windows);
        if (attempt.result.ok || attempt.result.error != taken) return attempt;
    }
    // All 1000 names were taken: the last attempt goes back with its error, so the caller sees a
    // failure.
    return attempt;
}

// The state directory and its parents; the directory itself only for this user.
std::string makeDirectory(const std::string& dir) {
    std::error_code ec;
    const std::filesystem::path path(dir);
    std::filesystem::create_directories(path.parent_path(), ec);
    // Trouble with the parents is not checked above because it shows here as mkdir's own error. A
    // directory that already exists is accepted and keeps the mode it has.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return std::strerror(errno);
    return {};
}

}  // namespace

std::string recoveryName(const core::RunningState& S, int n) {
    const bool untitled = S.FileName == "Untitled" || S.FileName.empty();
    const std::string name = untitled ? std::string("UNTITLED.GLF") : S.FileName;
    const auto dot = name.rfind('.');
    // A leading dot does not start an extension: ".GLF" gives ".GLF-recovered.GLF". "SPRING.B.GLF"
    // splits at its last dot and gives "SPRING.B-recovered.GLF".
    const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos || dot == 0 ? std::string(".GLF") : name.substr(dot);
    return stem + "-recovered" + (n > 1 ? "-" + std::to_string(n) : std::string()) + extension;
}

std::string recoveryPath(const core::RunningState& S) {
    return core::fullPath(S.FilePath.empty() ? std::string(".") : S.FilePath, recoveryName(S, 1));
}

std::string stateDirectory(const char* xdgStateHome, const char* home) {
    if (xdgStateHome != nullptr && xdgStateHome[0] == '/') return core::fullPath(xdgStateHome, "brambleton");
    if (home != nullptr && home[0] != '\0') return core::fullPath(home, ".local/state/brambleton");
    return {};
}

KeptChanges keepUnsavedChanges(core::Tournament& t, const core::RunningState& S, const core::FileWindows& windows,
                               const std::string& stateDir) {
    if (!S.DataChanged) return {};
    const std::string beside = S.FilePath.empty() ? std::string(".") : S.FilePath;
    const Attempt first = writeInto(beside, t, S, windows);
    if (first.result.ok) return {first.path, {}, {}, {}};
    // besideError stays empty here, since error already holds that reason and the message would
    // give it twice.
    if (stateDir.empty()) return {first.path, first.result.error, {}, {}};
    // Both outcomes below overwrite path and error; besideDir and besideError keep the first
    // failure, so the message can explain why the copy is elsewhere.
    KeptChanges kept{first.path, first.result.error, beside, first.result.error};
    if (std::string made = makeDirectory(stateDir); !made.empty()) {
        kept.path = stateDir;
        kept.error = std::move(made);
        return kept;
    }
    const Attempt second = writeInto(stateDir, t, S, windows);
    kept.path = second.path;
    kept.error = second.result.ok ? std::string() : second.result.error;
    return kept;
}

KeptChanges keepUnsavedChanges(core::Tournament& t, const core::RunningState& S, const core::FileWindows& windows) {
    return keepUnsavedChanges(t, S, windows, stateDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")));
}

std::string keptChangesMessage(const KeptChanges& kept) {
    if (kept.path.empty()) return {};
    const std::string why = kept.besideError.empty()
                                ? std::string()
                                : " (" + kept.besideDir + " could not be written: " + kept.besideError + ")";
    if (!kept.error.empty())
        return "brambleton: unsaved changes could not be kept in " + kept.path + ": " + kept.error + why;
    return "brambleton: unsaved changes were kept in " + kept.path + why;
}

}  // namespace brambleton::app
