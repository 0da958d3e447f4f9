// The Callaway Hidden Holes window: the check when a box is left, the
// navigation table and Done, which leaves DataChanged alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms_fixture.h"

namespace brambleton::forms {
namespace {

using testing::FormsTest;

// Drives the hidden holes window through a scripted terminal: term queues the keys, run() works
// them off, and the checks then read the boxes, the focus, the beeps and the tournament T. An
// entry is checked when its box is left, and Done turns the boxes into T.HiddenHole, so the tests
// follow a hole from the key to the stored value. The tests number the controls from 1, while the
// arrays behind them count from 0.
class HiddenHolesTest : public FormsTest {
protected:
    FrmCallaway& w = forms.frmCallaway;

    void open() {
        forms.FRMGOLF.show();
        w.show();
    }
    // Boxes numbered 1 to 3; 4 is Done.
    tui::Control* box(int number) {
        if (number == 4) return &w.cmdDone;
        return &w.txtHHole.at(static_cast<std::size_t>(number - 1));
    }
};

TEST_F(HiddenHolesTest, FirstLook) {
    w.show();  // alone on the screen
    run();
    const std::vector<std::string> expected = {
        "                       ╔═ Callaway Hidden Holes ═╗", "                       ║                         ║",
        "                       ║  Select Hidden Holes    ║", "                       ║  (1 to 16)              ║",
        "                       ║  ┌───┐   ┌───┐   ┌───┐  ║", "                       ║  │   │   │   │   │   │  ║",
        "                       ║  └───┘   └───┘   └───┘  ║", "                       ║                         ║",
        "                       ║      Enter up to 3      ║", "                       ║     different holes     ║",
        "                       ║     in the boxes.       ║", "                       ║                         ║",
        "                       ║      ┌──────────┐       ║", "                       ║      │   Done   │       ║",
        "                       ║      └──────────┘       ║", "                       ║   Press [F1] for Help   ║",
        "                       ╚═════════════════════════╝",
    };
    expectRows(4, expected);
    EXPECT_EQ(w.activeControl(), &w.txtHHole[0]);
}

// Typed into box 1, then Tab: what the box shows, where the focus is, the beeps.
TEST_F(HiddenHolesTest, LeavingABox) {
    struct Case {
        std::string typed;
        std::string shown;
        int focusBox;
        int beeps;
    };
    // Holes up to 16 are right-justified to two characters, so "5" becomes " 5". From 17 on the
    // box is blanked with one beep and keeps the focus. A single "0" is blanked silently and the
    // focus moves on, while "00" stays as typed. For "123" the beep comes from the refused third
    // digit, and the remaining 12 is a valid hole.
    const std::vector<Case> cases = {
        {"5", " 5", 2, 0}, {"16", "16", 2, 0}, {"17", "  ", 1, 1}, {"18", "  ", 1, 1},  {"99", "  ", 1, 1},
        {"0", "  ", 2, 0}, {"", "  ", 2, 0},   {"00", "00", 2, 0}, {"123", "12", 2, 1},
    };
    open();
    run();
    for (const Case& c : cases) {
        // A refused case ends with the focus still in box 1. Going to box 3 first makes the later
        // setFocus() a real arrival in box 1 for the next case.
        w.txtHHole[2].setFocus();
        w.txtHHole[0].setText("");
        w.txtHHole[0].setFocus();
        // Counting starts here, so beeps from earlier cases stay out of the result.
        term.resetBeeps();
        term.type(c.typed);
        term.press(tui::key::Tab);
        run();
        EXPECT_EQ(w.txtHHole[0].text(), c.shown) << "typed \"" << c.typed << "\"";
        EXPECT_EQ(w.activeControl(), box(c.focusBox)) << "typed \"" << c.typed << "\"";
        EXPECT_EQ(term.beeps(), c.beeps) << "typed \"" << c.typed << "\"";
    }
}

TEST_F(HiddenHolesTest, ARefusedHoleKeepsTheFocusAndTheNextDigitReplacesIt) {
    open();
    // Enter blanks the 17 with the one beep and keeps the focus, so the 9 lands in an empty box 1
    // and the second Enter moves on to box 2.
    term.type("17");
    term.press(tui::key::Enter);
    term.type("9");
    term.press(tui::key::Enter);
    run();
    EXPECT_EQ(w.txtHHole[0].text(), " 9");
    EXPECT_EQ(w.activeControl(), &w.txtHHole[1]);
    EXPECT_EQ(term.beeps(), 1);
}

TEST_F(HiddenHolesTest, NavigationTable) {
    // The columns are the starting box, the key, the box afterwards and the beeps. Left from box 1
    // and Right from box 3 have nowhere to go and beep, although Enter does lead from box 3 to
    // Done. Up and Down do nothing, without a beep.
    const std::vector<NavCase> cases = {
        {1, tui::key::Enter, 2, 0}, {1, tui::key::Left, 1, 1},  {1, tui::key::Right, 2, 0}, {2, tui::key::Left, 1, 0},
        {2, tui::key::Right, 3, 0}, {3, tui::key::Enter, 4, 0}, {3, tui::key::Right, 3, 1}, {3, tui::key::Left, 2, 0},
        {2, tui::key::Up, 2, 0},    {2, tui::key::Down, 2, 0},
    };
    open();
    run();
    expectMoves(w, cases, [this](int number) { return box(number); });
}

// Done: hole number minus 1, a blank box -1; a changed hole marks the
// tournament changed.
TEST_F(HiddenHolesTest, DoneStoresTheHolesAndMarksAChangeOnly) {
    T.HiddenHole = {4, 4, 4};
    open();
    term.type("16");
    term.press(tui::key::Enter);
    term.type("0");
    term.press(tui::key::Enter);
    term.type("1");
    term.press(tui::key::Enter);
    term.press(tui::key::Enter);
    run();
    EXPECT_FALSE(w.isVisible());
    // 16 is stored as 15 and 1 as 0, while the typed 0 counts as a blank box and gives -1. A
    // stored 0 is therefore a real hole.
    EXPECT_EQ(T.HiddenHole[0], 15);
    EXPECT_EQ(T.HiddenHole[1], -1);
    EXPECT_EQ(T.HiddenHole[2], 0);
    EXPECT_TRUE(S.DataChanged);

    // The same holes again: nothing changed, nothing to save.
    S.DataChanged = false;
    w.show();
    term.press(tui::key::Escape);
    run();
    EXPECT_FALSE(S.DataChanged);

    S.DataChanged = true;
    w.show();
    // Run before the next key is queued, so the focus is known to be in box 1 when Backspace
    // empties it.
    run();
    EXPECT_EQ(w.activeControl(), &w.txtHHole[0]);
    term.press(tui::key::Backspace);
    term.press(tui::key::Escape);
    run();
    EXPECT_EQ(T.HiddenHole[0], -1);
    // The flag was already set before the window opened, so this shows that Done does not clear
    // it.
    EXPECT_TRUE(S.DataChanged);
}

// Esc presses Done without moving the focus: the box being left is checked
// first, so a refused hole is never stored and the window stays open.
TEST_F(HiddenHolesTest, EscWithARefusedHoleKeepsTheWindowOpen) {
    // 4 means hole 5. It differs from -1 for a blank box and from 16 for the refused 17, so
    // storing either one would show.
    T.HiddenHole = {4, 4, 4};
    open();
    w.txtHHole[2].setFocus();
    term.type("17");
    term.press(tui::key::Escape);
    run();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(T.HiddenHole[2], 4);
    EXPECT_EQ(w.txtHHole[2].text(), "  ");
    EXPECT_EQ(w.activeControl(), &w.txtHHole[2]);
    EXPECT_EQ(term.beeps(), 1);

    // Corrected, Esc stores it and the window opens at box 1 next time.
    term.type("7");
    term.press(tui::key::Escape);
    run();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(T.HiddenHole[2], 6);
    EXPECT_EQ(w.txtHHole[2].text(), " 7");
    w.show();
    run();
    EXPECT_EQ(w.activeControl(), &w.txtHHole[0]);
}

// Both windows mark a typed change, so "choose holes, print, Exit" asks
// before the holes are lost.
TEST_F(HiddenHolesTest, ATypedHoleMarksTheTournamentChangedAsTheCourseDoes) {
    struct Case {
        tui::Window* window;
        bool changed;
    };
    for (const Case c : {Case{&forms.frmCallaway, true}, Case{&forms.frmCourseInfo, true}}) {
        // The first window sets the flag, so it must be cleared before the second one is tried.
        S.DataChanged = false;
        forms.FRMGOLF.show();
        c.window->show();
        term.type("3");
        term.press(tui::key::Escape);
        run();
        EXPECT_FALSE(c.window->isVisible()) << c.window->caption;
        EXPECT_EQ(S.DataChanged, c.changed) << c.window->caption;
    }
}

TEST_F(HiddenHolesTest, F1ShowsTheCallawayHelp) {
    open();
    w.txtHHole[2].setFocus();
    bool shown = false;
    term.f(1);
    // The callback runs between F1 and Esc, while the help window is open. If it never ran, its
    // expectations would be skipped without a failure, so it also sets shown, which is checked
    // after run().
    term.then([&] {
        shown = forms.frmHelp.isVisible();
        EXPECT_EQ(forms.frmHelp.caption, "HELP-CALLAWAY (PgDn for more)");
        EXPECT_EQ(forms.frmHelp.Text1.text(),
                  "Enter up to 3 different hidden holes which will be kept secret from the golfers.\r\n"
                  "The Callaway Handicap System deducts a number of the golfer's worst hole scores.\r\n"
                  "Any holes entered here will NOT be eligible to have their scores deducted. This will discourage "
                  "golfers from purposely getting very high scores on two or three holes which would manipulate the "
                  "Callaway System in their favor.\r\n"
                  "These boxes may be left blank if you do not wish to use this feature.");
    });
    term.press(tui::key::Escape);
    run();
    EXPECT_TRUE(shown);
    // Closing the help returns the focus to the box it was called from, not to the first one.
    EXPECT_EQ(w.activeControl(), &w.txtHHole[2]);
}

}  // namespace
}  // namespace brambleton::forms
