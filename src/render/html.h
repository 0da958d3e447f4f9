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
// the columns before the holes, "o" Gross and Handicap, "x" the Tie note.
// Names wrap. On a narrow screen Gross and Handicap are left out, the figures
// take no more room than they need and the names the rest; in a table with holes
// only the holes scroll sideways: the columns before them and the one after
// them (the total) stay in view. On paper nothing moves and names stay whole.
inline constexpr std::string_view TableLayoutCss =
    "th{white-space:normal}td.t{white-space:normal;overflow-wrap:anywhere}td.x{white-space:nowrap}"
    "th.h{text-align:right}"
    ".h{padding-left:0.3em;padding-right:0.3em}"
    ".l,.h+:not(.h){position:sticky;z-index:1}"
    ".l{box-sizing:border-box;left:0}"
    ".l:first-child{width:3.25rem;min-width:3.25rem}"
    ".l+.l{left:3.25rem;width:7.5rem;min-width:7.5rem;box-shadow:1px 0 0 #999}"
    ".h+:not(.h){right:0;box-shadow:-1px 0 0 #999}"
    "@media screen and (max-width:600px){.o{display:none}th,td{padding-left:0.25em;padding-right:0.25em}"
    "td:not(.t),td.x{width:1px}}"
    "@media screen and (max-width:400px){table{font-size:0.875em}th{font-size:0.85em}td.x{font-size:0.75em}}"
    "@media print{.l,.h+:not(.h){position:static;box-shadow:none}.l+.l{width:auto;min-width:0}td.t{white-space:nowrap}"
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
