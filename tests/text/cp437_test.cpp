// Code page 437 against Unicode: every byte has one glyph and comes back from it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "text/cp437.h"

namespace brambleton::text {
namespace {

TEST(Cp437, EveryByteRoundTrips) {
    // A set notices two bytes with one glyph, since the second insert fails. Such a pair could not
    // be turned back into the right byte.
    std::set<char32_t> seen;
    // Counts in an int, as an unsigned char would wrap from 255 to 0 and the loop would never end.
    for (int i = 0; i < 256; ++i) {
        const auto b = static_cast<unsigned char>(i);
        const char32_t c = cp437ToUnicode(b);
        EXPECT_TRUE(seen.insert(c).second) << "byte " << i << " shares its glyph";
        EXPECT_EQ(unicodeToCp437(c), b) << "byte " << i;
        // And through UTF-8, as whole texts travel.
        std::string utf8;
        appendUtf8(utf8, c);
        // The expected string is built with a length, so that byte 0 is compared as one character
        // and not as an empty text.
        EXPECT_EQ(utf8ToCp437(utf8), std::string(1, static_cast<char>(b))) << "byte " << i;
    }
}

TEST(Cp437, WellKnownGlyphs) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    };
    for (const Case& c :
         {Case{0x01, "☺"}, Case{0x02, "☻"},      Case{0x03, "♥"}, Case{0x0F, "☼"}, Case{0x10, "►"}, Case{0x14, "¶"},
          Case{0x1A, "→"}, Case{0x20, " "},      Case{0x41, "A"}, Case{0x7E, "~"}, Case{0x7F, "⌂"}, Case{0x80, "Ç"},
          Case{0x81, "ü"}, Case{0x9B, "¢"},      Case{0x9E, "₧"}, Case{0xA4, "ñ"}, Case{0xB0, "░"}, Case{0xB3, "│"},
          Case{0xC4, "─"}, Case{0xC9, "╔"},      Case{0xDB, "█"}, Case{0xE1, "ß"}, Case{0xE6, "µ"}, Case{0xF8, "°"},
          Case{0xFD, "²"}, Case{0xFF, "\u00A0"}, Case{0x00, "␀"}, Case{0x07, "•"}, Case{0x1F, "▼"}, Case{0x9F, "ƒ"},
          Case{0xA9, "⌐"}, Case{0xBA, "║"},      Case{0xBC, "╝"}, Case{0xD9, "┘"}, Case{0xDA, "┌"}, Case{0xDF, "▀"},
          Case{0xE0, "α"}, Case{0xE3, "π"},      Case{0xE4, "Σ"}, Case{0xEA, "Ω"}, Case{0xEC, "∞"}, Case{0xF0, "≡"},
          Case{0xF1, "±"}, Case{0xF6, "÷"},      Case{0xF9, "∙"}, Case{0xFA, "·"}, Case{0xFB, "√"}, Case{0xFE, "■"}}) {
        // Names the byte as a number in a failure message; as a character many of them would be
        // unreadable.
        SCOPED_TRACE(static_cast<int>(c.byte));
        // Both directions are checked, because a table wrong in the same way both ways would still
        // pass the round trip above.
        EXPECT_EQ(cp437ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8);
        EXPECT_EQ(utf8ToCp437(c.utf8), std::string(1, static_cast<char>(c.byte)));
    }
}

TEST(Cp437, ControlCharacters) {
    // Whole texts keep their line ends, form feeds and tabs; other controls show as glyphs.
    EXPECT_EQ(cp437ToUtf8("a\r\nb\fc\td"), "a\r\nb\fc\td");
    // Byte 0x01 shows as a glyph, but the character U+0001 is also accepted below and gives 0x01.
    // Two characters therefore lead to that byte, and a control that was typed comes back from it
    // as the glyph.
    EXPECT_EQ(cp437ToUtf8("\x01\x1b"), "☺←");
    // Typed controls stay controls.
    for (char32_t c : {U'\0', U'\x01', U'\b', U'\x1b', U'\x7f'})
        EXPECT_EQ(unicodeToCp437(c), static_cast<unsigned char>(c));
}

TEST(Cp437, RefusesWhatItCannotHold) {
    // The last value is one past the end of Unicode, so the lookup must cope with numbers that are
    // no character at all.
    for (char32_t c : {U'€', U'ő', U'—', U'😀', char32_t{0x110000}}) EXPECT_FALSE(unicodeToCp437(c).has_value());
    EXPECT_FALSE(utf8ToCp437("price 5€").has_value());
    // Malformed UTF-8: a lone continuation, a cut sequence, an overlong form, a surrogate.
    for (const char* bad : {"\x80", "\xC3", "\xE2\x94", "\xC0\xAF", "\xED\xA0\x80", "\xF8\x88\x80\x80\x80"}) {
        EXPECT_FALSE(utf8ToCp437(bad).has_value()) << bad;
    }
    // One character outside the code page refuses the whole text; nothing is returned for the part
    // before it. The next line, with a comma in place of the dash, is accepted.
    EXPECT_EQ(utf8ToCp437("Müller – Café"), std::nullopt);  // the en dash
    EXPECT_EQ(utf8ToCp437("Müller, Café"), std::string("M\x81ller, Caf\x82"));
}

TEST(Cp437, ReplacingKeepsWhatItCanHold) {
    // The dash takes three bytes in UTF-8 but is a single character, so it becomes a single
    // question mark.
    EXPECT_EQ(utf8ToCp437Replacing("Müller – Café"), std::string("M\x81ller ? Caf\x82"));
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape. À takes C3 80 and gives one underscore, the stray 80 after it gives another.
    EXPECT_EQ(utf8ToCp437Replacing("a\xC3\x80\x80"
                                   "b",
                                   '_'),
              "a__b");  // À is not in the code page
    // Malformed input is replaced byte by byte: the two bytes of a cut three-byte sequence give
    // two marks.
    EXPECT_EQ(utf8ToCp437Replacing("\xE2\x94"), "??");
    EXPECT_EQ(utf8ToCp437Replacing(""), "");
}

TEST(Cp437, AppendUtf8Lengths) {
    struct Case {
        char32_t c;
        std::size_t bytes;
    };
    // One case for each length that UTF-8 has, from one byte to four.
    for (const Case& c : {Case{U'A', 1}, Case{U'ü', 2}, Case{U'─', 3}, Case{U'😀', 4}}) {
        std::string out;
        appendUtf8(out, c.c);
        EXPECT_EQ(out.size(), c.bytes);
    }
    std::string bad;
    // A surrogate is no character and has no valid UTF-8 form, so the replacement character is
    // written in its place.
    appendUtf8(bad, char32_t{0xD800});
    EXPECT_EQ(bad, "\uFFFD");
}

}  // namespace
}  // namespace brambleton::text
