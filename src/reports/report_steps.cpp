/*
 * Gives report builders their two endings and the text of their table cells. An Outcome counts as
 * refused when its report is unset, so refusedReport leaves that unset, while both forms of
 * builtReport end in the one that sets it, even for empty text.
 */
#include "reports/report_steps.h"

#include <array>
#include <charconv>
#include "text/lines.h"

namespace brambleton::reports {

Outcome builtReport(std::string title, std::string text, std::vector<std::string> cautions) {
    return builtReport(std::move(title), std::move(text), Table{}, std::move(cautions));
}

Outcome builtReport(std::string title, std::string text, Table table, std::vector<std::string> cautions) {
    Outcome outcome;
    outcome.report = Report{std::move(title), std::move(text), std::move(table)};
    outcome.cautions = std::move(cautions);
    return outcome;
}

std::string tableNumber(long long value) {
    // to_chars into a buffer: std::to_string costs twice as much, and a
    // 200-golfer Low Gross table has some 4000 of these cells.
    std::array<char, 24> buffer{};
    // A 64-bit value takes at most 20 characters with its sign, so 24 suffice. to_chars writes no
    // terminator; result.ptr marks the end.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
}

std::string tableName(std::string_view storedName) {
    return std::string(text::trimmed(storedName, text::TrimEnds::Back));
}

std::string tableMoney(std::string_view formattedMoney) {
    std::string plain;
    plain.reserve(formattedMoney.size());
    for (const char c : formattedMoney) {
        // "1,234.50" becomes "1234.50".
        if (c != ',') plain += c;
    }
    return plain;
}

Outcome refusedReport(std::initializer_list<std::string_view> lines, std::string_view name) {
    Outcome outcome;
    for (std::string_view line : lines) {
        // name gets no separator: {"A", "B - "} with "Lee" gives "A", CR LF, "B - Lee".
        if (!outcome.refusal.empty()) outcome.refusal.append("\r\n");
        outcome.refusal.append(line);
    }
    outcome.refusal.append(name);
    return outcome;
}

}  // namespace brambleton::reports
