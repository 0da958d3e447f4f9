#pragma once
// The bytes the report window sends to the printer for a number of copies of
// one report, as one job.

#include <string>
#include <string_view>

namespace brambleton::forms {

// Per copy: ESC "l" 4 (left margin of 4 columns), two empty lines, the
// tournament name, the title, a rule of 34 hyphens, the report text as it
// stands, each followed by CR LF, then a form feed. After the last copy
// ESC "l" 0 sets the margin back. copies below 1 count as 1.
std::string buildPrintJob(std::string_view tournamentName, std::string_view title, std::string_view text, int copies);

}  // namespace brambleton::forms
