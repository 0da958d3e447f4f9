// The Course - Par and Competition Options windows: reached from the Edit
// menu, their entry and option rules, and what Done stores.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms_fixture.h"

namespace brambleton::forms {
namespace {

using testing::FormsTest;

class CourseParTest : public FormsTest {
protected:
    // A reference to the window in the fixture's forms; the tests read its boxes directly and send
    // their keys through term.
    FrmCoursePar& w = forms.frmCoursePar;

    // Edit > Course Par.
    void openFromMenu() { openEditItem('p'); }
};

TEST_F(CourseParTest, EditMenuOpensItWithTheTournamentsPar) {
    // Hole 18 is left at 0, which means no par entered, and its box must be empty instead of
    // showing a zero.
    T.Par = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 0};
    openFromMenu();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.caption, "Course - Par");
    EXPECT_EQ(w.activeControl(), &w.txtPar[0]);
    EXPECT_EQ(w.txtPar[0].text(), " 4");
    EXPECT_EQ(w.txtPar[2].text(), " 3");
    EXPECT_EQ(w.txtPar[17].text(), "");
    EXPECT_NE(row(4).find("Course - Par"), std::string::npos) << row(4);
}

// Keys typed into hole 5 after the focus arrived there, then Enter.
TEST_F(CourseParTest, EntryBoxKeysAndTheParRange) {
    // The beeps column tells refusals apart that leave the same text behind: an "x" beeps when
    // typed, a 7 beeps when the box is left, and a 0 does not beep at all.
    struct Case {
        std::string typed;
        std::string text;           // the box once Enter was pressed
        const tui::Control* focus;  // where the focus is then
        int beeps;
    };
    openFromMenu();
    // Take "45": the 4 is accepted, the 5 is refused with a beep because the box holds one digit,
    // and Enter then moves on to hole 6 with the 4. Take "7": the key itself is accepted, but
    // Enter finds it out of range, empties the box, beeps and keeps the focus on hole 5.
    const std::vector<Case> cases = {
        {"4", "  4", &w.txtPar[5], 0}, {"6", "  6", &w.txtPar[5], 0}, {"45", "  4", &w.txtPar[5], 1},  // one digit only
        {"x", "   ", &w.txtPar[5], 1},  // the first key empties the box even when refused
        {"7", "   ", &w.txtPar[4], 1},  // above 6: refused on leaving, the box kept
        {"2", "   ", &w.txtPar[4], 1},  // below 3
        {"0", "   ", &w.txtPar[5], 0},  // 0 means not entered
    };
    for (const Case& c : cases) {
        // The focus goes to hole 4 first so that hole 5 is entered afresh in each case. After a
        // refusal the focus is still on hole 5, and without this detour there would be no new
        // arrival for the first key to replace the old text.
        w.txtPar[3].setFocus();
        // Old text that none of the cases expects to find afterwards, which shows that the first
        // key really cleared it.
        w.txtPar[4].setText(" 5");
        w.txtPar[4].setFocus();
        // The cases share one open window and one terminal, so the beeps of the case before have
        // to be forgotten.
        term.resetBeeps();
        term.type(c.typed);
        term.press(tui::key::Enter);
        run();
        EXPECT_EQ(w.txtPar[4].text(), c.text) << "typed " << c.typed;
        EXPECT_EQ(w.activeControl(), c.focus) << "typed " << c.typed;
        EXPECT_EQ(term.beeps(), c.beeps) << "typed " << c.typed;
    }
}

// The hole handicaps' navigation: the two rows of nine, then Done.
TEST_F(CourseParTest, NavigationTable) {
    openFromMenu();
    // Turns the table's numbers into controls: 1 to 18 are the holes and 19 is Done. at() throws
    // on a number outside the boxes, where plain indexing would not.
    const auto box = [this](int number) -> tui::Control* {
        if (number == 19) return &w.cmdDone;
        return &w.txtPar.at(static_cast<std::size_t>(number - 1));
    };
    // A row gives the starting box, the key and the box reached. The last number is 1 just in the
    // two rows where the focus stays where it was. Down adds nine, from 1 to 10, and Right runs on
    // from 9 to 10 across the two rows of boxes.
    expectMoves(w,
                {{1, tui::key::Left, 1, 1},
                 {1, tui::key::Down, 10, 0},
                 {9, tui::key::Right, 10, 0},
                 {10, tui::key::Up, 1, 0},
                 {18, tui::key::Enter, 19, 0},
                 {18, tui::key::Right, 18, 1}},
                box);
}

TEST_F(CourseParTest, DoneAndEscStoreTheParAndMarkTheTournamentChanged) {
    // Pars of 5 everywhere, so the values checked below can only come from what is typed, apart
    // from the holes where 5 is typed again.
    T.Par.fill(5);
    openFromMenu();
    for (int k = 0; k < 18; ++k) {
        // 3 + k % 4 runs through 3, 4, 5, 6 over and over and so covers the whole range allowed.
        // Hole 18 gets a backspace, which empties the box and is stored as 0.
        term.type(k == 17 ? "\b" : std::to_string(3 + k % 4));
        term.press(tui::key::Enter);
    }
    run();
    EXPECT_EQ(w.activeControl(), &w.cmdDone);
    // Eighteen boxes have been changed, but the tournament is not marked as changed until Done is
    // pressed.
    EXPECT_FALSE(S.DataChanged);
    term.press(tui::key::Enter);
    run();
    EXPECT_FALSE(w.isVisible());
    for (int k = 0; k < 18; ++k) {
        EXPECT_EQ(T.Par[static_cast<std::size_t>(k)], k == 17 ? 0 : 3 + k % 4) << "hole " << k + 1;
    }
    EXPECT_TRUE(S.DataChanged);

    // Esc while a refused par is being left stops there; once mended, Esc is Done.
    w.open();
    // Leaving the box is what checks it, and Esc leaves it too. The 9 is above 6, so this Esc is
    // used up by the refusal and a second one is needed after the 5.
    w.txtPar[2].setFocus();
    term.type("9");
    term.press(tui::key::Escape);
    run();
    EXPECT_TRUE(w.isVisible());
    term.type("5");
    term.press(tui::key::Escape);
    run();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(T.Par[2], 5);
}

// A file opened while both windows are open: they show what the file gave.
TEST_F(CourseParTest, OpenWindowsFollowAFileRead) {
    // The file's pars for holes 1 and 3 are 4 and 3, so starting from 5 makes the change visible
    // in both boxes.
    T.Par.fill(5);
    openFromMenu();
    EXPECT_EQ(w.txtPar[0].text(), " 5");
    // Opened on top of the par window without closing it; both have to be refreshed by the same
    // file read.
    forms.frmCompetition.open();
    run();
    forms.fileCommands.openFromCommandLine(std::string(BRAMBLETON_FIXTURES) + "/reports_par.GLF");
    run();
    EXPECT_EQ(w.txtPar[0].text(), " 4");
    EXPECT_EQ(w.txtPar[2].text(), " 3");
    EXPECT_TRUE(forms.frmCompetition.OptTieBreak[2].value()) << "the file's shared tie-break";
    // The option button shows what the window displays, this line what the tournament holds. Both
    // must follow the file.
    EXPECT_EQ(T.TieBreakMethod, core::TieBreak::Shared);
}

TEST_F(CourseParTest, F1ShowsTheParHelp) {
    openFromMenu();
    // Set inside the callback and checked at the end. If the callback never ran, its own check
    // would pass unnoticed, but shown would still be false.
    bool shown = false;
    term.f(1);
    // Has to sit between F1 and Escape in the queue, the only time the help window is open.
    term.then([&] {
        shown = forms.frmHelp.isVisible();
        EXPECT_EQ(forms.frmHelp.caption, "Hole Par");
    });
    term.press(tui::key::Escape);
    run();
    EXPECT_TRUE(shown);
    // Closing the help gives the focus back to the box it was asked from.
    EXPECT_EQ(w.activeControl(), &w.txtPar[0]);
}

class CompetitionTest : public FormsTest {
protected:
    FrmCompetition& w = forms.frmCompetition;

    // Brings up the main window with its Edit and Reports menus, then opens the window with Alt+E
    // and the letter o. Calling it again within one test works too, as the scorecards' test does
    // for each of its choices.
    void openFromMenu() {
        term.press(tui::key::Enter);
        forms.startUp(std::nullopt);
        forms.FRMGOLF.showEditAndReports();
        term.alt('e');
        term.type("o");
        run();
    }
};

TEST_F(CompetitionTest, FirstLook) {
    // Opened directly and not from the menu, so no other window is drawn around it.
    w.open();  // alone on the screen
    run();
    // The window covers rows 1 to 24. Besides the layout, the picture fixes the settings a
    // tournament starts with: Card, Exact, the five percentages, a single rounding and strokes for
    // Low Net.
    expectRows(1, {
                      "               ╔═════════════ Competition Options ══════════════╗",
                      "               ║                                                ║",
                      "               ║  ┌ Tie Break ─────┐    ┌ Handicap Fractions ┐  ║",
                      "               ║  │ (•) Card       │    │ (•) Exact          │  ║",
                      "               ║  │ ( ) Countback  │    │ ( ) Rounded        │  ║",
                      "               ║  │ ( ) Shared     │    │                    │  ║",
                      "               ║  └────────────────┘    └────────────────────┘  ║",
                      "               ║  ┌ Allowances (%) ──────────────────────────┐  ║",
                      "               ║  │ Low Net        95     Stableford    95   │  ║",
                      "               ║  │ Team Low Net  100     Net Skins    100   │  ║",
                      "               ║  │ Best Ball      85                        │  ║",
                      "               ║  └──────────────────────────────────────────┘  ║",
                      "               ║  ┌ Course Handicap Rounding ────────────────┐  ║",
                      "               ║  │ (•) Only the Playing Handicap            │  ║",
                      "               ║  │ ( ) Round the Course Handicap first      │  ║",
                      "               ║  └──────────────────────────────────────────┘  ║",
                      "               ║  ┌ Scorecards mark strokes for ─────────────┐  ║",
                      "               ║  │ (•) Low Net         ( ) Stableford       │  ║",
                      "               ║  │ ( ) Best Ball       ( ) Net Skins        │  ║",
                      "               ║  └──────────────────────────────────────────┘  ║",
                      "               ║                  ┌──────────┐                  ║",
                      "               ║                  │   Done   │                  ║",
                      "               ║                  └──────────┘                  ║",
                      "               ╚════════════════════════════════════════════════╝",
                  });
}

TEST_F(CompetitionTest, EditMenuOpensItWithTheTournamentsSettings) {
    T.TieBreakMethod = core::TieBreak::Shared;
    T.Fractions = core::HandicapFractions::Rounded;
    openFromMenu();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.caption, "Competition Options");
    EXPECT_TRUE(w.OptTieBreak[2].value());
    EXPECT_FALSE(w.OptTieBreak[0].value());
    EXPECT_TRUE(w.OptFractions[1].value());
    // The focus starts on the option that is chosen, not on the first of its group. The arrow key
    // case in the next test depends on this.
    EXPECT_EQ(w.activeControl(), &w.OptTieBreak[2]);
}

// Access letters and arrow keys choose; Done and Esc store the choice.
TEST_F(CompetitionTest, ChoicesAreStoredByDoneAndEsc) {
    struct Case {
        std::vector<char> altLetters;
        std::vector<int> keys;  // pressed after the letters
        bool escape;            // Esc instead of Alt+D
        core::TieBreak method;
        core::HandicapFractions fractions;
    };
    // The letters are pressed in order, so the last case goes to Rounded, back to Exact and then
    // to Card. In the third case Down moves from Card to Countback, and moving there also chooses
    // it.
    const std::vector<Case> cases = {
        {{'b'}, {}, false, core::TieBreak::Countback, core::HandicapFractions::Exact},
        {{'s', 'r'}, {}, true, core::TieBreak::Shared, core::HandicapFractions::Rounded},
        {{}, {tui::key::Down}, false, core::TieBreak::Countback, core::HandicapFractions::Exact},
        {{'r', 'e', 'c'}, {}, true, core::TieBreak::Card, core::HandicapFractions::Exact},
    };
    for (const Case& c : cases) {
        // The tournament has to be set before open(), since the window takes its choices from it.
        T.TieBreakMethod = core::TieBreak::Card;
        T.Fractions = core::HandicapFractions::Exact;
        S.DataChanged = false;
        // Only a failed case leaves the window open; hiding it gives the next case a fresh start.
        if (w.isVisible()) w.hide();
        forms.FRMGOLF.show();
        w.open();
        for (char letter : c.altLetters) term.alt(letter);
        for (int key : c.keys) term.press(key);
        if (c.escape) {
            term.press(tui::key::Escape);
        } else {
            term.alt('d');
        }
        run();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(T.TieBreakMethod, c.method);
        EXPECT_EQ(T.Fractions, c.fractions);
        // True for the last case as well, which ends on the same Card and Exact it began with:
        // Done and Esc mark the tournament as changed without comparing.
        EXPECT_TRUE(S.DataChanged);
    }
}

TEST_F(CompetitionTest, EnterGoesOnThroughEveryGroupToDone) {
    openFromMenu();
    std::vector<const tui::Control*> visited;
    // run() comes after each key, not once at the end, because every stop in between has to be
    // recorded.
    for (int k = 0; k < 8; ++k) {
        term.press(tui::key::Enter);
        run();
        visited.push_back(w.activeControl());
    }
    // Enter goes from group to group and skips the other options inside one, but it stops at each
    // of the five percentages. The options listed are those with index 0, the starting choices.
    const std::vector<const tui::Control*> expected = {&w.OptFractions[0], &w.txtAllowance[0],  &w.txtAllowance[1],
                                                       &w.txtAllowance[2], &w.txtAllowance[3],  &w.txtAllowance[4],
                                                       &w.OptRounding[0],  &w.OptCardStrokes[0]};
    EXPECT_EQ(visited, expected);
    term.press(tui::key::Enter);
    run();
    EXPECT_EQ(w.activeControl(), &w.cmdDone);
}

// Each box reached by its label's letter; a percentage over 100 is refused.
TEST_F(CompetitionTest, AllowancesAndRoundingAreStoredByDone) {
    openFromMenu();
    // The letters follow the order of the boxes: Low Net, Team Low Net, Best Ball, Stableford, Net
    // Skins. The empty text stands for clearing the box with a backspace.
    const std::vector<std::pair<char, std::string>> typed = {
        {'n', "90"}, {'m', "80"}, {'l', "75"}, {'t', ""}, {'k', "100"}};
    for (const auto& [letter, text] : typed) {
        term.alt(letter);
        term.type(text.empty() ? "\b" : text);
    }
    // Chooses "Round the Course Handicap first". It also takes the focus out of the last box typed
    // in.
    term.alt('f');
    run();
    EXPECT_EQ(w.txtAllowance[3].text(), "  0") << "a blank box is 0";
    EXPECT_TRUE(w.OptRounding[1].value());
    // Back to the Low Net box, which already holds 90. The first key typed after arriving replaces
    // it, so the 101 does not become part of an older number.
    term.alt('n');
    term.resetBeeps();
    term.type("101");
    // Esc acts as Done, and Done checks the box being left first.
    term.press(tui::key::Escape);
    run();
    EXPECT_TRUE(w.isVisible()) << "101 is refused and Done stops";
    EXPECT_EQ(term.beeps(), 1);
    EXPECT_EQ(w.activeControl(), &w.txtAllowance[0]);
    term.type("85");
    term.press(tui::key::Escape);
    run();
    EXPECT_FALSE(w.isVisible());
    // The first value is 85, not 90: only what the boxes hold when the window closes is stored.
    // The cleared Stableford box becomes 0.
    EXPECT_EQ(T.Allowance, (std::array<std::int16_t, core::NetFamilyCount>{85, 80, 75, 0, 100}));
    EXPECT_EQ(T.Rounding, core::CourseHandicapRounding::CourseFirst);
    EXPECT_TRUE(S.DataChanged);

    // Opened again, it shows them; a new tournament brings the defaults back.
    w.open();
    run();
    EXPECT_EQ(w.txtAllowance[3].text(), "  0");
    EXPECT_EQ(w.txtAllowance[1].text(), " 80");
    // The reset changes the tournament, not the open window, so the window has to be told to read
    // the settings again before its boxes are checked.
    T.reset();
    w.showTournamentSettings();
    EXPECT_EQ(w.txtAllowance[0].text(), " 95");
    EXPECT_TRUE(w.OptRounding[0].value());
}

// The scorecards' format: each choice by its access letter, stored by Done and
// shown again when the window opens.
TEST_F(CompetitionTest, TheScorecardsFormatIsStoredByDone) {
    // Low Net is also the starting choice, so it comes last: by then Net Skins is stored, and the
    // letter w has to make a real change.
    for (const auto& [letter, format] :
         std::vector<std::pair<char, core::CardStrokes>>{{'o', core::CardStrokes::Stableford},
                                                         {'a', core::CardStrokes::BestBall},
                                                         {'i', core::CardStrokes::NetSkins},
                                                         {'w', core::CardStrokes::LowNet}}) {
        openFromMenu();
        term.alt(letter);
        term.alt('d');
        run();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(T.CardStrokesFor, format) << letter;
    }
    // Set directly in the tournament to check the other direction, from the stored value to the
    // option button. Best Ball has index 2.
    T.CardStrokesFor = core::CardStrokes::BestBall;
    openFromMenu();
    EXPECT_TRUE(w.OptCardStrokes[2].value());
}

TEST_F(CompetitionTest, F1ShowsEachGroupsHelp) {
    openFromMenu();
    // One control from each group is enough, and not always the first, since the help belongs to
    // the group and not to the single button or box.
    const std::vector<std::pair<tui::Control*, std::string>> controls = {
        {&w.OptTieBreak[1], "Tie Break"},
        {&w.OptFractions[0], "Handicap Fractions"},
        {&w.txtAllowance[2], "Allowances"},
        {&w.OptRounding[0], "Course Handicap Rounding"},
    };
    for (const auto& [control, caption] : controls) {
        SCOPED_TRACE(caption);
        control->setFocus();
        // Stays empty if the callback does not run or the help is not open, so either fault fails
        // the comparison below.
        std::string shown;
        term.f(1);
        // The caption is copied while the help is open; the Escape queued behind it closes the
        // window again.
        term.then([&] { shown = forms.frmHelp.isVisible() ? forms.frmHelp.caption : ""; });
        term.press(tui::key::Escape);
        run();
        EXPECT_EQ(shown, caption);
        EXPECT_EQ(w.activeControl(), control);
    }
}

}  // namespace
}  // namespace brambleton::forms
