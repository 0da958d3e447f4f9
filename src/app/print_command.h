#pragma once
// `brambleton print KIND FILE [--flight N] [--printer NAME] [--copies N] [--raw]`:
// the report window's Print for scripts.

#include <ostream>
#include <span>
#include <string_view>

namespace brambleton::app {

// Exit status of a job CUPS refused or that failed while it was followed.
inline constexpr int PrintFailureStatus = 3;

// args are the words after "print"; envDest is BRAMBLETON_PRINTER (may be
// null): without --printer, a file or device there gets the line printer's
// bytes as the window would send them. Returns the exit status: 0 only when
// the job was taken and did not fail while it was followed.
int runPrintCommand(std::span<const std::string_view> args, std::ostream& err, const char* envDest);

}  // namespace brambleton::app
