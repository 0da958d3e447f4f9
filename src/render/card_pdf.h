#pragma once
// The reports printed as cards: two scorecards, or two cart signs, to a
// landscape page, one above the other, on the system's paper.

#include <string>
#include <string_view>
#include <vector>

#include "render/pdf.h"
#include "render/pdf_drawing.h"
#include "reports/reports.h"

namespace brambleton::render {

// The paper turned to landscape.
[[nodiscard]] PaperSize landscape(PaperSize paper);

// The drawn pages of a report's scorecards and of its cart signs (paper is
// already landscape).
[[nodiscard]] std::vector<PdfPage> scorecardPages(std::string_view tournamentName,
                                                  const std::vector<reports::Scorecard>& cards, PaperSize paper);
[[nodiscard]] std::vector<PdfPage> cartSignPages(std::string_view tournamentName,
                                                 const std::vector<reports::CartSign>& signs, PaperSize paper);

// The PDF of a report: its cards where it has them, else its printed copy,
// on the system's paper; the failure says why it cannot be made (render/pdf.h).
[[nodiscard]] os::Result<std::string> reportPdf(std::string_view tournamentName, const reports::Report& report);
[[nodiscard]] os::Result<std::string> reportPdf(std::string_view tournamentName, const reports::Report& report,
                                                PaperSize paper);

}  // namespace brambleton::render
