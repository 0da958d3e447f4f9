#pragma once
// `brambleton report KIND FILE [--flight N]`: one report on standard output.

#include <ostream>
#include <span>
#include <string_view>

namespace brambleton::app {

// args are the words after "report". Returns the exit status.
int runReportCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace brambleton::app
