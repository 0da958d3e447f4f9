#include "render/html.h"

#include <algorithm>

#include "render/pdf.h"
#include "text/cp437.h"

namespace brambleton::render {

namespace {

// Phone-width reading: the page itself never scrolls sideways, a wide table
// scrolls inside its own box. On paper the header row repeats on each page.
constexpr std::string_view Style =
    "body{font-family:system-ui,sans-serif;margin:0.5em;color:#000;background:#fff}"
    "h1{font-size:1.4em;margin:0.2em 0}h2{font-size:1.1em;margin:0.2em 0 0.6em}"
    "h1,h2{overflow-wrap:anywhere}"
    ".scroll{max-width:100%;overflow-x:auto}"
    "table{border-collapse:collapse}"
    "th,td{padding:0.2em 0.5em;border-bottom:1px solid #ccc;text-align:left;white-space:nowrap}"
    "td.n,th.n{text-align:right;font-variant-numeric:tabular-nums}"
    "thead th{border-bottom:2px solid #000}"
    "@media print{body{margin:0}.scroll{overflow:visible}thead{display:table-header-group}"
    "tr{break-inside:avoid}th,td{border-color:#888}}";

// A cell that holds a number (places, scores, money) is set right-aligned.
bool isNumber(std::string_view cell) {
    if (cell.starts_with('-')) cell.remove_prefix(1);
    return !cell.empty() && std::all_of(cell.begin(), cell.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

void appendCell(std::string& out, std::string_view tag, std::string_view cp437, bool number) {
    out += '<';
    out += tag;
    if (number) out += " class=\"n\"";
    out += '>';
    out += htmlEscape(text::cp437ToUtf8(cp437));
    out += "</";
    out += tag;
    out += '>';
}

}  // namespace

std::string htmlEscape(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 8);
    for (const char c : utf8) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string tableHtml(const reports::Table& table) {
    std::string out;
    out.reserve(64 + 16 * table.columns.size() + 40 * table.columns.size() * table.rows.size());
    out += "<table>\n<thead><tr>";
    for (const std::string& column : table.columns) appendCell(out, "th", column, false);
    out += "</tr></thead>\n<tbody>\n";
    for (const std::vector<std::string>& row : table.rows) {
        out += "<tr>";
        for (const std::string& cell : row) appendCell(out, "td", cell, isNumber(cell));
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
    return out;
}

std::string reportHtml(std::string_view tournamentName, const reports::Report& report) {
    // Titles such as " Low Net" carry the blank of an empty flight description.
    const std::string name = htmlEscape(text::cp437ToUtf8(withoutSurroundingBlanks(tournamentName)));
    const std::string title = htmlEscape(text::cp437ToUtf8(withoutSurroundingBlanks(report.title)));
    std::string out;
    out.reserve(1024 + 40 * report.table.columns.size() * (report.table.rows.size() + 1));
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    out += htmlEscape(documentTitle(tournamentName, report.title));
    out += "</title>\n<style>";
    out += Style;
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
