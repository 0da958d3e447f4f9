// The one line splitter and the one trim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/lines.h"

namespace brambleton::text {
namespace {

// Checks line splitting under three LineEnds rules, and trimming at one or both ends, against
// exact results; lines() copies the pieces into owned strings so that whole vectors compare.
std::vector<std::string> lines(std::string_view text, LineEnds ends) {
    std::vector<std::string> out;
    for (std::string_view line : splitLines(text, ends)) out.emplace_back(line);
    return out;
}

TEST(SplitLines, EachKindOfLineEnd) {
    using V = std::vector<std::string>;
    struct Case {
        std::string text;
        V any, crLfOrLf, crLf;
    };
    // A line end closing the text leaves an empty last piece, and empty text is one empty piece.
    // "\n\r" is no CR LF pair: Any ends a line at both characters, CrLfOrLf only at the LF, CrLf
    // at neither.
    const std::vector<Case> cases = {
        {"", {""}, {""}, {""}},
        {"a", {"a"}, {"a"}, {"a"}},
        {"a\r\nb", {"a", "b"}, {"a", "b"}, {"a", "b"}},
        {"a\r\n", {"a", ""}, {"a", ""}, {"a", ""}},
        {"a\rb", {"a", "b"}, {"a\rb"}, {"a\rb"}},
        {"a\nb", {"a", "b"}, {"a", "b"}, {"a\nb"}},
        {"a\n\rb", {"a", "", "b"}, {"a", "\rb"}, {"a\n\rb"}},
        {"\r\n\r\n", {"", "", ""}, {"", "", ""}, {"", "", ""}},
        {"a\r", {"a", ""}, {"a\r"}, {"a\r"}},
    };
    for (const Case& c : cases) {
        // Names the input in a failure, which the compared vectors alone would not show.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lines(c.text, LineEnds::Any), c.any);
        EXPECT_EQ(lines(c.text, LineEnds::CrLfOrLf), c.crLfOrLf);
        EXPECT_EQ(lines(c.text, LineEnds::CrLf), c.crLf);
    }
}

TEST(Trimmed, EndsAndBlanks) {
    EXPECT_EQ(trimmed("  a b  "), "a b");
    EXPECT_EQ(trimmed("  a b  ", TrimEnds::Front), "a b  ");
    EXPECT_EQ(trimmed("  a b  ", TrimEnds::Back), "  a b");
    EXPECT_EQ(trimmed("   "), "");
    EXPECT_EQ(trimmed("   ", TrimEnds::Back), "");
    EXPECT_EQ(trimmed(""), "");
    // Without a set only spaces go, so the outer tabs shield the spaces inside them.
    EXPECT_EQ(trimmed("\t a \t"), "\t a \t");
    EXPECT_EQ(trimmed("\t a \t", TrimEnds::Both, SpacesAndTabs), "a");
}

}  // namespace
}  // namespace brambleton::text
