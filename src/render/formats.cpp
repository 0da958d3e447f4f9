/*
 * Picks a format from a word or a file name and hands the report to the matching renderer. Both
 * lookups scan small constant tables, and saveTargetFor builds on formatOfName, falling back to
 * PDF when it finds nothing. Text output is made here by terminalText; the other formats are
 * delegated.
 */
#include "render/formats.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "render/card_pdf.h"
#include "render/csv_report.h"
#include "render/html.h"
#include "render/pdf.h"
#include "text/cp437.h"

namespace brambleton::render {

namespace {

struct Named {
    std::string_view word;
    Format format;
};
constexpr std::array<Named, 4> FormatWords{
    {{"text", Format::Text}, {"pdf", Format::Pdf}, {"html", Format::Html}, {"csv", Format::Csv}}};
constexpr std::array<Named, 5> Extensions{{{".pdf", Format::Pdf},
                                           {".html", Format::Html},
                                           {".htm", Format::Html},
                                           {".csv", Format::Csv},
                                           {".txt", Format::Text}}};

// The length check must come first: it keeps the start of the compared tail inside text.
bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(
        suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()), [](char a, char b) {
            // tolower is undefined for negative values other than EOF, so bytes above 127 need the
            // cast.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
}

}  // namespace

std::optional<Format> formatNamed(std::string_view name) {
    const auto* found =
        std::find_if(FormatWords.begin(), FormatWords.end(), [&](const Named& n) { return n.word == name; });
    if (found == FormatWords.end()) return std::nullopt;
    return found->format;
}

std::optional<Format> formatOfName(std::string_view path) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name.
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    for (const Named& extension : Extensions) {
        // A name that is only the extension (".pdf") is a hidden file without one.
        if (name.size() > extension.word.size() && endsWithIgnoringCase(name, extension.word)) {
            return extension.format;
        }
    }
    return std::nullopt;
}

// "out/Low.PDF" stays as typed, "scores.v2" becomes "scores.v2.pdf", and a bare ".pdf" has no
// extension by formatOfName's rule, so it becomes ".pdf.pdf".
SaveTarget saveTargetFor(std::string path) {
    if (const std::optional<Format> format = formatOfName(path)) return {std::move(path), *format};
    path += ".pdf";
    return {std::move(path), Format::Pdf};
}

std::string terminalText(std::string_view cp437Text, text::LineEnds ends) {
    std::string lines;
    lines.reserve(cp437Text.size());
    // LF goes between lines, not after each, so "a", "b" gives "a\nb" with no line end added.
    bool first = true;
    for (const std::string_view line : text::splitLines(cp437Text, ends)) {
        if (!first) lines.push_back('\n');
        first = false;
        lines.append(line);
    }
    // Converted once after joining, which works because cp437ToUtf8 keeps line ends as they are.
    return text::cp437ToUtf8(lines);
}

os::Result<std::string> renderReport(Format format, std::string_view tournamentName, const reports::Report& report) {
    switch (format) {
    case Format::Text: return terminalText(report.title) + '\n' + terminalText(report.text);
    case Format::Pdf: return reportPdf(tournamentName, report);
    case Format::Html: return reportHtml(tournamentName, report);
    case Format::Csv: return tableCsv(report.table);
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return std::string();
}

}  // namespace brambleton::render
