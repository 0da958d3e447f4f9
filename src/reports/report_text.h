#pragma once
// Text fields shared by the report layouts.
//
// Numbers are written in signed decimal: a leading blank for zero and
// positive values, a minus sign for negative ones. A field of width w holds
// its text padded on the right with blanks and cut to exactly w characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace brambleton::reports {

inline constexpr std::string_view LineEnd = "\r\n";
inline constexpr char FormFeed = '\f';

// " 5", " 0", "-5".
std::string signedNumber(long long value);

// text padded with blanks or cut to width.
void appendField(std::string& out, std::string_view text, std::size_t width);

// signedNumber(value) padded or cut to width.
void appendNumberField(std::string& out, long long value, std::size_t width);

// The plain decimal number right-aligned in width (never cut).
void appendRightAligned(std::string& out, long long value, std::size_t width);

// text followed by a line end.
void appendLine(std::string& out, std::string_view text);

// A page break: a form feed and a line end, then the heading and the rule lines.
void appendPageBreak(std::string& out, std::string_view heading, std::string_view rule);

}  // namespace brambleton::reports
