#pragma once
// The bytes the report window sends to the printer for a number of copies of
// one report, as one job; and the job a CUPS queue gets for them.

#include <string>
#include <string_view>
#include <vector>

#include "os/cups_printer.h"
#include "os/result.h"

namespace brambleton::forms {

// Per copy: ESC "l" 4 (left margin of 4 columns), two empty lines, the
// tournament name, the title, a rule of 34 hyphens, the report text as it
// stands, each followed by CR LF, then a form feed. After the last copy
// ESC "l" 0 sets the margin back. copies below 1 count as 1.
std::string buildPrintJob(std::string_view tournamentName, std::string_view title, std::string_view text, int copies);

// The job for a CUPS queue, titled "TOURNAMENT NAME - REPORT TITLE": the bytes
// above (the copies inside them) for a raw queue or when lineBytes is asked
// for; else one printed copy as a PDF, the copies being the job's attribute.
// Fails when the PDF cannot be made (render/pdf.h).
os::Result<os::SpoolerJob> spoolerJob(std::string_view tournamentName, std::string_view title, std::string_view text,
                                      int copies, const os::PrintQueue& queue, bool lineBytes);

// The Print dialog's list entries, one per queue in the same order: the name
// and, in a column beside it, the location (code page 437).
std::vector<std::string> queueEntries(const std::vector<os::PrintQueue>& queues);

// The queue selected when the dialog opens: the default one, else the first.
int defaultQueue(const std::vector<os::PrintQueue>& queues);

// The ways a document goes to a queue, as the Print dialog offers them; the
// second sends the line printer's bytes.
inline const std::vector<std::string> PrintWays = {"P&DF document", "&Line printer (raw text)"};
inline constexpr int LineBytesWay = 1;

// What the user is told of a job CUPS took but had not printed when it was
// no longer followed; the text keeps the encoding of the name.
std::string sentMessage(std::string_view queueName);

}  // namespace brambleton::forms
