// What the terminal sends, turned into the toolkit's key events.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "tui/ncurses/ncurses_keys.h"

namespace brambleton::tui {
namespace {

// One input character and the key event it must give. keyCode names the key and ch the character
// typed, so they differ for punctuation: "&" comes from the 7 key with Shift.
struct CharCase {
    char32_t input;
    int keyCode;
    char32_t ch;
    bool shift;
    bool ctrl;
};

TEST(NcursesKeys, CharactersBecomeDesktopKeyCodes) {
    // Letters use the upper-case code whatever their case, and Shift tells them apart. Codes 1 and
    // 17 become Ctrl with the letter 64 places higher, 'A' and 'Q', but 8, 9, 10 and 13 are taken
    // as Backspace, Tab and Enter without Ctrl. Both 10 and 13 give ch 13, and both 8 and 127 give
    // ch 8, so handlers see one form of each key. Characters outside ASCII have keyCode 0 and are
    // known only by ch.
    const CharCase cases[] = {
        {U'a', 'A', U'a', false, false},
        {U'z', 'Z', U'z', false, false},
        {U'Q', 'Q', U'Q', true, false},
        {U'5', '5', U'5', false, false},
        {U' ', key::Space, U' ', false, false},
        {U'&', '7', U'&', true, false},
        {U'(', '9', U'(', true, false},
        {U'.', 190, U'.', false, false},
        {U'-', 189, U'-', false, false},
        {U'"', 222, U'"', true, false},
        {U'{', 219, U'{', true, false},
        {9, key::Tab, 0, false, false},
        {13, key::Enter, 13, false, false},
        {10, key::Enter, 13, false, false},
        {127, key::Backspace, 8, false, false},
        {8, key::Backspace, 8, false, false},
        {27, key::Escape, 27, false, false},
        {1, 'A', 1, false, true},
        {17, 'Q', 17, false, true},
        {0, key::Space, 0, false, true},
        {U'é', 0, U'é', false, false},
        {U'£', 0, U'£', false, false},
    };
    for (const auto& c : cases) {
        const auto k = characterKeyEvent(c.input);
        // Stops the test here, because the lines below read the event. The input is printed as a
        // number since many cases are control codes.
        ASSERT_TRUE(k.has_value()) << static_cast<unsigned>(c.input);
        EXPECT_EQ(k->keyCode, c.keyCode) << static_cast<unsigned>(c.input);
        EXPECT_EQ(k->ch, c.ch) << static_cast<unsigned>(c.input);
        EXPECT_EQ(k->shift, c.shift) << static_cast<unsigned>(c.input);
        EXPECT_EQ(k->ctrl, c.ctrl) << static_cast<unsigned>(c.input);
        EXPECT_FALSE(k->alt);
    }
}

// A KeyDown handler that moves on Up or deletes on Delete must not be set off
// by typing "&" or ".".
TEST(NcursesKeys, NoPrintableCharacterSharesANamedKeyCode) {
    // The danger lies in using the character's own value as its key code: "&" is 38, the code of
    // Up, and "." is 46, the code of Delete. They are mapped to '7' and 190 instead.
    std::set<int> named;
    // Relies on the enumerators running from 0 without gaps and ending with Tab. One added after
    // Tab would go unchecked.
    for (int n = 0; n <= static_cast<int>(NamedKey::Tab); ++n) {
        named.insert(namedKeyCode(static_cast<NamedKey>(n)));
    }
    named.insert(key::Escape);
    for (char32_t ch = 33; ch < 127; ++ch) {
        const auto k = characterKeyEvent(ch);
        ASSERT_TRUE(k.has_value());
        EXPECT_FALSE(named.contains(k->keyCode)) << "character " << static_cast<char>(ch);
        EXPECT_EQ(k->ch, ch);
    }
}

// The range from 0x80 holds control codes and no printable characters, so these give no event at
// all, unlike é, which gives one with keyCode 0.
TEST(NcursesKeys, C1ControlsAreNoKey) {
    EXPECT_FALSE(characterKeyEvent(0x80).has_value());
    EXPECT_FALSE(characterKeyEvent(0x9B).has_value());
}

TEST(NcursesKeys, NamedKeys) {
    struct Case {
        NamedKey key;
        int keyCode;
        char32_t ch;
    };
    const Case cases[] = {
        {NamedKey::F1, 112, 0},      {NamedKey::F10, 121, 0},  {NamedKey::F12, 123, 0},     {NamedKey::Left, 37, 0},
        {NamedKey::Up, 38, 0},       {NamedKey::Right, 39, 0}, {NamedKey::Down, 40, 0},     {NamedKey::PageUp, 33, 0},
        {NamedKey::PageDown, 34, 0}, {NamedKey::End, 35, 0},   {NamedKey::Home, 36, 0},     {NamedKey::Insert, 45, 0},
        {NamedKey::Delete, 46, 0},   {NamedKey::Tab, 9, 0},    {NamedKey::Backspace, 8, 8}, {NamedKey::Enter, 13, 13},
    };
    for (const auto& c : cases) {
        // The modifiers are listed as shift, alt, ctrl. They must pass through unchanged for each
        // key, and only Backspace and Enter in the table carry a character as well.
        const KeyEvent k = namedKeyEvent(c.key, {true, false, true});
        EXPECT_EQ(k.keyCode, c.keyCode);
        EXPECT_EQ(k.ch, c.ch);
        EXPECT_TRUE(k.shift);
        EXPECT_TRUE(k.ctrl);
        EXPECT_FALSE(k.alt);
    }
}

// Adding Alt changes nothing else: the upper-case letter still reports Shift, and ch is kept so
// that the letter can be matched.
TEST(NcursesKeys, AltKeepsTheKey) {
    const KeyEvent k = withAlt(*characterKeyEvent(U'F'));
    EXPECT_EQ(k.keyCode, 'F');
    EXPECT_EQ(k.ch, U'F');
    EXPECT_TRUE(k.alt);
    EXPECT_TRUE(k.shift);
}

TEST(NcursesKeys, FunctionKeyNumbers) {
    using M = Modifiers;
    struct Case {
        int n;
        std::optional<ModifiedKey> expected;
    };
    // The numbers run in blocks of twelve: plain, Shift, Ctrl, Shift+Ctrl, Alt, then Shift+Alt. So
    // 22 is 12 + 10, Shift+F10, and 63 is 60 + 3, Shift+Alt+F3. The last block ends at 63, and 0
    // and 64 are no function keys.
    const Case cases[] = {
        {1, ModifiedKey{NamedKey::F1, M{}}},
        {12, ModifiedKey{NamedKey::F12, M{}}},
        {13, ModifiedKey{NamedKey::F1, M{true, false, false}}},
        {22, ModifiedKey{NamedKey::F10, M{true, false, false}}},
        {25, ModifiedKey{NamedKey::F1, M{false, false, true}}},
        {37, ModifiedKey{NamedKey::F1, M{true, false, true}}},
        {49, ModifiedKey{NamedKey::F1, M{false, true, false}}},
        {63, ModifiedKey{NamedKey::F3, M{true, true, false}}},
        {0, std::nullopt},
        {64, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(functionKey(c.n), c.expected) << c.n;
    }
}

TEST(NcursesKeys, ExtendedKeyNames) {
    using M = Modifiers;
    struct Case {
        const char* name;
        std::optional<ModifiedKey> expected;
    };
    // The digit at the end is one more than the sum of Shift 1, Alt 2 and Ctrl 4. For 6 that
    // leaves 5, Shift and Ctrl, and 8 leaves 7, all three. Exactly one digit from 2 to 8 is
    // accepted, so a missing digit, 9, a letter or two digits give no key.
    const Case cases[] = {
        {"kUP3", ModifiedKey{NamedKey::Up, M{false, true, false}}},
        {"kDC5", ModifiedKey{NamedKey::Delete, M{false, false, true}}},
        {"kRIT2", ModifiedKey{NamedKey::Right, M{true, false, false}}},
        {"kLFT6", ModifiedKey{NamedKey::Left, M{true, false, true}}},
        {"kNXT8", ModifiedKey{NamedKey::PageDown, M{true, true, true}}},
        {"kHOM7", ModifiedKey{NamedKey::Home, M{false, true, true}}},
        {"kUP", std::nullopt},
        {"kUP9", std::nullopt},
        {"kUPx", std::nullopt},
        {"kDN33", std::nullopt},
        {"KEY_UP", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(extendedKeyName(c.name), c.expected) << c.name;
    }
}

TEST(NcursesKeys, SecondPressOnTheSameCellSoonIsADoubleClick) {
    using namespace std::chrono_literals;
    using A = MouseEvent::Action;
    // Times are passed in as offsets from a fixed point, so the test needs no waiting and doesn't
    // depend on the machine's speed.
    const auto t = ClickTracker::Clock::time_point{} + 10s;
    struct Press {
        int row;
        int col;
        std::chrono::milliseconds at;
        A expected;
    };
    // The third press comes 150 ms after the second, as quick as the first pair, yet counts as
    // single because a double click uses up both presses. The press at 900 ms is 550 ms after the
    // one before and too late, but it begins a new pair, which the press 300 ms later completes.
    const Press presses[] = {
        {5, 10, 0ms, A::Press},          {5, 10, 150ms, A::DoubleClick},  // a double click
        {5, 10, 300ms, A::Press},                                         // the third press starts over
        {5, 11, 350ms, A::Press},                                         // another cell
        {5, 11, 900ms, A::Press},                                         // too late
        {5, 11, 1200ms, A::DoubleClick},
    };
    // One tracker sees the whole table, so each row depends on the rows above it.
    ClickTracker tracker;
    for (const auto& p : presses) {
        EXPECT_EQ(tracker.press(p.row, p.col, t + p.at), p.expected) << p.at.count();
    }
}

// A bracketed paste ends at its end marker, a second after it began, or past
// 64 KB; whatever comes after is typed again.
TEST(PasteGuard, APasteEndsAtItsMarkerAfterASecondOrPast64KB) {
    using Clock = PasteGuard::Clock;
    using std::chrono::milliseconds;
    const Clock::time_point t0{};
    // One call to take: the time since the paste began, not since the step before, the bytes that
    // arrive, and whether they still count as pasted.
    struct Step {
        milliseconds at;
        std::size_t bytes;
        bool pasted;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // The limit itself still belongs to the paste: byteLimit - 1 bytes and one more are accepted,
    // and the next byte is refused. The third step in the failing cases shows that a paste once
    // ended stays ended.
    const Case cases[] = {
        {"a quick paste", {{milliseconds(0), 1, true}, {milliseconds(5), 3, true}, {milliseconds(999), 1, true}}},
        {"no end within a second",
         {{milliseconds(10), 1, true}, {milliseconds(1001), 1, false}, {milliseconds(1002), 1, false}}},
        {"exactly 64 KB", {{milliseconds(1), PasteGuard::byteLimit - 1, true}, {milliseconds(2), 1, true}}},
        {"past 64 KB",
         {{milliseconds(1), PasteGuard::byteLimit, true}, {milliseconds(2), 1, false}, {milliseconds(3), 1, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PasteGuard guard;
        guard.begin(t0);
        for (const Step& step : c.steps) {
            EXPECT_EQ(guard.take(step.bytes, t0 + step.at), step.pasted) << step.at.count() << " ms";
            // A refused take also ends the paste, so active() agrees with the result after each
            // step and no call to end() is needed.
            EXPECT_EQ(guard.active(), step.pasted);
        }
    }
    PasteGuard guard;
    EXPECT_FALSE(guard.take(1, t0));  // no paste begun
    guard.begin(t0);
    guard.end();
    EXPECT_FALSE(guard.take(1, t0));
    guard.begin(t0 + milliseconds(5000));  // a new paste starts its own clock
    // Only 500 ms have passed since the second begin. Measured from the first one, this would be
    // too late.
    EXPECT_TRUE(guard.take(1, t0 + milliseconds(5500)));
}

// One character from each length class of UTF-8: é is U+00E9 and takes two bytes, the box line is
// U+2500 and takes three, and anything above U+FFFF takes four.
TEST(PasteGuard, Utf8LengthOfACharacter) {
    EXPECT_EQ(utf8Length(U'a'), 1u);
    EXPECT_EQ(utf8Length(U'é'), 2u);
    EXPECT_EQ(utf8Length(U'─'), 3u);
    EXPECT_EQ(utf8Length(U'\U0001F600'), 4u);
}

TEST(SafeTitle, ControlsAndInvalidBytesBecomeQuestionMarks) {
    struct Case {
        std::string_view in;
        std::string_view out;
    };
    // A control character gives one question mark even if it is encoded in two bytes, like C2 9C.
    // Invalid input gives one for each byte, so the two-byte overlong form and the three-byte
    // surrogate add up to five. Some literals are split because a "B" right after a hex escape
    // would be read as another hex digit.
    const Case cases[] = {
        {"Brambleton - SPRING.GLF *", "Brambleton - SPRING.GLF *"},
        {"Brambleton - \xC3\xA9T\xC3\xA9.GLF", "Brambleton - \xC3\xA9T\xC3\xA9.GLF"},  // accents kept
        {"A\x1B]0;evil\x07"
         "B",
         "A?]0;evil?B"},  // ESC and BEL cannot end the escape
        {"A\xC2\x9C"
         "B\x7F",
         "A?B?"},                           // C1 string terminator, DEL
        {"A\xFF\xC3", "A??"},               // invalid and cut-off bytes
        {"\xC0\xAF\xED\xA0\x80", "?????"},  // overlong form, surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(safeTitle(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace brambleton::tui
