#pragma once
// The frame of a report's printed copy, one for the line printer and the PDF:
// the lines that head it before the report's own text.

#include <array>
#include <cstddef>
#include <string_view>

namespace brambleton::render {

// The columns left blank before every line of a printed copy.
inline constexpr std::size_t PrintedCopyMargin = 4;

// The rule under the heading: 34 hyphens.
inline constexpr std::string_view PrintedCopyRule = "----------------------------------";

// The heading of a printed copy, in order: the tournament name, the report's
// title and the rule (code page 437, as given).
[[nodiscard]] constexpr std::array<std::string_view, 3> printedCopyHeading(std::string_view tournamentName,
                                                                           std::string_view title) {
    return {tournamentName, title, PrintedCopyRule};
}

}  // namespace brambleton::render
