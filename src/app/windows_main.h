#pragma once
// The windowed program: takes the terminal over, shows the start-up tips and
// the main window, and runs until File > Exit or a signal ends it.

#include <optional>
#include <ostream>
#include <string>

#include "core/tournament.h"

namespace brambleton::app {

struct WindowsOptions {
    std::optional<std::string> printer;  // --printer DEST
    std::optional<std::string> file;     // opened after the start-up tips
    std::optional<std::string> serve;    // --serve [ADDR:]PORT: the live leaderboard
};

inline constexpr int InternalErrorStatus = 70;

// t and S are the program's one tournament and running state. Returns the
// exit status: 0 after File > Exit, 1 when the terminal cannot be used (the
// reason is written to err as one line), 128 + the signal that ended it, 70
// after an internal error. A run that ends without File > Exit keeps unsaved
// changes in a recovery file and names it on err.
int runWindows(const WindowsOptions& options, core::Tournament& t, core::RunningState& S, std::ostream& err);

}  // namespace brambleton::app
