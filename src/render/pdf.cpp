#include "render/pdf.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include "render/pdf_drawing.h"
#include "render/pdf_libraries.h"
#include "render/printed_copy.h"
#include "text/cp437.h"
#include "text/lines.h"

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

// The libraries a PDF is made with, loaded on its first use.
struct PdfLibraries {
    os::LoadedLibrary<CairoFunctions> cairo;
    os::LoadedLibrary<FontconfigFunctions> fontconfig;
};

os::Result<PdfLibraries> loadPdfLibraries() {
    os::Result<os::LoadedLibrary<CairoFunctions>> cairo = os::loadLibrary<CairoFunctions>(CairoLibrary);
    if (!cairo) return cairo.failure();
    os::Result<os::LoadedLibrary<FontconfigFunctions>> fontconfig =
        os::loadLibrary<FontconfigFunctions>(FontconfigLibrary);
    if (!fontconfig) return fontconfig.failure();
    return PdfLibraries{std::move(*cairo), std::move(*fontconfig)};
}

// Owners of cairo's and fontconfig's objects, each freeing through the
// library's table.
struct SurfaceDeleter {
    const CairoFunctions* cairo;
    void operator()(cairo_surface_t* s) const noexcept { cairo->cairo_surface_destroy(s); }
};
struct ContextDeleter {
    const CairoFunctions* cairo;
    void operator()(cairo_t* c) const noexcept { cairo->cairo_destroy(c); }
};
struct FontFaceDeleter {
    const CairoFunctions* cairo;
    void operator()(cairo_font_face_t* f) const noexcept { cairo->cairo_font_face_destroy(f); }
};
struct PatternDeleter {
    const FontconfigFunctions* fontconfig;
    void operator()(FcPattern* p) const noexcept { fontconfig->FcPatternDestroy(p); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;
using FontFace = std::unique_ptr<cairo_font_face_t, FontFaceDeleter>;
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The report text's lines without their line ends (CR LF); a last line
// without one counts too, and nothing after the last line end is no line.
std::vector<std::string_view> reportLines(std::string_view text) {
    std::vector<std::string_view> lines = text::splitLines(text, text::LineEnds::CrLf);
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

// At least one hyphen and otherwise only blanks: "---- ---" is a rule, an empty line is not.
bool isRule(std::string_view line) {
    return line.find('-') != std::string_view::npos && line.find_first_not_of("- ") == std::string_view::npos;
}

// The column headings a continued page repeats: the report's lines up to and
// including its first rule, or none when the report has no rule near its top.
std::vector<std::string_view> columnHeadings(const std::vector<std::string_view>& lines) {
    // A first rule below the fourth line is not taken as the end of the headings, so such a report
    // repeats none.
    constexpr std::size_t MaxHeadingLines = 4;
    for (std::size_t i = 0; i < std::min(lines.size(), MaxHeadingLines); ++i) {
        if (isRule(lines[i])) return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(i) + 1};
    }
    return {};
}

// cairo's reason when status is a failure.
std::optional<os::Failure> failureOf(const CairoFunctions& cairo, cairo_status_t status) {
    if (status == CAIRO_STATUS_SUCCESS) return std::nullopt;
    return os::Failure{cairo.cairo_status_to_string(status)};
}

// The system's font of a family ("monospace", "sans-serif") as fontconfig
// chooses it; its bold style where asked.
os::Result<FontFace> fontFace(const PdfLibraries& libraries, const char* family, bool bold = false) {
    const CairoFunctions& cairo = libraries.cairo.fn;
    const FontconfigFunctions& fc = libraries.fontconfig.fn;
    const Pattern pattern(fc.FcPatternCreate(), PatternDeleter{&fc});
    if (!pattern) return os::Failure{"out of memory"};
    fc.FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    if (bold) fc.FcPatternAddString(pattern.get(), FC_STYLE, reinterpret_cast<const FcChar8*>("Bold"));
    fc.FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    fc.FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(fc.FcFontMatch(nullptr, pattern.get(), &result), PatternDeleter{&fc});
    if (!match) return os::Failure{std::string("no ") + family + " font is installed"};
    FontFace face(cairo.cairo_ft_font_face_create_for_pattern(match.get()), FontFaceDeleter{&cairo});
    if (auto failure = failureOf(cairo, cairo.cairo_font_face_status(face.get()))) return *failure;
    return face;
}

// cairo's write callback: appends the PDF's bytes to the string. Nothing may
// unwind into cairo's C frames: a failure is cairo's own write error.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) noexcept {
    try {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    } catch (...) {
        return CAIRO_STATUS_WRITE_ERROR;
    }
}

// A PDF document on paper under its title: draw gets the libraries and the
// context and shows its pages, or says why it cannot; the document is
// finished and checked after it.
template <typename Draw>
os::Result<std::string> pdfDocument(const std::string& title, PaperSize paper, Draw draw) {
    const os::Result<PdfLibraries> libraries = loadPdfLibraries();
    if (!libraries) return libraries.failure();
    const CairoFunctions& cairo = libraries->cairo.fn;
    std::string pdf;
    Surface surface(cairo.cairo_pdf_surface_create_for_stream(appendBytes, &pdf, paper.width, paper.height),
                    SurfaceDeleter{&cairo});
    if (auto failure = failureOf(cairo, cairo.cairo_surface_status(surface.get()))) return *failure;
    cairo.cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo.cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "brambleton");
    Context cr(cairo.cairo_create(surface.get()), ContextDeleter{&cairo});
    if (auto failure = failureOf(cairo, cairo.cairo_status(cr.get()))) return *failure;
    if (std::optional<os::Failure> failure = draw(*libraries, cr.get())) return *failure;
    if (auto failure = failureOf(cairo, cairo.cairo_status(cr.get()))) return *failure;
    cr.reset();
    cairo.cairo_surface_finish(surface.get());
    if (auto failure = failureOf(cairo, cairo.cairo_surface_status(surface.get()))) return *failure;
    return pdf;
}

// On A4 the room is 842 - 36 - 36 - 24 = 746 points, and 746 / 12 rounds down to 62 lines. Very
// short paper still gets one line.
std::size_t linesPerPage(PaperSize paper) {
    const double room = paper.height - TopMargin - BottomMargin - FooterGap;
    return static_cast<std::size_t>(std::max(1.0, std::floor(room / LineHeight)));
}

}  // namespace

std::string_view withoutSurroundingBlanks(std::string_view text) { return text::trimmed(text); }

std::string documentTitle(std::string_view tournamentName, std::string_view title) {
    return text::cp437ToUtf8(withoutSurroundingBlanks(tournamentName)) + " - " +
           text::cp437ToUtf8(withoutSurroundingBlanks(title));
}

os::Result<PaperSize> systemPaperSize() {
    const os::Result<os::LoadedLibrary<PaperFunctions>> loaded = os::loadLibrary<PaperFunctions>(PaperLibrary);
    if (!loaded) return loaded.failure();
    const PaperFunctions& libpaper = loaded->fn;
    PaperSize size = A4;
    libpaper.paperinit();
    if (char* name = libpaper.systempapername()) {
        if (const struct paper* info = libpaper.paperinfo(name)) {
            size = {libpaper.paperpswidth(info), libpaper.paperpsheight(info)};
        }
        std::free(name);  // NOLINT(cppcoreguidelines-no-malloc): libpaper hands over a malloc'd name
    }
    libpaper.paperdone();
    if (size.width <= 0 || size.height <= 0) size = A4;
    return size;
}

std::vector<std::vector<std::string>> printedCopyPages(std::string_view tournamentName, const reports::Report& report,
                                                       std::size_t perPage) {
    perPage = std::max<std::size_t>(perPage, 1);
    const std::vector<std::string_view> lines = reportLines(report.text);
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

os::Result<std::string> printedCopyPdf(std::string_view tournamentName, const reports::Report& report,
                                       PaperSize paper) {
    const std::size_t perPage = linesPerPage(paper);
    const std::vector<std::vector<std::string>> pages = printedCopyPages(tournamentName, report, perPage);
    const auto draw = [&](const PdfLibraries& libraries, cairo_t* cr) -> std::optional<os::Failure> {
        const CairoFunctions& cairo = libraries.cairo.fn;
        const os::Result<FontFace> face = fontFace(libraries, "monospace");
        if (!face) return face.failure();
        cairo.cairo_set_font_face(cr, face->get());
        cairo.cairo_set_font_size(cr, FontSize);
        cairo_text_extents_t column{};
        cairo.cairo_text_extents(cr, "0", &column);
        const double left = static_cast<double>(MarginColumns) * column.x_advance;
        const double firstBaseline = TopMargin + FontSize;
        const double footerBaseline = firstBaseline + static_cast<double>(perPage - 1) * LineHeight + FooterGap;

        for (std::size_t p = 0; p < pages.size(); ++p) {
            cairo.cairo_set_source_rgb(cr, 0, 0, 0);
            double baseline = firstBaseline;
            for (const std::string& line : pages[p]) {
                if (!line.empty()) {
                    const std::string utf8 = text::cp437ToUtf8(line);
                    cairo.cairo_move_to(cr, left, baseline);
                    cairo.cairo_show_text(cr, utf8.c_str());
                }
                baseline += LineHeight;
            }
            const std::string footer = "Page " + std::to_string(p + 1) + " of " + std::to_string(pages.size());
            cairo_text_extents_t extents{};
            cairo.cairo_text_extents(cr, footer.c_str(), &extents);
            cairo.cairo_move_to(cr, (paper.width - extents.x_advance) / 2, footerBaseline);
            cairo.cairo_show_text(cr, footer.c_str());
            cairo.cairo_show_page(cr);
        }
        return std::nullopt;
    };
    return pdfDocument(documentTitle(tournamentName, report.title), paper, draw);
}

namespace {

// One drawn page: its ruled lines, then its texts, each in its face.
template <typename FaceOf>
void drawPage(const CairoFunctions& cairo, cairo_t* cr, const PdfPage& page, FaceOf faceOf) {
    cairo.cairo_set_source_rgb(cr, 0, 0, 0);
    for (const PdfLine& line : page.lines) {
        cairo.cairo_set_line_width(cr, line.width);
        cairo.cairo_move_to(cr, line.x1, line.y1);
        cairo.cairo_line_to(cr, line.x2, line.y2);
        cairo.cairo_stroke(cr);
    }
    for (const PdfText& text : page.texts) {
        if (text.utf8.empty()) continue;
        cairo.cairo_set_font_face(cr, faceOf(text.font));
        cairo.cairo_set_font_size(cr, text.size);
        cairo_text_extents_t extents{};
        cairo.cairo_text_extents(cr, text.utf8.c_str(), &extents);
        double x = text.x;
        if (text.align == PdfAlign::Centre) x -= extents.x_advance / 2;
        if (text.align == PdfAlign::Right) x -= extents.x_advance;
        cairo.cairo_move_to(cr, x, text.baseline);
        cairo.cairo_show_text(cr, text.utf8.c_str());
    }
    cairo.cairo_show_page(cr);
}

}  // namespace

os::Result<std::string> drawnPdf(std::string_view documentTitle, const std::vector<PdfPage>& pages, PaperSize paper) {
    const auto draw = [&](const PdfLibraries& libraries, cairo_t* cr) -> std::optional<os::Failure> {
        const CairoFunctions& cairo = libraries.cairo.fn;
        os::Result<FontFace> sans = fontFace(libraries, "sans-serif");
        if (!sans) return sans.failure();
        os::Result<FontFace> bold = fontFace(libraries, "sans-serif", true);
        if (!bold) return bold.failure();
        const auto faceOf = [&](PdfFont font) {
            switch (font) {
            case PdfFont::SansBold: return bold->get();
            case PdfFont::Sans: break;
            }
            return sans->get();
        };
        for (const PdfPage& page : pages) drawPage(cairo, cr, page, faceOf);
        return std::nullopt;
    };
    return pdfDocument(std::string(documentTitle), paper, draw);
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
