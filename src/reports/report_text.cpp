/*
 * Appends fixed-width fields and CR LF lines to a string the caller owns, so a report grows by
 * successive calls in print order. Signed numbers pass through writeSigned and then appendField,
 * which makes the sign position count towards the width.
 */
#include "reports/report_text.h"

#include <array>
#include <charconv>

namespace brambleton::reports {

namespace {

// Writes the signed decimal form of value into buffer and returns its length.
std::size_t writeSigned(std::array<char, 24>& buffer, long long value) {
    char* first = buffer.data();
    // to_chars writes a sign only for negatives; the blank keeps the digits of both aligned.
    if (value >= 0) *first++ = ' ';
    const auto result = std::to_chars(first, buffer.data() + buffer.size(), value);
    return static_cast<std::size_t>(result.ptr - buffer.data());
}

}  // namespace

std::string signedNumber(long long value) {
    std::array<char, 24> buffer{};
    return std::string(buffer.data(), writeSigned(buffer, value));
}

void appendField(std::string& out, std::string_view text, std::size_t width) {
    if (text.size() >= width) {
        // Numbers are cut as well: 12345 in width 4 comes out as " 123".
        out.append(text.substr(0, width));
    } else {
        out.append(text);
        out.append(width - text.size(), ' ');
    }
}

void appendNumberField(std::string& out, long long value, std::size_t width) {
    std::array<char, 24> buffer{};
    appendField(out, std::string_view(buffer.data(), writeSigned(buffer, value)), width);
}

void appendRightAligned(std::string& out, long long value, std::size_t width) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    const auto length = static_cast<std::size_t>(result.ptr - buffer.data());
    // Both are unsigned, so without this test a number longer than width would wrap to a huge pad
    // count.
    if (length < width) out.append(width - length, ' ');
    out.append(buffer.data(), length);
}

void appendLine(std::string& out, std::string_view text) {
    out.append(text);
    out.append(LineEnd);
}

void appendPageBreak(std::string& out, std::string_view heading, std::string_view rule) {
    // The form feed must start a line, so the caller ends the previous line first.
    out.push_back(FormFeed);
    out.append(LineEnd);
    appendLine(out, heading);
    appendLine(out, rule);
}

}  // namespace brambleton::reports
