#pragma once
// The terminal window's title: which tournament is open and whether it has
// unsaved changes, for a user who keeps several terminals.

#include <string>

#include "core/tournament.h"

namespace brambleton::forms {

// "Brambleton - " and FileName ("Untitled" before a first save), then " *"
// while DataChanged.
[[nodiscard]] std::string terminalTitle(const core::RunningState& S);

}  // namespace brambleton::forms
