// How colour roles and characters look on a real terminal.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "tui/ncurses/ncurses_look.h"

namespace brambleton::tui {
namespace {

// Checks how style roles and characters are turned into what a terminal shows, under a colour and
// a monochrome palette. The look tests compare styleLook results directly, or fill one row of a
// CellBuffer and read back the per-column looks from rowLooks, because an access letter's look
// depends on its neighbours. The character tests call displayChar with a stub predicate in place
// of a real terminal query. Those that pass true for its second argument run in a fixture that
// switches the process-wide LC_CTYPE locale and restores it afterwards.
constexpr Palette palettes[] = {Palette::Colour, Palette::Monochrome};

// The states a user must be able to tell apart, with or without colour.
TEST(NcursesLook, StatesStayDistinctInBothPalettes) {
    // A focused text box is marked by the text cursor, so Field and FieldFocus
    // may share a look.
    const std::pair<Style, Style> distinct[] = {
        {Style::Button, Style::ButtonFocus},   {Style::MenuItem, Style::MenuSelected},
        {Style::MenuBar, Style::MenuSelected}, {Style::Normal, Style::Disabled},
        {Style::Field, Style::Selection},      {Style::Border, Style::ActiveBorder},
        {Style::Normal, Style::Field},
    };
    for (const Palette p : palettes) {
        for (const auto& [a, b] : distinct) {
            EXPECT_NE(styleLook(a, p), styleLook(b, p))
                << static_cast<int>(a) << " vs " << static_cast<int>(b) << " palette " << static_cast<int>(p);
        }
    }
}

TEST(NcursesLook, MonochromeUsesAttributesOnly) {
    // The loop covers values 0 through Style::Shadow, so a role numbered after Shadow would go
    // unchecked until this bound is moved.
    for (int s = 0; s <= static_cast<int>(Style::Shadow); ++s) {
        const Look l = styleLook(static_cast<Style>(s), Palette::Monochrome);
        EXPECT_EQ(l.fg, Colour::White);
        EXPECT_EQ(l.bg, Colour::Black);
    }
}

// Writes text into row 0 from col onwards, with the character at accessIndex styled AccessKey and
// the rest styled caption. An index outside the text leaves no access letter. The text must fit in
// the row, as nothing here clips it.
CellBuffer captionRow(std::u32string_view text, Style caption, int accessIndex, int col = 10) {
    CellBuffer b;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int c = col + static_cast<int>(i);
        b.at(0, c) = Cell{text[i], static_cast<int>(i) == accessIndex ? Style::AccessKey : caption};
    }
    return b;
}

TEST(NcursesLook, AccessLetterWearsItsCaptionsBackground) {
    struct Case {
        Style caption;
        Palette palette;
        Look expected;
    };
    const Case cases[] = {
        {Style::Button, Palette::Colour, Look{Colour::Yellow, Colour::Green, true, false, false, false}},
        {Style::Normal, Palette::Colour, Look{Colour::Red, Colour::White, false, false, false, false}},
        {Style::MenuSelected, Palette::Colour, Look{Colour::Yellow, Colour::Green, true, false, false, false}},
        {Style::MenuItem, Palette::Monochrome, Look{Colour::White, Colour::Black, false, true, false, true}},
        {Style::ButtonFocus, Palette::Monochrome, Look{Colour::White, Colour::Black, true, true, false, true}},
    };
    for (const auto& c : cases) {
        // With the default start column 10, index 2 of " Cancel " puts the access letter 'a' in
        // column 12 and the plain caption letter 'C' in column 11.
        const auto looks = rowLooks(captionRow(U" Cancel ", c.caption, 2), 0, c.palette);
        EXPECT_EQ(looks.at(12), c.expected) << static_cast<int>(c.caption);
        EXPECT_EQ(looks.at(11), styleLook(c.caption, c.palette));
    }
}

TEST(NcursesLook, AccessLetterAtTheRowStartLooksAtTheCellAfter) {
    // Column 0 has no cell to its left, so the caption's look can only come from the 'i' in column
    // 1.
    const auto looks = rowLooks(captionRow(U"File", Style::MenuBar, 0, 0), 0, Palette::Monochrome);
    EXPECT_EQ(looks.at(0), accessLook(styleLook(Style::MenuBar, Palette::Monochrome), Palette::Monochrome));
}

TEST(NcursesLook, RowOfAccessLettersKeepsTheRolesLook) {
    CellBuffer b;
    for (int c = 0; c < ScreenCols; ++c) {
        b.at(3, c) = Cell{U'x', Style::MenuAccess};
    }
    // Every neighbour is an access letter too, so there is no caption to borrow from and the
    // role's own look must come back.
    EXPECT_EQ(rowLooks(b, 3, Palette::Colour).at(40), styleLook(Style::MenuAccess, Palette::Colour));
}

bool holdsNothing(char32_t) { return false; }
bool holdsEverything(char32_t) { return true; }

TEST(NcursesLook, CharactersWithoutUnicodeFallBackToAscii) {
    struct Case {
        char32_t in;
        bool (*canShow)(char32_t);
        char32_t out;
    };
    // The two é rows differ only in the predicate, which decides between the character and '?'.
    // 'A' survives even when the predicate refuses everything, while the control codes 12 and 0x85
    // become '?' even when it accepts everything.
    const Case cases[] = {
        {U'─', holdsNothing, U'-'}, {U'═', holdsNothing, U'-'},  {U'│', holdsNothing, U'|'},
        {U'║', holdsNothing, U'|'}, {U'┌', holdsNothing, U'+'},  {U'╝', holdsNothing, U'+'},
        {U'┼', holdsNothing, U'+'}, {U'░', holdsNothing, U':'},  {U'▒', holdsNothing, U':'},
        {U'█', holdsNothing, U'#'}, {U'▲', holdsNothing, U'^'},  {U'▼', holdsNothing, U'v'},
        {U'►', holdsNothing, U'>'}, {U'é', holdsNothing, U'?'},  {U'é', holdsEverything, U'é'},
        {U'A', holdsNothing, U'A'}, {12, holdsEverything, U'?'}, {0x85, holdsEverything, U'?'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(displayChar(c.in, false, c.canShow), c.out) << static_cast<unsigned>(c.in);
    }
}

class Utf8Locale : public ::testing::Test {
protected:
    void SetUp() override {
        // The result is copied into a string because a later setlocale call may overwrite the
        // buffer it points to. Saving comes before the skip, since TearDown runs for skipped tests
        // as well.
        saved_ = std::setlocale(LC_CTYPE, nullptr);
        if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) {
            GTEST_SKIP() << "no C.UTF-8 locale";
        }
    }
    void TearDown() override { std::setlocale(LC_CTYPE, saved_.c_str()); }

private:
    std::string saved_;
};

TEST_F(Utf8Locale, Utf8TerminalsGetTheCharacterUnlessItIsWide) {
    EXPECT_EQ(displayChar(U'─', true, holdsNothing), U'─');
    EXPECT_EQ(displayChar(U'é', true, holdsNothing), U'é');
    // This ideograph takes two columns, so it is replaced even though the predicate accepts it.
    EXPECT_EQ(displayChar(U'漢', true, holdsEverything), U'?');
    EXPECT_EQ(displayChar(0x301, true, holdsEverything), U'?');  // combining accent: no cell of its own
    EXPECT_EQ(displayChar(9, true, holdsEverything), U'?');
}

}  // namespace
}  // namespace brambleton::tui
