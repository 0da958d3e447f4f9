#include "render/pdf.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <paper.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "render/pdf_drawing.h"
#include "render/printed_copy.h"
#include "text/cp437.h"

namespace brambleton::render {

namespace {

constexpr char FormFeed = '\f';
constexpr std::size_t MarginColumns = PrintedCopyMargin;
constexpr double FontSize = 10.0;    // points
constexpr double LineHeight = 12.0;  // six lines per inch
constexpr double TopMargin = 36.0;
constexpr double BottomMargin = 36.0;
constexpr double FooterGap = 2 * LineHeight;  // footer baseline below the last body line's room
constexpr PaperSize A4{595.0, 842.0};

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct FontFaceDeleter {
    void operator()(cairo_font_face_t* f) const { cairo_font_face_destroy(f); }
};
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;
using FontFace = std::unique_ptr<cairo_font_face_t, FontFaceDeleter>;
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The report text's lines without their line ends; a last line without one counts too.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

bool isRule(std::string_view line) {
    return line.find('-') != std::string_view::npos && line.find_first_not_of("- ") == std::string_view::npos;
}

// The column headings a continued page repeats: the report's lines up to and
// including its first rule, or none when the report has no rule near its top.
std::vector<std::string_view> columnHeadings(const std::vector<std::string_view>& lines) {
    constexpr std::size_t MaxHeadingLines = 4;
    for (std::size_t i = 0; i < std::min(lines.size(), MaxHeadingLines); ++i) {
        if (isRule(lines[i])) return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(i) + 1};
    }
    return {};
}

// The system's font of a family ("monospace", "sans-serif") as fontconfig
// chooses it; bold where asked.
FontFace fontFace(const char* family, bool bold = false) {
    Pattern pattern(FcPatternCreate());
    if (!pattern) throw std::runtime_error("out of memory");
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    if (bold) FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match) throw std::runtime_error(std::string("no ") + family + " font is installed");
    FontFace face(cairo_ft_font_face_create_for_pattern(match.get()));
    if (cairo_font_face_status(face.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(cairo_status_to_string(cairo_font_face_status(face.get())));
    }
    return face;
}

FontFace monospaceFace() { return fontFace("monospace"); }

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

// A PDF document on paper under its title: draw gets the context and shows
// its pages; the document is finished and checked after it.
template <typename Draw>
std::string pdfDocument(const std::string& title, PaperSize paper, Draw draw) {
    std::string pdf;
    Surface surface(cairo_pdf_surface_create_for_stream(appendBytes, &pdf, paper.width, paper.height));
    check(cairo_surface_status(surface.get()));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "brambleton");
    Context cr(cairo_create(surface.get()));
    check(cairo_status(cr.get()));
    draw(cr.get());
    check(cairo_status(cr.get()));
    cr.reset();
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()));
    return pdf;
}

std::size_t linesPerPage(PaperSize paper) {
    const double room = paper.height - TopMargin - BottomMargin - FooterGap;
    return static_cast<std::size_t>(std::max(1.0, std::floor(room / LineHeight)));
}

}  // namespace

std::string_view withoutSurroundingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string documentTitle(std::string_view tournamentName, std::string_view title) {
    return text::cp437ToUtf8(withoutSurroundingBlanks(tournamentName)) + " - " +
           text::cp437ToUtf8(withoutSurroundingBlanks(title));
}

PaperSize systemPaperSize() {
    PaperSize size = A4;
    paperinit();
    if (char* name = systempapername()) {
        if (const struct paper* info = paperinfo(name)) {
            size = {paperpswidth(info), paperpsheight(info)};
        }
        std::free(name);  // NOLINT(cppcoreguidelines-no-malloc): libpaper hands over a malloc'd name
    }
    paperdone();
    if (size.width <= 0 || size.height <= 0) size = A4;
    return size;
}

std::vector<std::vector<std::string>> printedCopyPages(std::string_view tournamentName, const reports::Report& report,
                                                       std::size_t perPage) {
    perPage = std::max<std::size_t>(perPage, 1);
    const std::vector<std::string_view> lines = splitLines(report.text);
    std::vector<std::string_view> headings = columnHeadings(lines);
    // Headings that would fill a page on their own are not repeated.
    if (headings.size() >= perPage) headings.clear();

    std::vector<std::vector<std::string>> pages(1);
    const auto place = [&](std::string_view line) {
        if (pages.back().size() >= perPage) {
            pages.emplace_back(headings.begin(), headings.end());
        }
        pages.back().emplace_back(line);
    };
    for (const std::string_view line : printedCopyHeading(tournamentName, report.title)) place(line);
    for (std::string_view line : lines) {
        if (!line.empty() && line.front() == FormFeed) {
            // The report repeats its own headings after a form feed.
            pages.emplace_back();
            line.remove_prefix(1);
            if (line.empty()) continue;
        }
        place(line);
    }
    return pages;
}

std::string printedCopyPdf(std::string_view tournamentName, const reports::Report& report) {
    return printedCopyPdf(tournamentName, report, systemPaperSize());
}

std::string printedCopyPdf(std::string_view tournamentName, const reports::Report& report, PaperSize paper) {
    const std::size_t perPage = linesPerPage(paper);
    const std::vector<std::vector<std::string>> pages = printedCopyPages(tournamentName, report, perPage);

    return pdfDocument(documentTitle(tournamentName, report.title), paper, [&](cairo_t* cr) {
        const FontFace face = monospaceFace();
        cairo_set_font_face(cr, face.get());
        cairo_set_font_size(cr, FontSize);
        cairo_text_extents_t column{};
        cairo_text_extents(cr, "0", &column);
        const double left = static_cast<double>(MarginColumns) * column.x_advance;
        const double firstBaseline = TopMargin + FontSize;
        const double footerBaseline = firstBaseline + static_cast<double>(perPage - 1) * LineHeight + FooterGap;

        for (std::size_t p = 0; p < pages.size(); ++p) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            double baseline = firstBaseline;
            for (const std::string& line : pages[p]) {
                if (!line.empty()) {
                    const std::string utf8 = text::cp437ToUtf8(line);
                    cairo_move_to(cr, left, baseline);
                    cairo_show_text(cr, utf8.c_str());
                }
                baseline += LineHeight;
            }
            const std::string footer = "Page " + std::to_string(p + 1) + " of " + std::to_string(pages.size());
            cairo_text_extents_t extents{};
            cairo_text_extents(cr, footer.c_str(), &extents);
            cairo_move_to(cr, (paper.width - extents.x_advance) / 2, footerBaseline);
            cairo_show_text(cr, footer.c_str());
            cairo_show_page(cr);
        }
    });
}

std::string drawnPdf(std::string_view documentTitle, const std::vector<PdfPage>& pages, PaperSize paper) {
    return pdfDocument(std::string(documentTitle), paper, [&](cairo_t* cr) {
        const FontFace sans = fontFace("sans-serif");
        const FontFace bold = fontFace("sans-serif", true);
        const FontFace mono = monospaceFace();
        const auto faceOf = [&](PdfFont font) {
            switch (font) {
            case PdfFont::SansBold: return bold.get();
            case PdfFont::Mono: return mono.get();
            case PdfFont::Sans: break;
            }
            return sans.get();
        };
        for (const PdfPage& page : pages) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            for (const PdfLine& line : page.lines) {
                cairo_set_line_width(cr, line.width);
                cairo_move_to(cr, line.x1, line.y1);
                cairo_line_to(cr, line.x2, line.y2);
                cairo_stroke(cr);
            }
            for (const PdfText& text : page.texts) {
                if (text.utf8.empty()) continue;
                cairo_set_font_face(cr, faceOf(text.font));
                cairo_set_font_size(cr, text.size);
                cairo_text_extents_t extents{};
                cairo_text_extents(cr, text.utf8.c_str(), &extents);
                double x = text.x;
                if (text.align == PdfAlign::Centre) x -= extents.x_advance / 2;
                if (text.align == PdfAlign::Right) x -= extents.x_advance;
                cairo_move_to(cr, x, text.baseline);
                cairo_show_text(cr, text.utf8.c_str());
            }
            cairo_show_page(cr);
        }
    });
}

}  // namespace brambleton::render

#if defined(BRAMBLETON_SANITIZED)
// fontconfig keeps pieces of its parsed configuration for the life of the
// process; the leak checker of sanitizer builds is told so, in every program
// that makes a PDF.
extern "C" const char* __lsan_default_suppressions();  // NOLINT(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
// ... quietly, so that standard error holds only the program's own messages.
extern "C" const char* __lsan_default_options();  // NOLINT(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
