#pragma once
// The printed copy of a report as a PDF document, for printers that take
// page descriptions rather than line-printer bytes, and for saving.

#include <string>
#include <string_view>
#include <vector>

#include "os/result.h"
#include "reports/reports.h"

namespace brambleton::render {

// A page size in PostScript points (1/72 inch).
struct PaperSize {
    double width = 0;
    double height = 0;
};

// "TOURNAMENT NAME - REPORT TITLE" in UTF-8, each part without surrounding
// blanks: the document's title for PDF readers, browsers and print queues.
std::string documentTitle(std::string_view tournamentName, std::string_view title);

// text without leading and trailing blanks.
std::string_view withoutSurroundingBlanks(std::string_view text);

// The system's default paper (the libpaper setting: PAPERSIZE, PAPERCONF,
// /etc/papersize); A4 when none is set or the name is unknown. Fails only
// when libpaper cannot be loaded.
os::Result<PaperSize> systemPaperSize();

// The lines of the printed copy split into pages: its heading
// (render/printed_copy.h), then the report's lines. A form feed at a
// line start begins a new page; a page that is full continues on a new one
// that first repeats the report's column headings (its lines up to the first
// rule). Lines are code page 437 text without line ends.
std::vector<std::vector<std::string>> printedCopyPages(std::string_view tournamentName, const reports::Report& report,
                                                       std::size_t linesPerPage);

// The PDF bytes of one printed copy on the given paper: the pages above in a
// monospace font with a left margin of four columns and a footer "Page N of
// M". The failure says why the document cannot be made: cairo's reason, or
// the library that could not be loaded (cairo, fontconfig;
// Failure::libraryNotLoaded). render::reportPdf takes the system's paper.
os::Result<std::string> printedCopyPdf(std::string_view tournamentName, const reports::Report& report, PaperSize paper);

}  // namespace brambleton::render
