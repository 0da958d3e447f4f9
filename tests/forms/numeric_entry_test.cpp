// The numeric entry box and the navigation tables, on a small window of their
// own: the first key replaces, the length limit and its selection exemption,
// right-justification on leaving, a leave check that keeps the focus; and the
// text entry rule of the file's text boxes.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "forms/numeric_entry.h"
#include "forms/text_entry.h"
#include "support/key_script.h"
#include "tui/memory_terminal.h"
#include "tui/tui.h"

namespace brambleton::forms {
namespace {

// Three boxes in one group, a fourth box after them to leave to.
class EntryWindow final : public tui::Window {
public:
    // Stacks four boxes three rows apart, which fills the window's twelve rows. They are added in
    // index order, and the tests rely on box 0 having the focus once the window is shown.
    explicit EntryWindow(tui::App& app, NumericEntrySettings settings) : tui::Window(app) {
        rect = {0, 0, 12, 40};
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            boxes[i].name = "box" + std::to_string(i);
            boxes[i].rect = {static_cast<int>(i) * 3, 0, 3, 8};
            add(boxes[i]);
        }
        // Only boxes 0 to 2 join the group; box 3 stays a plain text box. The lambdas take i by
        // value because they are called long after the loop has ended, and they hold this, so the
        // window must stay at its address while the boxes are in use.
        for (std::size_t i = 0; i < 3; ++i) {
            group.attach(boxes[i], settings,
                         {.navigate = [this, i](NavKey key) { return move(i, key); },
                          .onLeave = [this] { return stay ? Leave::Stay : Leave::Go; }});
        }
    }
    NumericEntryGroup group;
    std::array<tui::TextBox, 4> boxes;
    // Read at each attempt to leave a box, not at attach time, so a test can switch it on after
    // the window is built and shown.
    bool stay = false;

private:
    // Enter and Right: the next box; Left from the first box: beep; Up: the
    // box's own caret movement.
    NavMove move(std::size_t i, NavKey key) {
        // Since only boxes 0 to 2 are attached, i + 1 is at most 3 and stays inside the array.
        // Left needs its own test for box 0, where i - 1 would wrap round and make at() throw.
        switch (key) {
        case NavKey::Enter:
        case NavKey::Right: return NavMove::to(boxes.at(i + 1));
        case NavKey::Left: return i == 0 ? NavMove::beep() : NavMove::to(boxes.at(i - 1));
        case NavKey::Down: return NavMove::to(boxes[3]);
        case NavKey::Up: return NavMove::pass();
        }
        return NavMove::pass();
    }
};

// At three characters a further digit is refused unless text is selected: 999 then 9 beeps, but
// 999 fully selected then 8 gives 8.
constexpr NumericEntrySettings Handicap{.maxLength = 3, .selectionExempt = true, .justifyWidth = 3};
// The limit counts typed characters, while leaving pads to three, so a box that was left holds
// more than can be typed: 12 becomes blank-1-2. With no selection exemption, a third digit beeps
// even over selected text.
constexpr NumericEntrySettings HoleScore{.maxLength = 2, .selectionExempt = false, .justifyWidth = 3};
constexpr NumericEntrySettings HiddenHole{.maxLength = 2, .selectionExempt = false, .justifyWidth = 2};

// Members are built in the order declared and destroyed in reverse: the app needs the terminal and
// the window needs the app, so this order must be kept.
struct Fixture {
    explicit Fixture(NumericEntrySettings settings) : window(app, settings) {}
    tui::MemoryTerminal term;
    tui::App app{term};
    EntryWindow window;
    void run() { tui::runScript(app, term); }
};

// Keys typed into box 0, which starts with `start` and gets the focus from
// box 3 (so the focus arrives as it does after Tab or an arrow key); pasted
// keys come as one bracketed paste.
struct EntryCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // letters and digits.
    const char* name;
    NumericEntrySettings settings;
    const char* start;
    const char* keys;
    const char* whileFocused;  // box 0's text before it is left
    const char* afterLeaving;  // after Tab
    // Counted before the closing Tab, so it covers the keys of the row and not the leaving.
    int beeps;
    bool pasted = false;
};

// The first key after the focus arrives empties the box even if it is then refused: blank-1-2 with
// the key a ends empty with one beep. Pasted 4x56 follows the same path in a two-character box: 4
// replaces the old text, x beeps, 5 is appended and 6 beeps at the limit, giving 45 and two beeps.
class NumericEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(NumericEntry, KeysGiveTextAndBeeps) {
    const EntryCase& c = GetParam();
    Fixture f(c.settings);
    f.window.show();
    f.window.boxes[3].setFocus();
    // Set while box 3 has the focus, so that leaving box 0 cannot justify the start text before
    // the keys reach it.
    f.window.boxes[0].setText(c.start);
    f.window.boxes[0].setFocus();
    if (c.pasted) {
        f.term.paste(c.keys);
    } else {
        tui::testing::script(f.term, c.keys);
    }
    // The first run ends with box 0 still focused, which lets the text be checked before
    // justification; the Tab is queued only afterwards and needs a run of its own.
    f.run();
    EXPECT_EQ(f.window.boxes[0].text(), c.whileFocused);
    EXPECT_EQ(f.term.beeps(), c.beeps);
    f.term.press(tui::key::Tab);
    f.run();
    EXPECT_EQ(f.window.boxes[0].text(), c.afterLeaving);
}

// <S-Home> selects the whole text.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumericEntry,
    ::testing::Values(EntryCase{"FirstDigitReplaces", HoleScore, " 12", "7", "7", "  7", 0},
                      EntryCase{"FirstBackspaceEmpties", HoleScore, " 12", "<BS>", "", "   ", 0},
                      EntryCase{"RefusedFirstKeyStillEmpties", HoleScore, " 12", "a", "", "   ", 1},
                      EntryCase{"LettersAndBlanksRefused", Handicap, "", "1a 2-", "12", " 12", 3},
                      EntryCase{"SecondKeyAppends", Handicap, " 12", "45", "45", " 45", 0},
                      EntryCase{"BackspaceAfterDigits", Handicap, "", "12<BS>", "1", "  1", 0},
                      EntryCase{"ThirdDigitRefusedInTwoCharacterBox", HoleScore, "", "123", "12", " 12", 1},
                      EntryCase{"ThirdDigitRefusedEvenWithSelection", HoleScore, "", "12<S-Home>3", "12", " 12", 1},
                      EntryCase{"BackspaceAtTheLimit", HoleScore, "", "12<BS>", "1", "  1", 0},
                      EntryCase{"FourthDigitRefusedInHandicapBox", Handicap, "", "9999", "999", "999", 1},
                      EntryCase{"FourthDigitReplacesSelectedText", Handicap, "", "999<S-Home>8", "8", "  8", 0},
                      EntryCase{"ArrowKeysNeverEmpty", Handicap, " 12", "<Up>", " 12", " 12", 0},
                      EntryCase{"ArrowThenDigitStillReplaces", Handicap, " 12", "<Up>3", "3", "  3", 0},
                      EntryCase{"TwoCharacterJustify", HiddenHole, "", "5", "5", " 5", 0},
                      EntryCase{"TwoCharacterJustifyOfEmptyBox", HiddenHole, "7", "<BS>", "", "  ", 0},
                      EntryCase{"PastedTextFollowsTheRules", HoleScore, " 12", "4x56", "45", " 45", 2, true}),
    [](const auto& test) { return std::string(test.param.name); });

// The justified text shows that Enter goes through the normal leaving of the box. No beep shows
// that it is not also judged as a character, since anything but a digit would be refused.
TEST(NumericEntryNavigation, EnterIsDiscardedAndMovesTheFocus) {
    Fixture f(Handicap);
    f.window.show();
    f.term.type("12\r");
    f.run();
    EXPECT_EQ(f.window.boxes[0].text(), " 12");
    EXPECT_EQ(f.app.focusedControl(), &f.window.boxes[1]);
    EXPECT_EQ(f.term.beeps(), 0);
}

struct MoveCase {
    const char* name;
    int from;
    int keyCode;
    int focusAfter;
    int beeps;
};

class NumericEntryMoves : public ::testing::TestWithParam<MoveCase> {};

// Covers the three results a navigation table can give: a move to another box, a beep with the
// focus unchanged (Left in box 0), and a pass that leaves the key to the box (Up in box 1). Down
// from box 1 goes straight to box 3, skipping box 2.
TEST_P(NumericEntryMoves, ArrowKeysFollowTheTable) {
    const MoveCase& c = GetParam();
    Fixture f(Handicap);
    f.window.show();
    f.window.boxes.at(static_cast<std::size_t>(c.from)).setFocus();
    f.term.press(c.keyCode);
    f.run();
    EXPECT_EQ(f.app.focusedControl(), &f.window.boxes.at(static_cast<std::size_t>(c.focusAfter)));
    EXPECT_EQ(f.term.beeps(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumericEntryMoves,
                         ::testing::Values(MoveCase{"RightToNext", 0, tui::key::Right, 1, 0},
                                           MoveCase{"LeftToPrevious", 2, tui::key::Left, 1, 0},
                                           MoveCase{"LeftAtTheEdgeBeeps", 0, tui::key::Left, 0, 1},
                                           MoveCase{"DownToTheLastBox", 1, tui::key::Down, 3, 0},
                                           MoveCase{"UpIsTheBoxOwn", 1, tui::key::Up, 1, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

// KeyMode tells whether the next key replaces or appends: TAB after the focus arrives, NUM once a
// digit has been typed. The callbacks queued with then() run between the keys, which is the only
// way to see the mode in mid-script.
TEST(NumericEntryGroupState, FocusArrivingStartsOverAndSelectsNothing) {
    Fixture f(Handicap);
    f.window.show();
    f.term.type("1");
    f.term.then([&] { EXPECT_EQ(f.window.group.KeyMode, "NUM"); });
    f.term.press(tui::key::Tab);
    f.term.then([&] {
        EXPECT_EQ(f.window.group.KeyMode, "TAB");
        EXPECT_EQ(f.window.boxes[1].selLength(), 0);
    });
    f.term.type("2");
    f.run();
    EXPECT_EQ(f.window.boxes[0].text(), "  1");
    // Still without padding, because this box has the focus and has not been left.
    EXPECT_EQ(f.window.boxes[1].text(), "2");
}

// Justification happens even when the check refuses to let the focus go, so the box holds three
// characters, over its typing limit of two. The mode must therefore return to TAB: 5 then empties
// the box and 6 is appended, where plain appending would refuse both.
TEST(NumericEntryLeave, CheckThatKeepsTheFocusJustifiesAndStartsOver) {
    Fixture f(HoleScore);
    f.window.show();
    f.window.stay = true;
    f.term.type("4\t");
    f.term.then([&] {
        EXPECT_EQ(f.app.focusedControl(), &f.window.boxes[0]);
        EXPECT_EQ(f.window.boxes[0].text(), "  4");
        EXPECT_EQ(f.window.group.KeyMode, "TAB");
    });
    f.term.type("56");  // the first key replaces the justified text
    f.run();
    EXPECT_EQ(f.window.boxes[0].text(), "56");
}

// Reading ignores blanks around the number, gives 0 where no digits follow, and stops at the ends
// of the 16-bit range instead of wrapping. A blank after the sign ends the number, so "- 3" is 0.
TEST(NumericEntryText, NumericValueJustifyAndLoadedText) {
    EXPECT_EQ(wholeNumberValue(""), 0);
    EXPECT_EQ(wholeNumberValue("   "), 0);
    EXPECT_EQ(wholeNumberValue("  7"), 7);
    EXPECT_EQ(wholeNumberValue(" 85 "), 85);
    EXPECT_EQ(wholeNumberValue("999"), 999);
    EXPECT_EQ(wholeNumberValue("99999999"), 32767);
    // A loaded negative value keeps its sign when it is read back.
    const std::vector<std::pair<std::string, int>> signed_ = {
        {"-3", -3}, {" -2", -2}, {"-12 ", -12}, {"+4", 4}, {"-", 0}, {"- 3", 0}, {"-99999999", -32768},
    };
    for (const auto& [text, value] : signed_) EXPECT_EQ(wholeNumberValue(text), value) << text;
    // The lowest value is six characters long and must come back whole, so the box text may not be
    // cut to the width of a box.
    for (const int v : {-32768, -3, 7, 999}) EXPECT_EQ(wholeNumberValue(numberBoxText(v)), v) << v;
    EXPECT_EQ(rightJustify("7", 3), "  7");
    EXPECT_EQ(rightJustify("12", 3), " 12");
    EXPECT_EQ(rightJustify("", 3), "   ");
    EXPECT_EQ(rightJustify("", 2), "  ");
    EXPECT_EQ(rightJustify("16", 2), "16");
    // Zero is shown as an empty box, which reads back as 0, so an empty box and a zero cannot be
    // told apart.
    EXPECT_EQ(numberBoxText(0), "");
    EXPECT_EQ(numberBoxText(12), " 12");
    EXPECT_EQ(numberBoxText(-3), "-3");
}

// ---- The text entry rule ----

class TextWindow final : public tui::Window {
public:
    // Only the first box gets the entry rule; the second is there to hold the focus, so that a
    // test can load text and then let the focus arrive.
    explicit TextWindow(tui::App& app) : tui::Window(app) {
        rect = {0, 0, 10, 40};
        name.rect = {0, 0, 3, 33};
        other.rect = {3, 0, 3, 33};
        add(name);
        add(other);
        attachTextEntry(name, {.maxLength = 30, .selectLength = 30, .refuseQuote = true, .filter = {}});
    }
    tui::TextBox name, other;
};

struct TextCase {
    const char* name;
    std::string start;
    const char* keys;
    // Held as code page 437 bytes, one for each character, whatever the keys column uses: a typed
    // é is expected as the single byte 0x82.
    std::string text;
    int beeps;
};

class TextEntry : public ::testing::TestWithParam<TextCase> {};

// The text is loaded before the focus arrives, because arrival selects what is there. Keys
// therefore replace the text unless the row starts with End, which drops the selection and puts
// the caret after the last character.
TEST_P(TextEntry, KeysGiveTextAndBeeps) {
    const TextCase& c = GetParam();
    tui::MemoryTerminal term;
    tui::App app{term};
    TextWindow w(app);
    w.show();
    w.other.setFocus();
    w.name.setText(c.start);
    w.name.setFocus();
    tui::testing::script(term, c.keys);
    tui::runScript(app, term);
    EXPECT_EQ(w.name.text(), c.text);
    EXPECT_EQ(term.beeps(), c.beeps);
}

// Exactly the box's maxLength, so one more character is refused unless it replaces a selection.
const std::string Thirty(30, 'a');

// The limit counts characters: after 29 letters the first é fits as the thirtieth and the second
// beeps. Refused characters drop out singly and the rest go in, so each double quote costs one
// beep and the name around it survives.
INSTANTIATE_TEST_SUITE_P(Cases, TextEntry,
                         ::testing::Values(TextCase{"FocusSelectsAllSoTypingReplaces", "Old Name", "Ann", "Ann", 0},
                                           TextCase{"ThirtyFirstCharacterRefused", Thirty, "<End>b", Thirty, 1},
                                           TextCase{"AtTheLimitSelectionLetsItThrough", Thirty, "b", "b", 0},
                                           TextCase{"AtTheLimitBackspacePasses", Thirty, "<End><BS>",
                                                    std::string(29, 'a'), 0},
                                           TextCase{"DoubleQuoteRefused", "", "Al \"Ace\" Bo", "Al Ace Bo", 2},
                                           TextCase{"AccentedLetterIsOneCharacter", std::string(29, 'a'), "<End>éé",
                                                    std::string(29, 'a') + "\x82", 1},
                                           TextCase{"CharacterOutsideCodePage437Refused", "", "A€B", "AB", 1},
                                           TextCase{"EnterIsLeftToTheNavigation", "Bo", "<End>\r", "Bo", 0}),
                         [](const auto& test) { return std::string(test.param.name); });

// No keys are run here: the selection is made by setFocus itself, so it is already in place for
// the first key. Number boxes differ, selecting nothing and relying on KeyMode to replace.
TEST(TextEntryFocus, SelectionStartsAtZeroAndCoversTheText) {
    tui::MemoryTerminal term;
    tui::App app{term};
    TextWindow w(app);
    w.show();
    w.other.setFocus();
    w.name.setText("Jones");
    w.name.setFocus();
    EXPECT_EQ(w.name.selStart(), 0);
    EXPECT_EQ(w.name.selLength(), 5);
}

}  // namespace
}  // namespace brambleton::forms
