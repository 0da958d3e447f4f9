/*
 * Finds the key and Shift state for a printable character, by arithmetic for letters and digits
 * and by table for punctuation.
 */
#include <array>

#include "tui/events.h"

namespace brambleton::tui {
namespace {

// One character with its key; two characters on the same key share keyCode and differ in shift, as
// "," and "<" do with 188.
struct Punctuation {
    char ch;
    int keyCode;
    bool shift;
};

// Punctuation of a US keyboard: the key that makes the character.
constexpr std::array<Punctuation, 32> punctuation = {{
    {'!', '1', true},   {'@', '2', true}, {'#', '3', true},   {'$', '4', true}, {'%', '5', true},  {'^', '6', true},
    {'&', '7', true},   {'*', '8', true}, {'(', '9', true},   {')', '0', true}, {';', 186, false}, {':', 186, true},
    {'=', 187, false},  {'+', 187, true}, {',', 188, false},  {'<', 188, true}, {'-', 189, false}, {'_', 189, true},
    {'.', 190, false},  {'>', 190, true}, {'/', 191, false},  {'?', 191, true}, {'`', 192, false}, {'~', 192, true},
    {'[', 219, false},  {'{', 219, true}, {'\\', 220, false}, {'|', 220, true}, {']', 221, false}, {'}', 221, true},
    {'\'', 222, false}, {'"', 222, true},
}};

}  // namespace

CharacterKey characterKey(char32_t ch) {
    // Both cases give the capital's code: "a" is 65 without Shift, "A" is 65 with it.
    if (ch >= U'a' && ch <= U'z') return {static_cast<int>(ch - U'a' + U'A'), false};
    if (ch >= U'A' && ch <= U'Z') return {static_cast<int>(ch), true};
    if ((ch >= U'0' && ch <= U'9') || ch == U' ') return {static_cast<int>(ch), false};
    for (const Punctuation& p : punctuation) {
        if (static_cast<char32_t>(p.ch) == ch) return {p.keyCode, p.shift};
    }
    // A character found nowhere above gives code 0 without Shift.
    return {};
}

}  // namespace brambleton::tui
