/*
 * Converts between code page 437 bytes and Unicode or UTF-8, and folds letters for sorting and for
 * comparing without case. Glyphs gives the character of each byte; Reverse is derived from it at
 * compile time and sorted, so the way back is a binary search. UTF-8 input goes through decodeOne,
 * which consumes a character only when it is well formed. The two directions are not mirror
 * images: byte 0x01 is shown as U+263A, while both U+263A and U+0001 lead back to 0x01.
 */
#include "text/cp437.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace brambleton::text {
namespace {

// The glyph of every byte as the PC screen shows it; 0x00 (a blank cell on the
// PC) is shown as the symbol for NUL so that every byte stays visible and distinct.
constexpr std::array<char32_t, 256> Glyphs = {
    0x2400, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// The search key is unicode, which must be unique in the table; a byte may appear in two entries.
struct ReverseEntry {
    char32_t unicode;
    unsigned char byte;
};

// ASCII (controls included) maps to itself; every glyph maps back to its byte.
constexpr std::size_t ReverseSize = 128 + 33 + 128;

// Bytes 0..31 and 127 get two entries, one for the control character and one for the glyph: 0x0D
// is found from U+000D and from U+266A. Bytes 32..126 are their own glyphs, so a second entry
// would repeat a key. That gives 128 + 33 + 128 = 289 entries, which must match ReverseSize.
constexpr std::array<ReverseEntry, ReverseSize> buildReverse() {
    std::array<ReverseEntry, ReverseSize> r{};
    std::size_t n = 0;
    for (unsigned b = 0; b < 128; ++b) r[n++] = {static_cast<char32_t>(b), static_cast<unsigned char>(b)};
    for (unsigned b = 0; b < 32; ++b) r[n++] = {Glyphs[b], static_cast<unsigned char>(b)};
    r[n++] = {Glyphs[0x7F], 0x7F};
    for (unsigned b = 128; b < 256; ++b) r[n++] = {Glyphs[b], static_cast<unsigned char>(b)};
    // unicodeToCp437 searches by halves and keysUnique compares neighbours; both depend on this
    // order.
    std::sort(r.begin(), r.end(), [](const ReverseEntry& a, const ReverseEntry& b) { return a.unicode < b.unicode; });
    return r;
}

constexpr std::array<ReverseEntry, ReverseSize> Reverse = buildReverse();

constexpr bool keysUnique() {
    // Equal keys stand side by side after the sort, so comparing neighbours finds every duplicate.
    for (std::size_t i = 1; i < Reverse.size(); ++i)
        if (Reverse[i - 1].unicode == Reverse[i].unicode) return false;
    return true;
}
static_assert(keysUnique(), "two bytes claim the same Unicode character");

// Only cp437ToUtf8 asks this; cp437ToUnicode gives the glyph for these four bytes as well.
constexpr bool keptAsControl(unsigned char b) { return b == '\r' || b == '\n' || b == '\f' || b == '\t'; }

// One code point from the front of s, consuming it; nothing when s does not
// start with a well-formed UTF-8 sequence (overlong forms and surrogates included).
std::optional<char32_t> decodeOne(std::string_view& s) {
    // Reads the first byte unchecked, so s must not be empty; each caller tests that first.
    const auto lead = static_cast<unsigned char>(s[0]);
    std::size_t len = 0;
    char32_t c = 0;
    // The smallest code point that needs a sequence of this length. A smaller result is an
    // overlong form: C0 80 decodes to 0, below 0x80, and is refused.
    char32_t min = 0;
    if (lead < 0x80) {
        s.remove_prefix(1);
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        len = 2, c = lead & 0x1Fu, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        len = 3, c = lead & 0x0Fu, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        len = 4, c = lead & 0x07u, min = 0x10000;
    } else {
        // A continuation byte (0x80..0xBF) with no lead before it, or a byte from 0xF8 up, which
        // starts no sequence.
        return std::nullopt;
    }
    if (s.size() < len) return std::nullopt;
    for (std::size_t i = 1; i < len; ++i) {
        const auto cont = static_cast<unsigned char>(s[i]);
        if ((cont & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits. E2 82 A7 starts with c = 0x2, becomes 0x82, then
        // 0x20A7, which is byte 0x9E in Glyphs.
        c = (c << 6) | (cont & 0x3Fu);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    // Consumed only after every check has passed, so a failure leaves s as it was.
    // utf8ToCp437Replacing relies on this to skip exactly one byte.
    s.remove_prefix(len);
    return c;
}

}  // namespace

char32_t cp437ToUnicode(unsigned char b) noexcept { return Glyphs[b]; }

std::optional<char32_t> takeUtf8(std::string_view& utf8) noexcept {
    // The end of the text and a malformed start both give nothing; a caller tells them apart by
    // whether utf8 is empty.
    if (utf8.empty()) return std::nullopt;
    return decodeOne(utf8);
}

std::optional<unsigned char> unicodeToCp437(char32_t c) noexcept {
    const auto* it = std::lower_bound(Reverse.begin(), Reverse.end(), c,
                                      [](const ReverseEntry& e, char32_t key) { return e.unicode < key; });
    // lower_bound stops at the first key not below c, which may be a larger one or the end, so the
    // match has to be confirmed.
    if (it == Reverse.end() || it->unicode != c) return std::nullopt;
    return it->byte;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;  // not a character: the replacement mark
    const auto put = [&out](char32_t v) { out.push_back(static_cast<char>(v)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        // The lead byte carries the high bits and each following byte six more: U+00E9 gives 0xC0
        // | 3 = C3, then 0x80 | 0x29 = A9.
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

std::string cp437ToUtf8(std::string_view bytes) {
    std::string out;
    // A first guess only: a byte from the upper half takes two or three bytes in UTF-8, and the
    // string grows as needed.
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (keptAsControl(b)) {
            out.push_back(ch);
        } else {
            appendUtf8(out, Glyphs[b]);
        }
    }
    return out;
}

std::optional<std::string> utf8ToCp437(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::optional<char32_t> c = decodeOne(utf8);
        // One bad or unknown character refuses the whole text; the part already converted is
        // dropped.
        if (!c) return std::nullopt;
        const std::optional<unsigned char> b = unicodeToCp437(*c);
        if (!b) return std::nullopt;
        out.push_back(static_cast<char>(*b));
    }
    return out;
}

// A result of 0 means equal in sort order, not the same text: "É" and "e" both compare as "E".
// Code that needs a strict order of distinct texts must break such ties itself.
int sortCompare(std::string_view a, std::string_view b) noexcept {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = sortLetter(static_cast<unsigned char>(a[i]));
        const unsigned char y = sortLetter(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

unsigned char sortLetter(unsigned char b) noexcept {
    if (b >= 'a' && b <= 'z') return static_cast<unsigned char>(b - 'a' + 'A');
    // Bytes 128..165: Ç ü é â ä à å ç ê ë è ï î ì Ä Å É æ Æ ô ö ò û ù ÿ Ö Ü
    // ¢ £ ¥ ₧ ƒ á í ó ú ñ Ñ; a blank marks a byte that is no letter.
    static constexpr std::string_view accented = "CUEAAAACEEEIIIAAEAAOOOUUYOU     AIOUNN";
    // The string is indexed from byte 128, so its blanks must stay in place to keep later letters
    // aligned. Byte 144 (É) takes index 16, an "E"; byte 155 (¢) meets a blank and stays itself.
    if (b >= 128 && b < 128 + accented.size()) {
        const char base = accented[b - 128];
        return base == ' ' ? b : static_cast<unsigned char>(base);
    }
    if (b == 225) return 'S';  // ß
    return b;
}

unsigned char smallLetter(unsigned char b) noexcept {
    if (b >= 'A' && b <= 'Z') return static_cast<unsigned char>(b - 'A' + 'a');
    // The capitals of code page 437 with a small letter beside them:
    // Ç Ü É Ä Å Æ Ö Ñ.
    static constexpr std::array<std::pair<unsigned char, unsigned char>, 8> capitals{{
        {128, 135},
        {154, 129},
        {144, 130},
        {142, 132},
        {143, 134},
        {146, 145},
        {153, 148},
        {165, 164},
    }};
    // The accent survives here: 144 (É) becomes 130 (é), not "e", where sortLetter would merge
    // them.
    for (const auto& [capital, small] : capitals) {
        if (b == capital) return small;
    }
    return b;
}

std::string utf8ToCp437Replacing(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::optional<char32_t> c = decodeOne(utf8);
        if (!c) {
            // Dropping a single byte guarantees progress and lets decoding resume at the next one.
            // A cut-off E2 82 therefore yields two replacements, while a well-formed character the
            // code page lacks yields one.
            utf8.remove_prefix(1);
            out.push_back(replacement);
            continue;
        }
        const std::optional<unsigned char> b = unicodeToCp437(*c);
        out.push_back(b ? static_cast<char>(*b) : replacement);
    }
    return out;
}

}  // namespace brambleton::text
