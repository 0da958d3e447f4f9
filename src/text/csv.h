#pragma once
// Writing CSV as spreadsheet programs read it: RFC 4180 fields (quoted only
// where needed, quotes doubled), CR LF line ends, UTF-8 text led by a
// byte-order mark so accented names show right.

#include <span>
#include <string>
#include <string_view>

namespace brambleton::text {

inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// One field: as it stands, or in double quotes when it holds a comma, a
// double quote, a line end or a leading or trailing blank.
std::string csvField(std::string_view utf8);
// The same, appended to out.
void appendCsvField(std::string& out, std::string_view utf8);

// The fields joined by commas, then CR LF.
void appendCsvRow(std::string& out, std::span<const std::string> utf8Fields);
// The same for fields in code page 437, written as UTF-8.
void appendCp437CsvRow(std::string& out, std::span<const std::string> cp437Fields);

}  // namespace brambleton::text
