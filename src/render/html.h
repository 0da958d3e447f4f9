#pragma once
// A report as a web page: one self-contained UTF-8 document, readable on a
// phone and printable.

#include <string>
#include <string_view>

#include "reports/reports.h"

namespace brambleton::render {

// utf8 with &, <, >, " and ' written as character references, safe both as
// element text and inside a quoted attribute.
std::string htmlEscape(std::string_view utf8);

// Code page 437 text as UTF-8, escaped as above (line ends, form feeds and tabs
// kept as they are).
std::string htmlEscapeCp437(std::string_view cp437);

// The layout every page that shows report tables shares, by the classes
// tableHtml gives columns that are laid out alike: "h" a hole's scores, "l"
// the first column and the name, "r" a result, "g" another column of names,
// "o" a figure a narrow screen may leave out, "x" the Tie note. Names wrap. On
// a narrow screen the "o" figures are left out, the figures take no more room
// than they need and the names the rest; in a table with holes only the holes
// (and the columns that are neither held nor a result) scroll sideways: the
// first column and the name stay at the left, and each result stays in view,
// at the right edge or beside the name. On paper nothing moves, the held name
// stays whole, other names wrap at their blanks where the table would be wider
// than the page, and hole columns are compact.
inline constexpr std::string_view TableLayoutCss =
    "th{white-space:normal}td.t{white-space:normal;overflow-wrap:anywhere}td.x{white-space:nowrap}"
    "th.h{text-align:right}"
    ".h{padding-left:0.3em;padding-right:0.3em}"
    ".l,.l~.r{position:sticky;z-index:1}"
    ".l{box-sizing:border-box;left:0}"
    ".l:first-child{width:3.25rem;min-width:3.25rem}"
    ".l~.l{left:3.25rem;width:7.5rem;min-width:7.5rem;box-shadow:1px 0 0 #999}"
    ".l~.r{left:10.75rem;right:0;box-shadow:-1px 0 0 #999,1px 0 0 #999}"
    ".l~.g{min-width:9rem}"
    "@media screen and (max-width:600px){.o{display:none}th,td{padding-left:0.25em;padding-right:0.25em}"
    "td:not(.t),td.x{width:1px}}"
    "@media screen and "
    "(max-width:400px){table{font-size:0.875em}th{font-size:0.8em;padding-left:0.15em;padding-right:0.15em}"
    "td.x{font-size:0.75em}}"
    "@media print{.l,.l~.r{position:static;box-shadow:none}.l~.l,.l~.g{width:auto;min-width:0}"
    "td.t{overflow-wrap:normal}td.l{white-space:nowrap}td,th{vertical-align:top}"
    ".h{padding-left:0.15em;padding-right:0.15em}}";

// Whether a table has a column per hole (the wide tables).
bool hasHoleColumns(const reports::Table& table);

// The <table> element alone: a header row of the columns, then one row per
// table row; cells converted from code page 437 to UTF-8 and escaped.
std::string tableHtml(const reports::Table& table);

// The whole page: the tournament name as its heading, the report title, the
// table. No scripts and no outside files.
std::string reportHtml(std::string_view tournamentName, const reports::Report& report);

}  // namespace brambleton::render
