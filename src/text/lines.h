#pragma once
// Lines and blanks: the one line splitter and the one trim every layer uses.

#include <string_view>
#include <vector>

namespace brambleton::text {

// What ends a line. Reports and files end their lines with CR LF; texts from
// elsewhere may end them with LF, and message texts with a lone CR too.
enum class LineEnds {
    Any,       // CR LF, LF or a lone CR
    CrLfOrLf,  // CR LF or LF; a lone CR is part of the line
    CrLf,      // CR LF only; a lone CR or LF is part of the line
};

// The lines of text without their line ends. Every line end starts a new
// line, so a text that ends with one ends with an empty line, and an empty
// text is one empty line.
[[nodiscard]] std::vector<std::string_view> splitLines(std::string_view text, LineEnds ends = LineEnds::Any);

// The length of the line end that starts at text[pos], 0 where none does.
[[nodiscard]] std::size_t lineEndAt(std::string_view text, std::size_t pos, LineEnds ends = LineEnds::Any) noexcept;

// Which ends of a text lose their blanks.
enum class TrimEnds { Both, Front, Back };

// Spaces: the blanks of the fixed-width items, names and report lines.
inline constexpr std::string_view Spaces = " ";
// Spaces and tabs: the blanks a person may type around a value in a file.
inline constexpr std::string_view SpacesAndTabs = " \t";

// text without the blanks at its ends (both, or only the front or the back).
[[nodiscard]] std::string_view trimmed(std::string_view text, TrimEnds ends = TrimEnds::Both,
                                       std::string_view blanks = Spaces) noexcept;

}  // namespace brambleton::text
