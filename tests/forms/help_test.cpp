// The help window, the Help menu's texts, the about box and the F1 help
// convention of the entry boxes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/f1_help.h"
#include "forms_fixture.h"

namespace brambleton::forms {
namespace {

using testing::FormsTest;

// Scripted keys drive the help window in these tests. A test queues key presses on the terminal,
// puts checks between them with then(), and run() plays the queue in order. Checks inside then()
// therefore see the window while it is open, and checks after run() see what is left once the
// script has ended. The menu tests and the F1 tests share the one FrmHelp held by forms, and
// textRows() reads its text from the screen, not from its fields.
class HelpTest : public FormsTest {
protected:
    FrmHelp& help = forms.frmHelp;

    // The Enter has to be queued before startUp() is called, because the tips come up inside that
    // call and wait for a key there.
    void SetUp() override {
        term.press(tui::key::Enter);  // closes the start-up tips
        forms.startUp(std::nullopt);
    }

    // The screen rows of the help window's text area (inside Text1's border).
    [[nodiscard]] std::vector<std::string> textRows() const {
        std::vector<std::string> out;
        const tui::Rect area = help.Text1.screenRect();
        // Starting one row in and stopping one row early drops the top and bottom border. Blank
        // rows stay in the result as empty strings, so an index is always a row number within the
        // text area.
        for (int r = area.row + 1; r < area.row + area.height - 1; ++r) {
            std::string line;
            // One column goes at the left and two at the right, so an area 10 wide gives 7
            // characters a row.
            for (int c = area.col + 1; c < area.col + area.width - 2; ++c) {
                const char32_t ch = term.screen().at(r, c).ch;
                // The screen holds char32_t cells. Anything outside ASCII becomes a question mark,
                // so each cell still adds exactly one char and columns keep their place.
                line += ch < 128 ? static_cast<char>(ch) : '?';
            }
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out.push_back(line);
        }
        return out;
    }
};

// ---- Help menu ----

struct HelpMenuCase {
    // Becomes the last part of the generated test name, so it must be unique within the suite and
    // hold only letters, digits or underscores.
    const char* name;
    char letter;
    const char* caption;
    const char* text;
};

// HelpTest already brings in the gtest Test base, so only WithParamInterface is added.
// TestWithParam would bring in a second Test base.
class HelpMenu : public HelpTest, public ::testing::WithParamInterface<HelpMenuCase> {};

TEST_P(HelpMenu, ShowsItsCaptionAndTextModally) {
    const HelpMenuCase& c = GetParam();
    term.alt('h');
    term.type(std::string(1, c.letter));
    // The lambda runs later, inside run(). Capturing c and help by reference works because run()
    // is called before this test body returns.
    term.then([&] {
        EXPECT_TRUE(help.isModal());
        EXPECT_EQ(help.caption, c.caption);
        EXPECT_EQ(help.Text1.text(), c.text);
        EXPECT_TRUE(help.Text1.hasFocus());
        // Row 4 is the window's top row, and the caption stands in it with a blank on each side.
        EXPECT_NE(row(4).find(std::string(" ") + c.caption + " "), std::string::npos) << row(4);
    });
    term.press(tui::key::Escape);
    term.end();
    run();
    EXPECT_FALSE(help.isVisible());
    // Closing the modal window has to hand activity back to the main window, not just hide the
    // help.
    EXPECT_EQ(app.activeWindow(), &forms.FRMGOLF);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HelpMenu,
    ::testing::Values(
        HelpMenuCase{"File", 'f', "FILE - HELP",
                     "A new file must be created for each tournament using 'Create New File'.\r\n\r\n"
                     "You can give this file a name and save it to a disk using 'Save'.\r\n\r\n"
                     "You can reload any saved file using 'Open Existing File'."},
        HelpMenuCase{"Edit", 'e', "EDIT - HELP",
                     "Use the EDIT menu to input, browse or update the tournament setup, course handicap, "
                     "Callaway hidden holes, or individual golfer information.\r\n\r\n"
                     "The tournament setup screen allows you set up flight names that will appear in the "
                     "REPORTS menu."},
        HelpMenuCase{"Reports", 'r', "REPORTS-HELP (PgDn for more)",
                     "The following reports are available:\r\n\r\n"
                     "     Low Net \r\n"
                     "     Low Gross\r\n"
                     "     Skins - Fixed Pot\r\n"
                     "     Skins - Carryover\r\n"
                     "     Teams - Low Gross\r\n"
                     "     Teams - Low Net\r\n"
                     "     Teams - Best Ball\r\n\r\n"
                     "These reports are subdivided into separate flights based on the flight descriptions "
                     "entered on the Tournament Setup screen."}),
    [](const ::testing::TestParamInfo<HelpMenuCase>& p) { return std::string(p.param.name); });

TEST_F(HelpTest, FileHelpFirstLook) {
    term.alt('h');
    term.type("f");
    term.then([&] {
        // The order is row, column, height, width: rows 4 to 22 and columns 22 to 57.
        EXPECT_EQ(help.rect, (tui::Rect{4, 22, 19, 36}));
        // Wrapping breaks before the word that no longer fits: "A new file must be created for"
        // has 30 characters, and " each" would make it 35. The text fills ten rows of the twelve,
        // so the last two are empty.
        EXPECT_EQ(textRows(), (std::vector<std::string>{
                                  "A new file must be created for",
                                  "each tournament using 'Create",
                                  "New File'.",
                                  "",
                                  "You can give this file a name",
                                  "and save it to a disk using",
                                  "'Save'.",
                                  "",
                                  "You can reload any saved file",
                                  "using 'Open Existing File'.",
                                  "",
                                  "",
                              }));
        // The OK button sits below the text area.
        EXPECT_NE(row(20).find("OK"), std::string::npos) << row(20);
    });
    // Enter closes the window although the text box has the focus, just as Escape does in the menu
    // tests.
    term.press(tui::key::Enter);
    term.end();
    run();
    EXPECT_FALSE(help.isVisible());
}

// Row 0 and row 1 hold the wrapped heading line, row 2 is blank, and the seven reports take rows 3
// to 9. That leaves too little room for the closing paragraph, which is why scrolling is needed.
TEST_F(HelpTest, ReportsHelpListsTheSevenReportsAndPgDnScrollsToTheLastParagraph) {
    term.alt('h');
    term.type("r");
    term.then([&] {
        const auto rows = textRows();
        EXPECT_EQ(rows.at(0), "The following reports are");
        EXPECT_EQ(rows.at(2), "");
        // The source text has a blank after "Low Net"; textRows() strips it, so none is expected
        // here.
        EXPECT_EQ(rows.at(3), "     Low Net");
        EXPECT_EQ(rows.at(9), "     Teams - Best Ball");
        EXPECT_EQ(rows.at(10), "");
        EXPECT_EQ(help.Text1.topLine(), 0);
    });
    term.press(tui::key::PageDown);
    term.then([&] {
        EXPECT_GT(help.Text1.topLine(), 0);
        // After one page down the bottom row shows the end of the text, so a single PgDn is enough
        // to read all of it.
        EXPECT_EQ(textRows().back(), "on the Tournament Setup screen.");
    });
    term.press(tui::key::PageUp);
    term.then([&] { EXPECT_EQ(help.Text1.topLine(), 0); });
    term.press(tui::key::Escape);
    term.end();
    run();
}

// ---- Inside the help window ----

struct RefusedKeys {
    const char* name;
    // Each case gets a function instead of a string because the cases need different terminal
    // calls: type, press or paste. Calling it only queues the keys.
    std::function<void(tui::MemoryTerminal&)> keys;
    int beeps;
};

class HelpRefuses : public HelpTest, public ::testing::WithParamInterface<RefusedKeys> {};

TEST_P(HelpRefuses, TypingIntoTheTextBeepsAndLeavesItUnchanged) {
    const RefusedKeys& c = GetParam();
    term.alt('h');
    term.type("e");
    // The reset is itself a step of the script, so it happens once the window is open and just the
    // keys under test are counted. Called directly, it would run before any key is played.
    term.then([&] { term.resetBeeps(); });
    c.keys(term);
    term.then([&] {
        EXPECT_EQ(term.beeps(), c.beeps);
        EXPECT_EQ(help.Text1.text(), helpText::Edit);
        EXPECT_TRUE(help.isVisible());
    });
    term.press(tui::key::Escape);
    term.end();
    run();
}

// Every refused character beeps once: "7 9" gives three beeps, its blank included, and a paste of
// three characters counts the same as typing them. Backspace and Delete are refused like letters.
// Caret keys change nothing, so they stay silent.
INSTANTIATE_TEST_SUITE_P(
    Keys, HelpRefuses,
    ::testing::Values(RefusedKeys{"Letter", [](tui::MemoryTerminal& keys) { keys.type("a"); }, 1},
                      RefusedKeys{"DigitsAndBlank", [](tui::MemoryTerminal& keys) { keys.type("7 9"); }, 3},
                      RefusedKeys{"Backspace", [](tui::MemoryTerminal& keys) { keys.press(tui::key::Backspace); }, 1},
                      RefusedKeys{"Delete", [](tui::MemoryTerminal& keys) { keys.press(tui::key::Delete); }, 1},
                      RefusedKeys{"Paste", [](tui::MemoryTerminal& keys) { keys.paste("xyz"); }, 3},
                      RefusedKeys{"ArrowsMoveSilently",
                                  [](tui::MemoryTerminal& keys) {
                                      keys.press(tui::key::Down);
                                      keys.press(tui::key::Right);
                                      keys.press(tui::key::End);
                                  },
                                  0}),
    [](const ::testing::TestParamInfo<RefusedKeys>& p) { return std::string(p.param.name); });

TEST_F(HelpTest, OkPutsTheFocusBackOnTheTextAndHides) {
    term.alt('h');
    term.type("f");
    term.press(tui::key::Tab);
    term.then([&] { EXPECT_TRUE(help.cmdOK.hasFocus()); });
    term.type(" ");  // presses the focused OK button
    term.end();
    run();
    EXPECT_FALSE(help.isVisible());
    // A hidden window still remembers its active control. If this stayed on OK, the next help text
    // would open with the focus on the button and not on the text.
    EXPECT_EQ(help.activeControl(), &help.Text1);
}

// The about box is looked for in the text of the whole screen, so its contents are checked but its
// position is not.
TEST_F(HelpTest, AboutBox) {
    term.alt('h');
    term.type("a");
    term.then([&] {
        const std::string screen = term.text();
        EXPECT_NE(screen.find(" About "), std::string::npos);
        EXPECT_NE(screen.find("Brambleton"), std::string::npos);
        EXPECT_NE(screen.find("Version 2.0"), std::string::npos);
        EXPECT_NE(screen.find("Golf tournament scoring"), std::string::npos);
        EXPECT_NE(screen.find("Brambleton developers"), std::string::npos);
    });
    term.press(tui::key::Enter);
    term.end();
    run();
    EXPECT_EQ(app.activeWindow(), &forms.FRMGOLF);
}

// ---- F1 on an entry box ----

// A window with one box that offers help, beside the main window.
class F1Test : public HelpTest {
protected:
    tui::Window entry{app};
    tui::TextBox box;
    // Goes up only in tests that call wireCounting(); when a caption and text are wired instead,
    // it stays 0.
    int helpShown = 0;
    int ownKeyDowns = 0;
    int ownKeyUps = 0;

    void SetUp() override {
        HelpTest::SetUp();
        entry.caption = "Entry";
        entry.rect = {2, 2, 6, 40};
        box.name = "box";
        box.rect = {1, 1, 1, 20};
        // The box's own handlers: count keys and refuse the letter x.
        box.onKeyDown = [this](int&, int) { ++ownKeyDowns; };
        // Setting keyAscii to 0 discards the character, yet the key down and key up around it
        // still arrive and are counted.
        box.onKeyPress = [](int& keyAscii) {
            if (keyAscii == 'x') keyAscii = 0;
        };
        box.onKeyUp = [this](int, int) { ++ownKeyUps; };
        entry.add(box);
    }

    // Must come after SetUp() has assigned the box's own handlers, as the wiring has to keep them
    // working. With a counter in place of the help window, no modal window opens and the script
    // needs no key to close one.
    void wireCounting() {
        wireF1Help(box, forms, [this] { ++helpShown; });
    }
};

// Key code 112 is F1, but character 112 is the letter p. Key down sets the flag to YES, a key
// press with character 112 sets it to NO, and key up shows help only for code 112 with the flag at
// YES. F1 produces no character, so its flag survives until key up.
TEST(F1Steps, HelpKeyDownFollowsTheThreeEvents) {
    core::RunningState S;
    int shown = 0;
    const auto count = [&] { ++shown; };
    EXPECT_EQ(S.HelpKeyDown, "");
    f1KeyDown(S, 112);
    EXPECT_EQ(S.HelpKeyDown, "YES");
    EXPECT_TRUE(f1KeyUp(S, 112, count));
    EXPECT_EQ(S.HelpKeyDown, "YES");  // showing help does not reset it
    f1KeyPress(S, 112);
    EXPECT_EQ(S.HelpKeyDown, "NO");
    EXPECT_FALSE(f1KeyUp(S, 112, count));
    f1KeyDown(S, 80);  // another key leaves the flag alone
    EXPECT_EQ(S.HelpKeyDown, "NO");
    f1KeyDown(S, 112);
    // The flag is YES again here, but the key going up is 113, so the code alone decides against
    // help and the count stays at 1.
    EXPECT_FALSE(f1KeyUp(S, 113, count));
    EXPECT_EQ(shown, 1);
}

TEST_F(F1Test, F1ShowsTheBoxHelpInTheHelpWindow) {
    wireF1Help(box, forms, "FIELD - HELP", "Type the field.");
    entry.show();
    term.f(1);
    term.then([&] {
        EXPECT_TRUE(help.isModal());
        EXPECT_EQ(help.caption, "FIELD - HELP");
        EXPECT_EQ(help.Text1.text(), "Type the field.");
    });
    term.press(tui::key::Enter);
    term.end();
    run();
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(box.hasFocus());
    // No key press with character 112 came between, so the flag is still set after the help has
    // closed.
    EXPECT_EQ(S.HelpKeyDown, "YES");
}

// The flag is still YES when the second F1 goes down, and that must not block the second showing.
TEST_F(F1Test, PressingF1TwiceShowsTheHelpTwice) {
    wireCounting();
    entry.show();
    term.f(1);
    term.f(1);
    term.end();
    run();
    EXPECT_EQ(helpShown, 2);
}

TEST_F(F1Test, AKeyThatAlsoMakesTheCharacter112ShowsNoHelp) {
    wireCounting();
    entry.show();
    // Key down and key up with code 112 around a key press with character 112.
    int keyCode = 112;
    // The handlers for key down and key press take their argument by reference, so they need
    // variables and not literals.
    int keyAscii = 112;
    // Calling the handlers directly forces the mixed sequence: down sets YES, the press turns it
    // to NO, and up finds NO. The box's text is not touched by this, which is why it ends as "p"
    // alone.
    box.onKeyDown(keyCode, 0);
    box.onKeyPress(keyAscii);
    box.onKeyUp(112, 0);
    EXPECT_EQ(helpShown, 0);
    EXPECT_EQ(S.HelpKeyDown, "NO");
    // Typing the letter p in the box shows no help either.
    term.type("p");
    term.end();
    run();
    EXPECT_EQ(helpShown, 0);
    EXPECT_EQ(box.text(), "p");
}

TEST_F(F1Test, TheBoxKeepsItsOwnKeyHandlers) {
    wireCounting();
    entry.show();
    term.type("axb");
    term.f(1);
    term.end();
    run();
    EXPECT_EQ(box.text(), "ab");
    // Three typed letters and F1 make four. The refused x counts, since it is dropped only at the
    // key press between down and up.
    EXPECT_EQ(ownKeyDowns, 4);
    EXPECT_EQ(ownKeyUps, 4);
    EXPECT_EQ(helpShown, 1);
}

// The field and the menu fill the same window, so the second opening must replace both the caption
// and the text left by the first.
TEST_F(F1Test, FileHelpAfterAFieldsHelpShowsTheFileText) {
    wireF1Help(box, forms, "FIELD - HELP", "Type the field.");
    entry.show();
    term.f(1);
    term.press(tui::key::Escape);
    // Alt+H from the modeless entry window reaches the main window's menu bar.
    term.alt('h');
    term.type("f");
    term.then([&] {
        EXPECT_EQ(help.caption, "FILE - HELP");
        EXPECT_EQ(help.Text1.text(), helpText::File);
    });
    term.press(tui::key::Escape);
    term.end();
    run();
}

}  // namespace
}  // namespace brambleton::forms
