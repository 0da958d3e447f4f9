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

// The <table> element alone: a header row of the columns, then one row per
// table row; cells converted from code page 437 to UTF-8 and escaped.
std::string tableHtml(const reports::Table& table);

// The whole page: the tournament name as its heading, the report title, the
// table. No scripts and no outside files.
std::string reportHtml(std::string_view tournamentName, const reports::Report& report);

}  // namespace brambleton::render
