#pragma once
// `brambleton report KIND FILE [--flight N] [--format F] [--output PATH]`: one
// report on standard output or in a file.

#include <ostream>
#include <span>
#include <string_view>

namespace brambleton::app {

// args are the words after "report". Returns the exit status.
int runReportCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
// outIsTerminal: out shows on a terminal, where a PDF is refused.
int runReportCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, bool outIsTerminal);

}  // namespace brambleton::app
