/*
 * Lays out scorecards and cart signs as lists of texts and lines on PDF pages, two items to a
 * landscape page with a cut line between them. twoToAPage() hands each item's page and the top of
 * its half to drawCard() or drawSign(), which work downwards from there with a running y.
 * reportPdf() picks the layout from what the report contains and falls back to the plain printed
 * copy. Report text passes through utf8() on its way to the page.
 */
#include "render/card_pdf.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "text/cp437.h"

namespace brambleton::render {

namespace {

constexpr double Margin = 28.0;       // around each half page
constexpr double LabelWidth = 150.0;  // the card's first column
constexpr double HeaderRow = 15.0;    // the hole numbers, par and stroke index rows
constexpr double CloseRow = 10.0;     // those rows with three or more tee sets on the card
constexpr double GolferRow = 28.0;    // a golfer's score boxes
constexpr double NameSize = 36.0;     // cart signs: the golfers' names
constexpr std::string_view Dot = "\u2022";

// Blanks are trimmed first, since padding would push centred and right-aligned text out of place.
std::string utf8(std::string_view cp437) { return text::cp437ToUtf8(withoutSurroundingBlanks(cp437)); }

// The 21 columns after the label: holes 1-9, Out, holes 10-18, In, Total.
struct Column {
    std::string heading;
    int hole;  // 0..17, or -1 for Out, -2 for In, -3 for Total
};
// Out follows hole 9, so the positions are 0-8 for holes 1-9, 9 for Out, 10-18 for holes 10-18, 19
// for In and 20 for Total. The array's size must match this count, as at() throws past the end.
std::array<Column, 21> columns() {
    std::array<Column, 21> c{};
    std::size_t i = 0;
    for (int h = 0; h < 18; ++h) {
        c.at(i++) = {std::to_string(h + 1), h};
        if (h == 8) c.at(i++) = {"Out", -1};
    }
    c.at(i++) = {"In", -2};
    c.at(i) = {"Total", -3};
    return c;
}

// The negative codes must be the ones columns() hands out; any other value is used as an index
// into the holes.
std::string cellOf(const reports::CardHoleRow& row, int hole) {
    switch (hole) {
    case -1: return row.out;
    case -2: return row.in;
    case -3: return row.total;
    default: return row.holes.at(static_cast<std::size_t>(hole));
    }
}

void text(PdfPage& page, double x, double baseline, double size, PdfFont font, PdfAlign align, std::string s) {
    page.texts.push_back({x, baseline, size, font, align, std::move(s)});
}

void line(PdfPage& page, double x1, double y1, double x2, double y2, double width = 0.5) {
    page.lines.push_back({x1, y1, x2, y2, width});
}

// One card in the band from top, width wide.
void drawCard(PdfPage& page, std::string_view tournament, const reports::Scorecard& card, double top, double width) {
    const double left = Margin;
    const double right = width - Margin;
    double y = top + Margin;
    text(page, left, y + 12, 14, PdfFont::SansBold, PdfAlign::Left, utf8(tournament));
    text(page, right, y + 12, 11, PdfFont::Sans, PdfAlign::Right, utf8(card.heading));
    y += 22;
    const std::array<Column, 21> cols = columns();
    // The 21 columns share what the label leaves. For a width of 792 that is (792 - 56 - 150) /
    // 21, about 27.9 each.
    const double cell = (right - left - LabelWidth) / static_cast<double>(cols.size());
    const auto columnX = [&](std::size_t c) { return left + LabelWidth + cell * static_cast<double>(c); };
    // Kept because the grid's frame and upright lines are drawn last, when y has reached the
    // bottom of the last golfer.
    const double gridTop = y;
    // The hole numbers, then par and stroke index rows.
    text(page, left + 3, y + 11, 9, PdfFont::SansBold, PdfAlign::Left, "Hole");
    for (std::size_t c = 0; c < cols.size(); ++c)
        text(page, columnX(c) + cell / 2, y + 11, 9, PdfFont::SansBold, PdfAlign::Centre, cols.at(c).heading);
    y += HeaderRow;
    // Three or more tee sets on a card: closer rows, so that the card keeps to its half page.
    const bool close = card.rows.size() > 4;
    const double rowHeight = close ? CloseRow : HeaderRow;
    const double size = close ? 7.5 : 9;
    for (const reports::CardHoleRow& row : card.rows) {
        line(page, left, y, right, y);
        // The baseline sits 4 above the row's lower edge at either height: 11 down in a normal
        // row, 6 in a close one.
        text(page, left + 3, y + rowHeight - 4, size, PdfFont::Sans, PdfAlign::Left, utf8(row.label));
        for (std::size_t c = 0; c < cols.size(); ++c) {
            text(page, columnX(c) + cell / 2, y + rowHeight - 4, size, PdfFont::Sans, PdfAlign::Centre,
                 cellOf(row, cols.at(c).hole));
        }
        y += rowHeight;
    }
    // The golfers: name and details, then the score boxes with their marks.
    for (const reports::CardGolfer& golfer : card.golfers) {
        line(page, left, y, right, y, 1.0);
        text(page, left + 3, y + 12, 9, PdfFont::SansBold, PdfAlign::Left, utf8(golfer.name));
        text(page, left + 3, y + 23, 7, PdfFont::Sans, PdfAlign::Left, utf8(golfer.details));
        for (std::size_t c = 0; c < cols.size(); ++c) {
            const int hole = cols.at(c).hole;
            // Out, In and Total have no strokes, and their negative codes must not reach the index
            // below. An unmarked golfer keeps the name and empty boxes.
            if (hole < 0 || !golfer.marked) continue;
            const std::string marks = reports::strokeMarks(golfer.strokes.at(static_cast<std::size_t>(hole)), Dot);
            text(page, columnX(c) + 3, y + 10, 11, PdfFont::Sans, PdfAlign::Left, marks);
        }
        y += GolferRow;
    }
    line(page, left, y, right, y, 1.0);
    line(page, left, gridTop, right, gridTop, 1.0);
    line(page, left, gridTop, left, y, 1.0);
    // Runs one past the last column to draw the grid's right edge. The size test in sum comes
    // first so that at() is not called for that extra step. The edge after the labels and the left
    // edges of Out, In and Total are drawn heavier.
    for (std::size_t c = 0; c <= cols.size(); ++c) {
        const bool sum = c < cols.size() && cols.at(c).hole < 0;
        line(page, columnX(c), gridTop, columnX(c), y, sum || c == 0 ? 1.0 : 0.5);
    }
    y += 14;
    // Only a note takes up this space, so without one the signature lines move up by 14.
    if (!card.note.empty()) {
        text(page, left, y, 9, PdfFont::Sans, PdfAlign::Left, utf8(card.note));
        y += 14;
    }
    y += 14;
    // Each half holds a label and a rule that starts 50 further in, clear of the word. The
    // marker's rule stops 20 short of the middle to leave a gap before "Player".
    const double half = (right - left) / 2;
    line(page, left + 50, y, left + half - 20, y);
    line(page, left + half + 50, y, right, y);
    text(page, left, y - 2, 9, PdfFont::Sans, PdfAlign::Left, "Marker");
    text(page, left + half, y - 2, 9, PdfFont::Sans, PdfAlign::Left, "Player");
}

void drawSign(PdfPage& page, std::string_view tournament, const reports::CartSign& sign, double top, double width,
              double height) {
    const double centre = width / 2;
    // From a top of 0 the baselines fall at 46 for the tournament, 82 for the heading and 146 for
    // the first name, with each further name 46 lower.
    double y = top + Margin + 18;
    text(page, centre, y, 18, PdfFont::Sans, PdfAlign::Centre, utf8(tournament));
    y += 36;
    text(page, centre, y, 24, PdfFont::SansBold, PdfAlign::Centre, utf8(sign.heading));
    y += 18;
    for (const std::string& name : sign.names) {
        y += NameSize + 10;
        text(page, centre, y, NameSize, PdfFont::SansBold, PdfAlign::Centre, utf8(name));
    }
    // Measured from the bottom of the half page, so it stays in place however many names there
    // are. Many names would run into it, as nothing here limits them.
    text(page, centre, top + height - Margin, 20, PdfFont::Sans, PdfAlign::Centre, utf8(sign.start));
}

// Two to a page: the first item in the upper half, the second in the lower.
template <typename Item, typename Draw>
std::vector<PdfPage> twoToAPage(const std::vector<Item>& items, PaperSize paper, Draw draw) {
    std::vector<PdfPage> pages;
    const double half = paper.height / 2;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // An even index opens a page and the odd one after it fills the lower half. Three items
        // make two pages, the second with its lower half empty.
        if (i % 2 == 0) pages.emplace_back();
        const double top = i % 2 == 0 ? 0 : half;
        draw(pages.back(), items[i], top, half);
        // Drawn along with the upper item, so it appears once per page, even when no second item
        // follows.
        if (i % 2 == 0) line(pages.back(), Margin / 2, half, paper.width - Margin / 2, half, 0.25);  // the cut
    }
    return pages;
}

}  // namespace

PaperSize landscape(PaperSize paper) {
    // Swaps the sides only when needed: 612 by 792 becomes 792 by 612, and a sheet that is already
    // wide stays as it is.
    return {std::max(paper.width, paper.height), std::min(paper.width, paper.height)};
}

std::vector<PdfPage> scorecardPages(std::string_view tournamentName, const std::vector<reports::Scorecard>& cards,
                                    PaperSize paper) {
    return twoToAPage(cards, paper, [&](PdfPage& page, const reports::Scorecard& card, double top, double /*h*/) {
        // The half page's height is not passed on, since a card's height follows from its rows and
        // golfers.
        drawCard(page, tournamentName, card, top, paper.width);
    });
}

std::vector<PdfPage> cartSignPages(std::string_view tournamentName, const std::vector<reports::CartSign>& signs,
                                   PaperSize paper) {
    return twoToAPage(signs, paper, [&](PdfPage& page, const reports::CartSign& sign, double top, double height) {
        // A sign does need the height, to set its last line from the bottom.
        drawSign(page, tournamentName, sign, top, paper.width, height);
    });
}

os::Result<std::string> reportPdf(std::string_view tournamentName, const reports::Report& report) {
    const os::Result<PaperSize> paper = systemPaperSize();
    // Without a known paper size nothing is drawn, and the caller gets that failure unchanged.
    if (!paper) return paper.failure();
    return reportPdf(tournamentName, report, *paper);
}

os::Result<std::string> reportPdf(std::string_view tournamentName, const reports::Report& report, PaperSize paper) {
    const std::string title = documentTitle(tournamentName, report.title);
    const PaperSize wide = landscape(paper);
    // Scorecards are tested first, so a report that held both kinds would print only those. Pages
    // are laid out and written with the same turned size; the two must agree or the drawing would
    // not fit the sheet.
    if (!report.scorecards.empty())
        return drawnPdf(title, scorecardPages(tournamentName, report.scorecards, wide), wide);
    if (!report.cartSigns.empty()) return drawnPdf(title, cartSignPages(tournamentName, report.cartSigns, wide), wide);
    // The plain copy gets the paper as it was passed in, not the landscape form.
    return printedCopyPdf(tournamentName, report, paper);
}

}  // namespace brambleton::render
