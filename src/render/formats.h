#pragma once
// The formats a report can be written in, and how a file name chooses one.

#include <optional>
#include <string>
#include <string_view>

#include "os/result.h"
#include "reports/reports.h"
#include "text/lines.h"

namespace brambleton::render {

enum class Format { Text, Pdf, Html, Csv };

// "text", "pdf", "html" or "csv"; nothing for any other word.
std::optional<Format> formatNamed(std::string_view name);

// The format a file name's extension (.pdf, .html, .htm, .csv, .txt, in any
// letter case) chooses; nothing for any other name.
std::optional<Format> formatOfName(std::string_view path);

// Where a report saved under a typed file name goes: the extension (.pdf,
// .html, .htm, .csv, .txt, in any letter case) chooses the format; any other
// name is a PDF and gets ".pdf" added.
struct SaveTarget {
    std::string path;
    Format format = Format::Pdf;
};
SaveTarget saveTargetFor(std::string path);

// A code page 437 report text as terminals and text files take it: each line
// end becomes one LF (form feeds stay), the bytes become UTF-8. A report's
// lines end with CR LF, and a lone CR in them is text; a message may end a
// line with a lone CR too (LineEnds::Any).
std::string terminalText(std::string_view cp437Text, text::LineEnds ends = text::LineEnds::CrLfOrLf);

// The report in format: text is the title line then the report text as above;
// PDF the printed copy; HTML the web page; CSV the table. Only a PDF can fail
// (render/pdf.h says why).
os::Result<std::string> renderReport(Format format, std::string_view tournamentName, const reports::Report& report);

}  // namespace brambleton::render
