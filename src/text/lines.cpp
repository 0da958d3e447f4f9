/*
 * Cuts a text into lines and strips blanks from its ends. splitLines asks lineEndAt at each
 * position whether a line end starts there. The results are views into the caller's text, which
 * must outlive them.
 */
#include "text/lines.h"

namespace brambleton::text {

std::size_t lineEndAt(std::string_view text, std::size_t pos, LineEnds ends) noexcept {
    if (pos >= text.size()) return 0;
    // Looked for in every mode before a single character is, so that CR LF ends one line, not two.
    const bool crLf = text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n';
    if (crLf) return 2;
    switch (ends) {
    case LineEnds::Any: return text[pos] == '\r' || text[pos] == '\n' ? 1 : 0;
    case LineEnds::CrLfOrLf: return text[pos] == '\n' ? 1 : 0;
    case LineEnds::CrLf: return 0;
    }
    return 0;
}

std::vector<std::string_view> splitLines(std::string_view text, LineEnds ends) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = lineEndAt(text, pos, ends);
        if (end == 0) {
            ++pos;
            continue;
        }
        lines.push_back(text.substr(start, pos - start));
        pos += end;
        start = pos;
    }
    // "a\r\nb\n" has given "a" and "b" by now; the rest, from start 5, is the empty last line.
    lines.push_back(text.substr(start));
    return lines;
}

std::string_view trimmed(std::string_view text, TrimEnds ends, std::string_view blanks) noexcept {
    if (ends != TrimEnds::Back) {
        const std::size_t first = text.find_first_not_of(blanks);
        text.remove_prefix(first == std::string_view::npos ? text.size() : first);
    }
    if (ends != TrimEnds::Front) {
        const std::size_t last = text.find_last_not_of(blanks);
        text = text.substr(0, last == std::string_view::npos ? 0 : last + 1);
    }
    return text;
}

}  // namespace brambleton::text
