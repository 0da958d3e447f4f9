#pragma once
// The words the report and print commands take for a report: its kind and its
// flight.

#include <optional>
#include <string_view>

#include "reports/reports.h"

namespace brambleton::app {

// The kind for low-gross, low-net, team-low-gross, team-low-net, best-ball,
// skins-fixed or skins-carryover; nothing for any other word.
[[nodiscard]] std::optional<reports::Kind> kindNamed(std::string_view name);

// The menu index for flight text "1".."10", or nothing.
[[nodiscard]] std::optional<int> flightIndex(std::string_view text);

}  // namespace brambleton::app
