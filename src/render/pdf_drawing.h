#pragma once
// Pages drawn rather than printed line by line: texts placed at points and
// ruled lines, for the reports printed as cards (render/card_pdf.h). The
// layout is a plain value, so it is built and tested without cairo.

#include <string>
#include <string_view>
#include <vector>

#include "render/pdf.h"

namespace brambleton::render {

enum class PdfFont { Sans, SansBold };
enum class PdfAlign { Left, Centre, Right };

struct PdfText {
    double x = 0;  // the left end, the centre or the right end, as align says
    double baseline = 0;
    double size = 10;  // points
    PdfFont font = PdfFont::Sans;
    PdfAlign align = PdfAlign::Left;
    std::string utf8;
};

struct PdfLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width = 0.5;  // points
};

struct PdfPage {
    std::vector<PdfLine> lines;
    std::vector<PdfText> texts;
};

// The PDF bytes of the pages on paper (points, from the top left), titled for
// PDF readers and print queues; the failure says why the document cannot be
// made, as for the printed copy (render/pdf.h).
os::Result<std::string> drawnPdf(std::string_view documentTitle, const std::vector<PdfPage>& pages, PaperSize paper);

}  // namespace brambleton::render
