#pragma once
// Reading CSV as spreadsheet programs write it: RFC 4180 fields (quoted
// fields, doubled quotes, separators and line ends inside quotes), with the
// separator that the header row uses (comma, semicolon or tab), in UTF-8 with
// or without a byte-order mark, or else in Windows-1252.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brambleton::text {

struct CsvRow {
    int line = 1;                    // physical line on which the row starts, the first being 1
    std::vector<std::string> cells;  // UTF-8, exactly as in the file (quotes removed, nothing trimmed)
};

struct CsvTable {
    char separator = ',';              // ',', ';' or '\t'
    bool windows1252 = false;          // the bytes were not valid UTF-8 and were read as Windows-1252
    std::vector<CsvRow> rows;          // the header row first; an empty file has none
    std::optional<int> unclosedQuote;  // line of a quoted field that the file ends inside
};

// The whole file's bytes as rows of cells.
[[nodiscard]] CsvTable readCsv(std::string_view bytes);

// The bytes as UTF-8: a leading byte-order mark dropped; bytes that are not
// valid UTF-8 are taken as Windows-1252 (whose five unassigned bytes become
// U+FFFD). windows1252 tells which happened.
[[nodiscard]] std::string csvTextAsUtf8(std::string_view bytes, bool& windows1252);

}  // namespace brambleton::text
