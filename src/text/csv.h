#pragma once
// Writing CSV as spreadsheet programs read it: RFC 4180 fields (quoted only
// where needed, quotes doubled), CR LF line ends, UTF-8 text led by a
// byte-order mark so accented names show right.

#include <span>
#include <string>
#include <string_view>

namespace brambleton::text {

inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// Typed text (a golfer's name, a flight's description) that a spreadsheet
// would run as a formula begins with one of these: "=", "+", "-", "@", a tab
// or a carriage return. The apostrophe is among them because it is the mark
// itself: a text beginning with one keeps it through a round trip.
inline constexpr std::string_view FormulaStarts = "=+-@\t\r'";

// Typed text as a CSV cell: a leading apostrophe where the text begins with
// one of FormulaStarts, so that a spreadsheet shows it as text. Numbers the
// program formats itself ("-6") do not go through it.
[[nodiscard]] std::string formulaGuarded(std::string_view text);
// A cell as read back: one leading apostrophe dropped where the next
// character is one of FormulaStarts ("'=x" is "=x", "'Tis" stays).
[[nodiscard]] std::string_view withoutFormulaGuard(std::string_view cell) noexcept;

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
