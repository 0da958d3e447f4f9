#pragma once
// Code page 437, the character set of tournament files and texts.
// Texts stay single bytes everywhere; they become Unicode only where they meet
// the terminal or standard output, and typed Unicode becomes a byte at the keyboard.

#include <optional>
#include <string>
#include <string_view>

namespace brambleton::text {

// The Unicode character that code page 437 byte b stands for.
// Bytes 0..31 and 127 are shown as their graphic glyphs (smiley, arrows, ...),
// except where a caller deals with control characters itself; byte 0 is shown
// as the symbol for NUL (U+2400), so every byte has a visible glyph of its own.
char32_t cp437ToUnicode(unsigned char b) noexcept;

// The byte for Unicode character c, or nothing when code page 437 cannot hold it.
// ASCII control characters (0..31, 127) map to themselves.
std::optional<unsigned char> unicodeToCp437(char32_t c) noexcept;

// Whole texts. toUtf8 keeps CR, LF, FF and TAB as themselves.
std::string cp437ToUtf8(std::string_view bytes);
// Decodes UTF-8; returns nothing when the input is not valid UTF-8 or holds a
// character that code page 437 cannot hold.
std::optional<std::string> utf8ToCp437(std::string_view utf8);

// One character from the front of utf8, consumed; nothing (and utf8 left as it
// was) when it does not start with a well-formed UTF-8 sequence.
std::optional<char32_t> takeUtf8(std::string_view& utf8) noexcept;

// The letter byte b sorts as, for orders that ignore case and accents: ASCII
// letters in capitals, the accented letters of code page 437 as their base
// letter in capitals ("é" and "É" as "E", "ñ" as "N", "æ" as "A", "ß" as "S");
// every other byte as itself.
unsigned char sortLetter(unsigned char b) noexcept;

// The order of sorted lists (the golfer list): negative, 0, positive. Bytes
// compare one by one as sortLetter gives them; a text that is the beginning
// of a longer one sorts first.
int sortCompare(std::string_view a, std::string_view b) noexcept;

// The small letter of b, for comparisons that ignore case but not accents:
// ASCII capitals and the accented capitals of code page 437 ("É" as "é");
// every other byte as itself.
unsigned char smallLetter(unsigned char b) noexcept;

// For texts from elsewhere that must be shown whatever they hold (a print
// system's messages, printer names): each character code page 437 cannot
// hold, and each malformed byte, becomes the replacement.
std::string utf8ToCp437Replacing(std::string_view utf8, char replacement = '?');

// Appends the UTF-8 encoding of c to out.
void appendUtf8(std::string& out, char32_t c);

}  // namespace brambleton::text
