/*
 * Checks how a text box edits, selects, filters, wraps and scrolls its text, by queuing keys for a
 * box that has the focus and reading its properties after the run. One table covers single-line
 * editing, each row starting from a given text and selection. The multi-line tests also look at
 * the layout and the drawn cells. The box keeps its text, caret and scroll position between runs,
 * so the steps within a test build on each other.
 */
#include <gtest/gtest.h>

#include "harness.h"

namespace brambleton::tui {
namespace {

using testing::Harness;
using testing::script;

struct EditCase {
    const char* start;  // text before the keys
    int selStart;
    int selLength;
    const char* keys;
    const char* text;  // afterwards (code page 437 bytes)
    int caret;         // selStart afterwards
    int selected;      // selLength afterwards
    int beeps;
};

class TextBoxEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(TextBoxEditing, KeysGiveTextSelectionAndBeeps) {
    const EditCase& c = GetParam();
    Harness h;
    h.first.maxLength = 6;
    h.first.setText(c.start);
    // The order counts: setText puts the caret back to 0, and setSelLength is limited by the text
    // that is left after selStart.
    h.first.setSelStart(c.selStart);
    h.first.setSelLength(c.selLength);
    script(h.term, c.keys);
    h.run();
    EXPECT_EQ(h.first.text(), c.text);
    EXPECT_EQ(h.first.selStart(), c.caret);
    EXPECT_EQ(h.first.selLength(), c.selected);
    EXPECT_EQ(h.term.beeps(), c.beeps);
    EXPECT_EQ(h.focused(), "first");
}

// In the "hZlo" row, Right puts the caret at 1, two Shift+Rights select "el", and Z replaces them
// and leaves the caret at 2. Right collapses a selection to its end, 1 + 3 = 4. The length limit
// applies to the result: six characters less two selected plus one typed is five, so "g" goes in.
// The euro literal is split because the "b" after it would otherwise be read as part of the hex
// escape.
INSTANTIATE_TEST_SUITE_P(
    Table, TextBoxEditing,
    ::testing::Values(EditCase{"", 0, 0, "abc", "abc", 3, 0, 0},
                      EditCase{"hello", 0, 5, "x", "x", 1, 0, 0},  // typing replaces the selection
                      EditCase{"hello", 5, 0, "<BS><BS>", "hel", 3, 0, 0},
                      EditCase{"hello", 0, 0, "<Home><Del>", "ello", 0, 0, 0},
                      EditCase{"hello", 0, 0, "<Right><S-Right><S-Right>Z", "hZlo", 2, 0, 0},
                      EditCase{"hello", 1, 3, "<Left>", "hello", 1, 0, 0},  // Left collapses a selection
                      EditCase{"hello", 1, 3, "<Right>", "hello", 4, 0, 0},
                      EditCase{"hello", 5, 0, "<S-Home>", "hello", 0, 5, 0},
                      EditCase{"hello", 2, 0, "<S-End><Del>", "he", 2, 0, 0},
                      EditCase{"abcdef", 6, 0, "g", "abcdef", 6, 0, 1},       // maxLength refuses with a beep
                      EditCase{"abcdef", 0, 2, "g", "gcdef", 1, 0, 0},        // ... unless it replaces a selection
                      EditCase{"", 0, 0, "caf\xC3\xA9", "caf\x82", 4, 0, 0},  // é is code page 437 byte 0x82
                      EditCase{"", 0, 0,
                               "a\xE2\x82\xAC"
                               "b",
                               "ab", 2, 0, 1},                                   // the euro sign is refused
                      EditCase{"ab", 0, 0, "<End><Enter><Esc>", "ab", 2, 0, 0},  // single line: no line break
                      EditCase{"", 0, 0, "x<BS><BS>", "", 0, 0, 0}));

TEST(TextBox, SelectionSettersClampLikeTheDesktop) {
    Harness h;
    h.first.setText("abc");
    h.first.setSelStart(99);
    EXPECT_EQ(h.first.selStart(), 3);
    EXPECT_EQ(h.first.selLength(), 0);
    h.first.setSelStart(1);
    // Only two characters follow position 1, so 30 becomes 2. A negative length becomes 0.
    h.first.setSelLength(30);
    EXPECT_EQ(h.first.selLength(), 2);
    EXPECT_EQ(h.first.selText(), "bc");
    h.first.setSelLength(-4);
    EXPECT_EQ(h.first.selLength(), 0);
    h.first.setSelLength(1);
    // Replaces the selected "b" and leaves the caret behind the inserted text, at 1 + 2 = 3.
    h.first.setSelText("XY");
    EXPECT_EQ(h.first.text(), "aXYc");
    EXPECT_EQ(h.first.selStart(), 3);
    h.first.setText("new");
    EXPECT_EQ(h.first.selStart(), 0);
}

TEST(TextBox, KeyPressHandlerRefusesTypedAndPastedCharacters) {
    Harness h;
    // The handler gets the character by reference, and setting it to 0 drops it. Pasted text
    // passes through it one character at a time, so the "2" is lost but "b" and "c" arrive. Both
    // beeps come from the handler itself.
    h.first.onKeyPress = [&](int& ascii) {
        if (ascii >= '0' && ascii <= '9') {
            ascii = 0;
            h.app.beep();
        }
    };
    h.term.type("a1");
    h.term.paste("b2c");
    h.run();
    EXPECT_EQ(h.first.text(), "abc");
    EXPECT_EQ(h.term.beeps(), 2);
}

TEST(TextBox, MultiLineEnterAndBackspaceTreatCrLfAsOne) {
    Harness h;
    h.first.multiLine = true;
    h.first.rect = {0, 1, 5, 20};
    script(h.term, "ab<Enter>c");
    h.run();
    EXPECT_EQ(h.first.text(), "ab\r\nc");
    // Left puts the caret between the line break and "c". One Backspace then removes both CR and
    // LF, leaving the caret at 2, and never half a line break.
    script(h.term, "<Left><BS>");
    h.run();
    EXPECT_EQ(h.first.text(), "abc");
    EXPECT_EQ(h.first.selStart(), 2);
}

TEST(TextBox, MultiLineWrapsAtWordsKeepingBlanksAtTheLineEnd) {
    Harness h;
    h.first.multiLine = true;
    h.first.rect = {0, 0, 6, 14};  // border and scroll bar leave 11 columns
    h.second.visible = false;
    h.first.setText("2.Leave it    blank\r\n   OR\fx");
    const auto lines = h.first.layout();
    std::vector<std::string> shown;
    // Each line is a range of positions in the text, with end excluded. The blanks after "it"
    // belong to the first line although they make it 14 characters long in an 11-column box. CR
    // and LF fall between the ranges.
    for (const auto& l : lines)
        shown.push_back(
            h.first.text().substr(static_cast<std::size_t>(l.begin), static_cast<std::size_t>(l.end - l.begin)));
    EXPECT_EQ(shown, (std::vector<std::string>{"2.Leave it    ", "blank", "   OR\fx"}));
    h.run();
    // The form feed takes one cell (code page 437 glyph 12).
    const Rect r = h.first.screenRect();
    EXPECT_EQ(testing::cells(h.term, r.row + 3, r.col, r.width), "│   OR♀x    ░│");
}

TEST(TextBox, PageDownScrollsAMultiLineBoxAndTheWheelToo) {
    Harness h;
    h.first.multiLine = true;
    h.first.rect = {0, 0, 5, 20};  // three visible lines
    std::string text;
    // The last line gets no line break, so the box holds exactly eight lines.
    for (int i = 1; i <= 8; ++i) text += "line " + std::to_string(i) + (i < 8 ? "\r\n" : "");
    h.first.setText(text);
    script(h.term, "<PgDn>");
    h.run();
    EXPECT_EQ(h.first.topLine(), 3);
    script(h.term, "<PgDn><PgDn>");
    h.run();
    // Eight lines with three visible make 5 the highest top line. The caret still goes on to the
    // last line.
    EXPECT_EQ(h.first.topLine(), 5);  // the last page
    EXPECT_EQ(h.first.selStart(), static_cast<int>(text.find("line 8")));
    script(h.term, "<Home><PgUp>");
    h.run();
    // PgUp moves a full page, from 5 to 2. The wheel step below then stops at the top of the text.
    EXPECT_EQ(h.first.topLine(), 2);
    const Rect r = h.first.screenRect();
    h.term.wheel(r.row + 1, r.col + 1, -1);
    h.run();
    EXPECT_EQ(h.first.topLine(), 0);
}

}  // namespace
}  // namespace brambleton::tui
