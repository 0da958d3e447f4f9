#include "render/html.h"

#include <algorithm>
#include <array>
#include <vector>

#include "render/pdf.h"
#include "text/cp437.h"

namespace brambleton::render {

namespace {

// Phone-width reading: the page itself never scrolls sideways, a wide table
// scrolls inside its own box. On paper the header row repeats on each page,
// and a table with hole columns is printed across a landscape page.
constexpr std::string_view Style =
    "body{font-family:system-ui,sans-serif;margin:0.5em;color:#000;background:#fff}"
    "h1{font-size:1.4em;margin:0.2em 0}h2{font-size:1.1em;margin:0.2em 0 0.6em}"
    "h1,h2{overflow-wrap:anywhere}"
    ".scroll{max-width:100%;overflow-x:auto}"
    "table{border-collapse:separate;border-spacing:0}"
    "th,td{padding:0.2em 0.5em;border-bottom:1px solid #ccc;white-space:nowrap;background:#fff}"
    "th{text-align:left}td{text-align:right;font-variant-numeric:tabular-nums}td.t{text-align:left}"
    "thead th{border-bottom:2px solid #000}"
    "@page{margin:12mm}@media "
    "print{body{margin:0;font-size:10pt}.scroll{overflow:visible}thead{display:table-header-group}"
    "tr{break-inside:avoid}th,td{border-color:#888;padding:0.1em 0.4em}}";

// Added to the page of a table with hole columns.
constexpr std::string_view WideStyle = "@page{size:landscape}@media print{body{font-size:9pt}}";

// Numbers (places, scores, money, a plus handicap "+2.4") are set
// right-aligned, the few cells of text (names) left-aligned.
bool isNumber(std::string_view cell) {
    if (cell.starts_with('-') || cell.starts_with('+')) cell.remove_prefix(1);
    return !cell.empty() &&
           std::all_of(cell.begin(), cell.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

// The character reference for a character markup gives a meaning to, or nothing.
std::string_view reference(char c) {
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&#39;";
    default: return {};
    }
}

// Bytes that go into the page as they are: printable ASCII without markup
// characters, and the line ends, form feed and tab that text::cp437ToUtf8 keeps.
constexpr std::array<bool, 256> PassesThrough = [] {
    std::array<bool, 256> table{};
    for (int c = ' '; c <= '~'; ++c) table.at(static_cast<std::size_t>(c)) = true;
    for (const char c : {'&', '<', '>', '"', '\''}) table.at(static_cast<std::size_t>(c)) = false;
    for (const char c : {'\r', '\n', '\f', '\t'}) table.at(static_cast<std::size_t>(c)) = true;
    return table;
}();

// Code page 437 text appended as escaped UTF-8, runs of plain bytes at once.
void appendEscapedCp437(std::string& out, std::string_view cp437) {
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < cp437.size(); ++i) {
        const auto b = static_cast<unsigned char>(cp437[i]);
        if (PassesThrough[b]) continue;
        out.append(cp437.substr(plainFrom, i - plainFrom));
        plainFrom = i + 1;
        const std::string_view ref = reference(cp437[i]);
        if (ref.empty()) {
            text::appendUtf8(out, text::cp437ToUnicode(b));
        } else {
            out += ref;
        }
    }
    out.append(cp437.substr(plainFrom));
}

// A table's columns that are laid out alike, named by the class their cells
// carry (see TableLayoutCss), each recognised by its header:
//   "h" a hole's scores: "Hole 7", or a bare hole number "7";
//   in a table with hole columns, "l" the first column and the name (the
//   first of NameColumns the table has), held at the left, "r" a result, held
//   in view, and "g" another column of names, given room to wrap;
//   "o" a figure a narrow screen leaves out; "x" the note of how a tie was
//   broken; empty for the rest.
bool isHoleNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 2 || digits.front() == '0') return false;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    return digits.size() == 1 || digits < "19";
}

bool isHoleColumn(std::string_view header) {
    constexpr std::string_view Prefix = "Hole ";
    if (header.starts_with(Prefix)) header.remove_prefix(Prefix.size());
    return isHoleNumber(header);
}

// The columns that name who a row is for, the one held at the left first.
constexpr std::array<std::string_view, 6> NameColumns{"Golfer", "Winner", "Team", "Members", "Golfer 1", "Golfer 2"};

// The columns that hold a row's result or its figures.
constexpr std::array<std::string_view, 14> ResultColumns{
    "Total",   "Net",     "Points",       "Team Score", "Payout",     "Scramble",  "Foursomes",
    "Chapman", "Low Net", "Team Low Net", "Best Ball",  "Stableford", "Net Skins", "Playing Handicap"};

// The figures a narrow screen may leave out.
constexpr std::array<std::string_view, 7> OptionalColumns{
    "Gross", "Handicap", "Handicaps", "Tee", "Index", "Course Handicap", "Course Handicap Rounded"};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view header) {
    return std::find(list.begin(), list.end(), header) != list.end();
}

std::vector<std::string_view> columnClasses(const reports::Table& table) {
    const std::vector<std::string>& columns = table.columns;
    const bool holes = hasHoleColumns(table);
    auto held = columns.end();
    for (const std::string_view name : NameColumns) {
        held = std::find(columns.begin(), columns.end(), name);
        if (held != columns.end()) break;
    }
    std::vector<std::string_view> classes;
    classes.reserve(columns.size());
    for (auto column = columns.begin(); column != columns.end(); ++column) {
        if (isHoleColumn(*column)) {
            classes.emplace_back("h");
        } else if (holes && (column == columns.begin() || column == held)) {
            classes.emplace_back("l");
        } else if (holes && listed(ResultColumns, *column)) {
            classes.emplace_back("r");
        } else if (holes && listed(NameColumns, *column)) {
            classes.emplace_back("g");
        } else if (listed(OptionalColumns, *column)) {
            classes.emplace_back("o");
        } else if (*column == "Tie") {
            classes.emplace_back("x");
        } else {
            classes.emplace_back();
        }
    }
    return classes;
}

void appendHeaderCell(std::string& out, std::string_view cp437, std::string_view layout) {
    if (layout.empty()) {
        out += "<th>";
    } else {
        out += "<th class=\"";
        out += layout;
        out += "\">";
    }
    appendEscapedCp437(out, cp437);
    out += "</th>";
}

void appendBodyCell(std::string& out, std::string_view cp437, std::string_view layout) {
    const bool number = isNumber(cp437);
    if (number && layout.empty()) {
        out += "<td>";
    } else {
        out += number ? "<td class=\"" : "<td class=\"t";
        if (!number && !layout.empty()) out += ' ';
        out += layout;
        out += "\">";
    }
    if (number) {
        // Digits, sign and point need no escaping.
        out += cp437;
    } else {
        appendEscapedCp437(out, cp437);
    }
    out += "</td>";
}

}  // namespace

std::string htmlEscape(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 8);
    for (const char c : utf8) {
        const std::string_view ref = reference(c);
        if (ref.empty()) {
            out += c;
        } else {
            out += ref;
        }
    }
    return out;
}

std::string htmlEscapeCp437(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size() + cp437.size() / 8);
    appendEscapedCp437(out, cp437);
    return out;
}

bool hasHoleColumns(const reports::Table& table) {
    return std::any_of(table.columns.begin(), table.columns.end(),
                       [](const std::string& c) { return isHoleColumn(c); });
}

std::string tableHtml(const reports::Table& table) {
    std::string out;
    out.reserve(64 + 16 * table.columns.size() + 40 * table.columns.size() * table.rows.size());
    out += "<table>\n<thead><tr>";
    const std::vector<std::string_view> layout = columnClasses(table);
    const auto layoutOf = [&](std::size_t column) {
        return column < layout.size() ? layout[column] : std::string_view{};
    };
    for (std::size_t c = 0; c < table.columns.size(); ++c) appendHeaderCell(out, table.columns[c], layoutOf(c));
    out += "</tr></thead>\n<tbody>\n";
    for (const std::vector<std::string>& row : table.rows) {
        out += "<tr>";
        for (std::size_t c = 0; c < row.size(); ++c) appendBodyCell(out, row[c], layoutOf(c));
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
    return out;
}

std::string reportHtml(std::string_view tournamentName, const reports::Report& report) {
    // Titles such as " Low Net" carry the blank of an empty flight description.
    const std::string name = htmlEscapeCp437(withoutSurroundingBlanks(tournamentName));
    const std::string title = htmlEscapeCp437(withoutSurroundingBlanks(report.title));
    std::string out;
    out.reserve(1024 + 40 * report.table.columns.size() * (report.table.rows.size() + 1));
    out +=
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    out += htmlEscape(documentTitle(tournamentName, report.title));
    out += "</title>\n<style>";
    out += Style;
    out += TableLayoutCss;
    if (hasHoleColumns(report.table)) out += WideStyle;
    out += "</style>\n</head>\n<body>\n<h1>";
    out += name;
    out += "</h1>\n<h2>";
    out += title;
    out += "</h2>\n<div class=\"scroll\">\n";
    out += tableHtml(report.table);
    out += "</div>\n</body>\n</html>\n";
    return out;
}

}  // namespace brambleton::render
