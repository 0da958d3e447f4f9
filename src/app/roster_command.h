#pragma once
// `brambleton import TOURNAMENT.GLF ROSTER.csv [--dry-run]`: the field in from a spreadsheet.
// `brambleton export TOURNAMENT.GLF [--output PATH]`: every golfer out to one.

#include <ostream>
#include <span>
#include <string_view>

namespace brambleton::app {

// args are the words after "import" / "export". Each returns the exit status:
// 0 done, 1 refused, 2 a file that cannot be read or written, or a usage error.
int runImportCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int runExportCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace brambleton::app
