#include "render/pdf.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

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

// cairo's reason when status is a failure.
std::optional<os::Failure> failureOf(const CairoFunctions& cairo, cairo_status_t status) {
    if (status == CAIRO_STATUS_SUCCESS) return std::nullopt;
    return os::Failure{cairo.cairo_status_to_string(status)};
}

// The system's monospace font as fontconfig chooses it.
os::Result<FontFace> monospaceFace(const PdfLibraries& libraries) {
    const CairoFunctions& cairo = libraries.cairo.fn;
    const FontconfigFunctions& fc = libraries.fontconfig.fn;
    const Pattern pattern(fc.FcPatternCreate(), PatternDeleter{&fc});
    if (!pattern) return os::Failure{"out of memory"};
    fc.FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("monospace"));
    fc.FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    fc.FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(fc.FcFontMatch(nullptr, pattern.get(), &result), PatternDeleter{&fc});
    if (!match) return os::Failure{"no monospace font is installed"};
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

os::Result<std::string> printedCopyPdf(std::string_view tournamentName, const reports::Report& report) {
    const os::Result<PaperSize> paper = systemPaperSize();
    if (!paper) return paper.failure();
    return printedCopyPdf(tournamentName, report, *paper);
}

os::Result<std::string> printedCopyPdf(std::string_view tournamentName, const reports::Report& report,
                                       PaperSize paper) {
    const os::Result<PdfLibraries> libraries = loadPdfLibraries();
    if (!libraries) return libraries.failure();
    const CairoFunctions& cairo = libraries->cairo.fn;

    const std::size_t perPage = linesPerPage(paper);
    const std::vector<std::vector<std::string>> pages = printedCopyPages(tournamentName, report, perPage);

    std::string pdf;
    Surface surface(cairo.cairo_pdf_surface_create_for_stream(appendBytes, &pdf, paper.width, paper.height),
                    SurfaceDeleter{&cairo});
    if (auto failure = failureOf(cairo, cairo.cairo_surface_status(surface.get()))) return *failure;
    const std::string title = documentTitle(tournamentName, report.title);
    cairo.cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo.cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "brambleton");

    Context cr(cairo.cairo_create(surface.get()), ContextDeleter{&cairo});
    if (auto failure = failureOf(cairo, cairo.cairo_status(cr.get()))) return *failure;
    const os::Result<FontFace> face = monospaceFace(*libraries);
    if (!face) return face.failure();
    cairo.cairo_set_font_face(cr.get(), face->get());
    cairo.cairo_set_font_size(cr.get(), FontSize);
    cairo_text_extents_t column{};
    cairo.cairo_text_extents(cr.get(), "0", &column);
    const double left = static_cast<double>(MarginColumns) * column.x_advance;
    const double firstBaseline = TopMargin + FontSize;
    const double footerBaseline = firstBaseline + static_cast<double>(perPage - 1) * LineHeight + FooterGap;

    for (std::size_t p = 0; p < pages.size(); ++p) {
        cairo.cairo_set_source_rgb(cr.get(), 0, 0, 0);
        double baseline = firstBaseline;
        for (const std::string& line : pages[p]) {
            if (!line.empty()) {
                const std::string utf8 = text::cp437ToUtf8(line);
                cairo.cairo_move_to(cr.get(), left, baseline);
                cairo.cairo_show_text(cr.get(), utf8.c_str());
            }
            baseline += LineHeight;
        }
        const std::string footer = "Page " + std::to_string(p + 1) + " of " + std::to_string(pages.size());
        cairo_text_extents_t extents{};
        cairo.cairo_text_extents(cr.get(), footer.c_str(), &extents);
        cairo.cairo_move_to(cr.get(), (paper.width - extents.x_advance) / 2, footerBaseline);
        cairo.cairo_show_text(cr.get(), footer.c_str());
        cairo.cairo_show_page(cr.get());
    }
    if (auto failure = failureOf(cairo, cairo.cairo_status(cr.get()))) return *failure;
    cr.reset();
    cairo.cairo_surface_finish(surface.get());
    if (auto failure = failureOf(cairo, cairo.cairo_surface_status(surface.get()))) return *failure;
    return pdf;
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
