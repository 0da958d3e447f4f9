/*
 * Builds the raw byte stream for a line printer by composing one copy, repeating it and closing
 * with a margin reset.
 */
#include "print/line_printer.h"

#include <algorithm>

#include "render/printed_copy.h"

namespace brambleton::print {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr char Escape = '\x1b';
constexpr char FormFeed = '\f';

// ESC "l" n: the left margin, in columns.
std::string leftMargin(std::size_t columns) { return {Escape, 'l', static_cast<char>(columns)}; }

void appendLine(std::string& out, std::string_view line) {
    out += line;
    out += LineEnd;
}

}  // namespace

// The report text is CP437 or whatever the report holds; no byte of it is changed here.
std::string linePrinterJob(std::string_view tournamentName, const reports::Report& report, int copies) {
    copies = std::max(copies, 1);
    std::string copy = leftMargin(render::PrintedCopyMargin);
    copy += LineEnd;
    copy += LineEnd;
    for (const std::string_view line : render::printedCopyHeading(tournamentName, report.title)) appendLine(copy, line);
    appendLine(copy, report.text);
    copy += FormFeed;

    // The braced list in leftMargin() keeps the zero byte, so this is three bytes long. It is
    // added once, after all copies, because each copy sets its own margin.
    const std::string end = leftMargin(0);
    std::string job;
    job.reserve(copy.size() * static_cast<std::size_t>(copies) + end.size());
    for (int i = 0; i < copies; ++i) job += copy;
    job += end;
    return job;
}

}  // namespace brambleton::print
