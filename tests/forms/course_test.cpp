// The Course - Hole Handicaps window: layout, its numeric entry boxes, the
// navigation table and Done.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms_fixture.h"

namespace brambleton::forms {
namespace {

using testing::FormsTest;

// Tests the window for the 18 hole handicaps by queuing keys in term, letting run() work them off
// and reading the boxes, the focus and the beeps. Typing rules act at once on each key,
// right-justification acts when a box is left, and T.HoleHdcp and S.DataChanged are written by
// Done, which Esc also presses. The tests take these stages in that order. Several of them move
// the focus away and back, because the first key after arriving in a box is treated differently
// from later ones.
class CourseTest : public FormsTest {
protected:
    FrmCourseInfo& w = forms.frmCourseInfo;

    void open() {
        forms.FRMGOLF.show();
        w.show();
    }
    // Boxes numbered 1 to 18 as the user counts them; 19 is Done.
    tui::Control* box(int number) {
        if (number == 19) return &w.cmdDone;
        return &w.txtHdcp.at(static_cast<std::size_t>(number - 1));
    }
};

TEST_F(CourseTest, FirstLook) {
    // The main window is left out so that the compared rows hold this window alone.
    w.show();  // alone on the screen
    run();
    const std::vector<std::string> expected = {
        "      ╔════════════════════ Course - Hole Handicaps ═════════════════════╗",
        "      ║Press [F1] for HELP                                               ║",
        "      ║                                                                  ║",
        "      ║    1      2      3      4      5      6      7      8      9     ║",
        "      ║  ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐  ║",
        "      ║  │    │ │    │ │    │ │    │ │    │ │    │ │    │ │    │ │    │  ║",
        "      ║  └────┘ └────┘ └────┘ └────┘ └────┘ └────┘ └────┘ └────┘ └────┘  ║",
        "      ║  ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐  ║",
        "      ║  │    │ │    │ │    │ │    │ │    │ │    │ │    │ │    │ │    │  ║",
        "      ║  └────┘ └────┘ └────┘ └────┘ └────┘ └────┘ └────┘ └────┘ └────┘  ║",
        "      ║    10     11     12     13     14     15     16     17     18    ║",
        "      ║                           ┌──────────┐                           ║",
        "      ║                           │   Done   │                           ║",
        "      ║                           └──────────┘                           ║",
        "      ╚══════════════════════════════════════════════════════════════════╝",
    };
    expectRows(4, expected);
    EXPECT_EQ(w.activeControl(), &w.txtHdcp[0]);
}

// Enter and the arrows from the corners and the middle of both rows.
TEST_F(CourseTest, NavigationTable) {
    // The two rows form one chain for Left and Right: 9 leads to 10 and back. Up and Down change
    // the hole by nine, so 4 goes to 13, and beep at the outer edge. From 18 Enter reaches Done
    // while Right is refused.
    const std::vector<NavCase> cases = {
        {1, tui::key::Left, 1, 1},   {1, tui::key::Right, 2, 0},   {1, tui::key::Up, 1, 1},
        {1, tui::key::Down, 10, 0},  {1, tui::key::Enter, 2, 0},   {4, tui::key::Up, 4, 1},
        {4, tui::key::Down, 13, 0},  {9, tui::key::Right, 10, 0},  {9, tui::key::Enter, 10, 0},
        {10, tui::key::Left, 9, 0},  {10, tui::key::Up, 1, 0},     {12, tui::key::Down, 12, 1},
        {13, tui::key::Up, 4, 0},    {18, tui::key::Enter, 19, 0}, {18, tui::key::Right, 18, 1},
        {18, tui::key::Left, 17, 0}, {18, tui::key::Down, 18, 1},  {18, tui::key::Up, 9, 0},
    };
    open();
    run();
    expectMoves(w, cases, [this](int number) { return box(number); });
}

// Keys typed into a box that holds `before` after the focus arrived there.
TEST_F(CourseTest, EntryBoxKeys) {
    struct Case {
        std::string before;
        std::string typed;
        bool selectAll;  // the box's text selected before typing
        std::string text;
        int beeps;
    };
    // The third digit of "123" and the point in "1." are refused with a beep, and the text before
    // them stays. In "4\b9" the Backspace removes the 4, so the 9 stands alone. No box is left
    // here, so the results are not padded.
    const std::vector<Case> cases = {
        {"", "7", false, "7", 0},    {"", "12", false, "12", 0}, {"", "123", false, "12", 1},  // a third digit
        {" 12", "5", false, "5", 0},  // the first digit replaces the entry
        {" 12", "x", false, "", 1},   // ... even when it is refused
        {" 12", "\b", false, "", 0},  // a first Backspace empties the box
        {"", "4\b9", false, "9", 0}, {"", "1.", false, "1", 1},
    };
    open();
    run();
    for (const Case& c : cases) {
        // The old text is set while hole 4 has the focus. Entering hole 5 afterwards arms the rule
        // that the first key replaces the entry.
        w.txtHdcp[3].setFocus();
        w.txtHdcp[4].setText(c.before);
        w.txtHdcp[4].setFocus();
        term.resetBeeps();
        term.type(c.typed);
        run();
        EXPECT_EQ(w.txtHdcp[4].text(), c.text) << "typed \"" << c.typed << "\" into \"" << c.before << "\"";
        EXPECT_EQ(term.beeps(), c.beeps) << "typed \"" << c.typed << "\" into \"" << c.before << "\"";
    }
}

TEST_F(CourseTest, AThirdDigitIsRefusedEvenWithTheTextSelected) {
    open();
    term.type("12");
    term.press(tui::key::Home);
    // The second argument holds Shift, so Home and then Shift+End select both digits.
    term.press(tui::key::End, true);
    run();
    ASSERT_EQ(w.txtHdcp[0].selLength(), 2);
    // The replace rule covers just the first key after arrival, and 1 and 2 were typed since. The
    // box is full with two digits, so the 3 is refused although it would replace the selection.
    term.type("3");
    run();
    EXPECT_EQ(w.txtHdcp[0].text(), "12");
    EXPECT_EQ(term.beeps(), 1);
}

TEST_F(CourseTest, LeavingRightJustifiesToThree) {
    open();
    // The entries are padded to three characters: 7 gets two blanks, 12 gets one, and the box left
    // without typing becomes three blanks. Three Enters end in the fourth box.
    term.type("7");
    term.press(tui::key::Enter);
    term.type("12");
    term.press(tui::key::Enter);
    term.press(tui::key::Enter);
    run();
    EXPECT_EQ(w.txtHdcp[0].text(), "  7");
    EXPECT_EQ(w.txtHdcp[1].text(), " 12");
    EXPECT_EQ(w.txtHdcp[2].text(), "   ");
    EXPECT_EQ(w.activeControl(), &w.txtHdcp[3]);
}

TEST_F(CourseTest, DoneStoresTheHoleHandicapsAndMarksTheTournamentChanged) {
    // 9 is a value that holes 5 and 6 must lose, so a blank or a typed 0 that was not stored would
    // be noticed.
    T.HoleHdcp.fill(9);
    open();
    // Holes 1 to 18 get 18, 17, ... 1 except hole 5, left blank, and hole 6, typed as 0.
    for (int k = 0; k < 18; ++k) {
        if (k == 4) {
            // As the first key in the box, Backspace clears the whole entry, not just its last
            // digit.
            term.press(tui::key::Backspace);
        } else if (k == 5) {
            term.type("0");
        } else {
            term.type(std::to_string(18 - k));
        }
        term.press(tui::key::Enter);
    }
    run();
    EXPECT_EQ(w.activeControl(), &w.cmdDone);
    // All boxes have been left by now, yet the tournament counts as unchanged until Done is
    // pressed.
    EXPECT_FALSE(S.DataChanged);
    term.press(tui::key::Enter);
    run();
    EXPECT_FALSE(w.isVisible());
    for (int k = 0; k < 18; ++k) {
        // Blank and 0 both store 0. The others run from 18 for k = 0 down to 1 for k = 17.
        const int expected = k == 4 || k == 5 ? 0 : 18 - k;
        EXPECT_EQ(T.HoleHdcp[static_cast<std::size_t>(k)], expected) << "hole " << k + 1;
    }
    EXPECT_TRUE(S.DataChanged);
    // The window opens at the first box next time.
    w.show();
    run();
    EXPECT_EQ(w.activeControl(), &w.txtHdcp[0]);
    // The box still has the three-character form it got when it was left.
    EXPECT_EQ(w.txtHdcp[0].text(), " 18");
}

TEST_F(CourseTest, DoneMarksTheTournamentChangedEvenWhenNothingChanged) {
    open();
    term.press(tui::key::Escape);
    run();
    EXPECT_FALSE(w.isVisible());
    // Unlike the hidden holes window, this one sets the flag without comparing old and new values.
    EXPECT_TRUE(S.DataChanged);
    // Boxes that were never filled are stored as 0.
    for (std::int16_t h : T.HoleHdcp) EXPECT_EQ(h, 0);
}

TEST_F(CourseTest, F1ShowsTheHoleHandicapHelp) {
    open();
    // Hole 12 is used so that the last focus check can tell a return to the same box from a jump
    // to the first.
    w.txtHdcp[11].setFocus();
    bool shown = false;
    term.f(1);
    // Runs with the help window open, before the queued Esc closes it. Setting shown here lets the
    // test fail if the callback is never reached.
    term.then([&] {
        shown = forms.frmHelp.isVisible();
        EXPECT_EQ(forms.frmHelp.caption, "Hole Handicap");
        EXPECT_EQ(
            forms.frmHelp.Text1.text(),
            "The handicap for each hole needs to be filled in only if you utilize the 'Teams-Best Ball' report.  "
            "Otherwise, they may be left blank.\r\n\r\nThe hole handicaps can usually be found on the scorecard.");
    });
    term.press(tui::key::Escape);
    run();
    EXPECT_TRUE(shown);
    EXPECT_EQ(w.activeControl(), &w.txtHdcp[11]);
    EXPECT_EQ(term.beeps(), 0);
}

}  // namespace
}  // namespace brambleton::forms
