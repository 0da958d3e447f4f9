#pragma once
// The bytes a line printer gets for a number of copies of one report, as one
// job.

#include <string>
#include <string_view>

#include "reports/reports.h"

namespace brambleton::print {

// Per copy: ESC "l" 4 (the printed copy's left margin of 4 columns), two
// empty lines, the printed copy's heading (render/printed_copy.h) and the
// report text as it stands, each followed by CR LF, then a form feed. After
// the last copy ESC "l" 0 sets the margin back. copies below 1 count as 1.
std::string linePrinterJob(std::string_view tournamentName, const reports::Report& report, int copies);

}  // namespace brambleton::print
