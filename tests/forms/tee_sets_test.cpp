// The Tee Sets window: reached from the Edit menu, its first look, the entry
// rules of its boxes, moving between the ten tee sets, its navigation, F1,
// and what Done stores or refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms_fixture.h"

namespace brambleton::forms {
namespace {

using testing::FormsTest;

class TeeSetsTest : public FormsTest {
protected:
    FrmTeeSets& w = forms.frmTeeSets;

    // Edit > Tee Sets.
    void openFromMenu() { openEditItem('s'); }

    // Types text into a box that has the focus, then Enter.
    void enter(std::string_view text) {
        term.type(text);
        term.press(tui::key::Enter);
    }
};

TEST_F(TeeSetsTest, FirstLook) {
    T.TeeSets[0] = {"White", 713, 128, {}, {}};
    T.TeeSets[0].Par[0] = 5;
    T.TeeSets[0].StrokeIndex[17] = 18;
    w.open();  // alone on the screen
    run();
    expectRows(1, {
                      "  ╔════════════════════════════════ Tee Sets ════════════════════════════════╗",
                      "  ║Press [F1] for HELP                                                       ║",
                      "  ║        ┌────┐      ┌──────────────────┐        ┌──────┐       ┌─────┐    ║",
                      "  ║Tee Set │  1 │ Name │White             │ Rating │71.3  │ Slope │ 128 │    ║",
                      "  ║        └────┘      └──────────────────┘        └──────┘       └─────┘    ║",
                      "  ║Hole        1      2      3      4      5      6      7      8      9     ║",
                      "  ║          ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐  ║",
                      "  ║Par       │ 5  │ │    │ │    │ │    │ │    │ │    │ │    │ │    │ │    │  ║",
                      "  ║          └────┘ └────┘ └────┘ └────┘ └────┘ └────┘ └────┘ └────┘ └────┘  ║",
                      "  ║          ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐  ║",
                      "  ║Stroke    │    │ │    │ │    │ │    │ │    │ │    │ │    │ │    │ │    │  ║",
                      "  ║Index     └────┘ └────┘ └────┘ └────┘ └────┘ └────┘ └────┘ └────┘ └────┘  ║",
                      "  ║Hole        10     11     12     13     14     15     16     17     18    ║",
                      "  ║          ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐  ║",
                      "  ║Par       │    │ │    │ │    │ │    │ │    │ │    │ │    │ │    │ │    │  ║",
                      "  ║          └────┘ └────┘ └────┘ └────┘ └────┘ └────┘ └────┘ └────┘ └────┘  ║",
                      "  ║          ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐ ┌────┐  ║",
                      "  ║Stroke    │    │ │    │ │    │ │    │ │    │ │    │ │    │ │    │ │ 18 │  ║",
                      "  ║Index     └────┘ └────┘ └────┘ └────┘ └────┘ └────┘ └────┘ └────┘ └────┘  ║",
                      "  ║                               ┌──────────┐                               ║",
                      "  ║                               │   Done   │                               ║",
                      "  ║                               └──────────┘                               ║",
                      "  ╚══════════════════════════════════════════════════════════════════════════╝",
                  });
}

// A tee set typed by keys alone, a second one beside it, and Done.
TEST_F(TeeSetsTest, TypedTeeSetsAreStoredByDone) {
    openFromMenu();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.activeControl(), &w.txtTeeNumber);
    enter("2");
    enter("Red - Ladies");
    enter("70.1");
    enter("121");
    for (int k = 0; k < 18; ++k) enter(k == 0 ? "5" : "");  // hole 1 par 5, the rest the course's
    for (int k = 0; k < 18; ++k) enter(std::to_string(18 - k));
    run();
    EXPECT_EQ(w.activeControl(), &w.cmdDone);
    EXPECT_EQ(w.txtRating.text(), "70.1");
    // Back to tee set 1: the boxes show it, tee set 2 is kept as typed.
    w.txtTeeNumber.setFocus();
    enter("1");
    enter("White");
    enter("72");
    run();
    EXPECT_EQ(w.txtRating.text(), "72.0");
    EXPECT_EQ(w.txtSI[0].text(), "");
    EXPECT_FALSE(S.DataChanged);
    EXPECT_FALSE(T.TeeSets[1].isEntered()) << "nothing is stored before Done";
    term.alt('d');
    run();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(S.DataChanged);
    const core::TeeSet& red = T.TeeSets[1];
    EXPECT_EQ(red.Name, "Red - Ladies");
    EXPECT_EQ(red.Rating, 701);
    EXPECT_EQ(red.Slope, 121);
    EXPECT_EQ(red.Par[0], 5);
    EXPECT_EQ(red.Par[1], 0);
    EXPECT_EQ(red.StrokeIndex[0], 18);
    EXPECT_EQ(red.StrokeIndex[17], 1);
    EXPECT_EQ(T.TeeSets[0].Name, "White");
    EXPECT_EQ(T.TeeSets[0].Rating, 720);
    EXPECT_EQ(T.TeeSets[0].Slope, 0);

    // Opened again, it shows tee set 1 of what was stored.
    w.open();
    run();
    EXPECT_EQ(w.txtTeeNumber.text(), "  1");
    EXPECT_EQ(w.txtName.text(), "White");
}

// Keys typed into a box, then Enter: what the box holds and where the focus is.
TEST_F(TeeSetsTest, EntryRulesAndRanges) {
    struct Case {
        const char* name;
        tui::TextBox* box;
        tui::Control* next;  // where Enter leads from the box
        std::string typed;
        std::string text;
        bool stays;
        int beeps;
    };
    openFromMenu();
    const std::vector<Case> cases = {
        {"rating", &w.txtRating, &w.txtSlope, "71.3", "71.3", false, 0},
        {"rating whole", &w.txtRating, &w.txtSlope, "90", "90.0", false, 0},
        {"rating lowest", &w.txtRating, &w.txtSlope, "50", "50.0", false, 0},
        {"rating below 50", &w.txtRating, &w.txtSlope, "49.9", "", true, 1},
        {"rating above 90", &w.txtRating, &w.txtSlope, "90.1", "", true, 1},
        {"rating with two decimals", &w.txtRating, &w.txtSlope, "71.25", "71.2", false, 1},  // four characters
        {"rating two points", &w.txtRating, &w.txtSlope, "7.1.", "", true, 1},
        {"rating letter", &w.txtRating, &w.txtSlope, "7a", "", true, 2},  // "a" refused, "7" out of range
        {"slope", &w.txtSlope, &w.txtPar[0], "155", "155", false, 0},
        {"slope below 55", &w.txtSlope, &w.txtPar[0], "54", "   ", true, 1},
        {"slope above 155", &w.txtSlope, &w.txtPar[0], "156", "   ", true, 1},
        {"par", &w.txtPar[3], &w.txtPar[4], "3", "  3", false, 0},
        {"par 7", &w.txtPar[3], &w.txtPar[4], "7", "   ", true, 1},
        {"stroke index 18", &w.txtSI[3], &w.txtSI[4], "18", " 18", false, 0},
        {"stroke index 19", &w.txtSI[3], &w.txtSI[4], "19", "   ", true, 1},
        {"tee number 10", &w.txtTeeNumber, &w.txtName, "10", " 10", false, 0},
        {"tee number 11", &w.txtTeeNumber, &w.txtName, "11", "   ", true, 1},
        {"tee number 0", &w.txtTeeNumber, &w.txtName, "0", "   ", true, 1},
        {"name of 16", &w.txtName, &w.txtRating, "Seventeen letters", "Seventeen letter", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.cmdDone.setFocus();
        c.box->setText("");
        c.box->setFocus();
        term.resetBeeps();
        enter(c.typed);
        run();
        EXPECT_EQ(c.box->text(), c.text);
        EXPECT_EQ(w.activeControl(), c.stays ? c.box : c.next);
        EXPECT_EQ(term.beeps(), c.beeps);
        if (c.stays) {  // mend it so the next case starts clean
            c.box->setText(c.box == &w.txtTeeNumber ? "1" : "");
        }
    }
}

TEST_F(TeeSetsTest, NavigationTable) {
    openFromMenu();
    // 1..4 the boxes above the holes, 5..22 the pars, 23..40 the stroke indexes, 41 Done.
    const auto control = [this](int number) -> tui::Control* {
        if (number == 1) return &w.txtTeeNumber;
        if (number == 2) return &w.txtName;
        if (number == 3) return &w.txtRating;
        if (number == 4) return &w.txtSlope;
        if (number <= 22) return &w.txtPar.at(static_cast<std::size_t>(number - 5));
        if (number <= 40) return &w.txtSI.at(static_cast<std::size_t>(number - 23));
        return &w.cmdDone;
    };
    w.txtTeeNumber.setText("1");
    expectMoves(w,
                {{1, tui::key::Enter, 2, 0},
                 {2, tui::key::Down, 5, 0},
                 {4, tui::key::Enter, 5, 0},
                 {5, tui::key::Left, 5, 1},
                 {5, tui::key::Up, 1, 0},
                 {5, tui::key::Down, 23, 0},   // par 1 to stroke index 1
                 {23, tui::key::Down, 14, 0},  // stroke index 1 to par 10
                 {14, tui::key::Down, 32, 0},  // par 10 to stroke index 10
                 {32, tui::key::Down, 41, 0},
                 {32, tui::key::Up, 14, 0},
                 {13, tui::key::Right, 14, 0},  // par 9 on to par 10
                 {22, tui::key::Enter, 23, 0},  // the last par on to the first stroke index
                 {22, tui::key::Right, 22, 1},
                 {40, tui::key::Enter, 41, 0}},
                control);
}

// Stroke indexes neither all blank nor each of 1 to 18 once: Done names the
// tee set and the hole, keeps the window open and stores nothing.
TEST_F(TeeSetsTest, DoneRefusesBadStrokeIndexes) {
    struct Case {
        const char* name;
        std::vector<int> strokeIndexes;  // of tee set 3, holes 1.. (the rest blank)
        std::string message;
        int hole;
    };
    std::vector<int> twice;
    for (int k = 0; k < 18; ++k) twice.push_back(k + 1);
    twice[9] = 4;
    std::vector<int> oneBlank(twice);
    oneBlank[9] = 10;
    oneBlank[12] = 0;
    const std::vector<Case> cases = {
        {"given twice", twice, "Tee set 3 (Blue), hole 10: the stroke indexes must be either all blank or", 9},
        {"one blank", oneBlank, "Tee set 3 (Blue), hole 13:", 12},
        {"only some given", {1, 2, 3}, "Tee set 3 (Blue), hole 4:", 3},
    };
    openFromMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T.TeeSets = {};
        S.DataChanged = false;
        w.txtTeeNumber.setFocus();
        enter("3");
        enter("Blue");
        run();
        for (std::size_t k = 0; k < 18; ++k) {
            w.txtSI[k].setText(
                k < c.strokeIndexes.size() && c.strokeIndexes[k] != 0 ? std::to_string(c.strokeIndexes[k]) : "");
        }
        w.txtTeeNumber.setFocus();
        enter("1");  // away from tee set 3: its boxes are kept
        std::string shown;
        term.alt('d');
        term.then([&] { shown = term.text(); });
        term.press(tui::key::Enter);
        run();
        EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.txtTeeNumber.text(), "  3") << "the window shows the tee set at fault";
        EXPECT_EQ(w.activeControl(), &w.txtSI.at(static_cast<std::size_t>(c.hole)));
        EXPECT_FALSE(T.TeeSets[2].isEntered());
        EXPECT_FALSE(S.DataChanged);
    }
    // Mended, Esc is Done.
    for (std::size_t k = 0; k < 18; ++k) w.txtSI[k].setText("");
    term.press(tui::key::Escape);
    run();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(T.TeeSets[2].Name, "Blue");
}

TEST_F(TeeSetsTest, F1ShowsEachBoxsHelp) {
    openFromMenu();
    const std::vector<std::pair<tui::Control*, std::string>> boxes = {
        {&w.txtTeeNumber, "Tee Set"},  {&w.txtName, "Tee Set Name"},  {&w.txtRating, "Course Rating"},
        {&w.txtSlope, "Slope Rating"}, {&w.txtPar[4], "Tee Set Par"}, {&w.txtSI[17], "Stroke Index"},
    };
    w.txtTeeNumber.setText("1");
    for (const auto& [box, caption] : boxes) {
        SCOPED_TRACE(caption);
        box->setFocus();
        std::string shownCaption;
        term.f(1);
        term.then([&] { shownCaption = forms.frmHelp.isVisible() ? forms.frmHelp.caption : ""; });
        term.press(tui::key::Escape);
        run();
        EXPECT_EQ(shownCaption, caption);
        EXPECT_EQ(w.activeControl(), box);
    }
}

// Create New File and Open give the window the new tournament's tee sets,
// even while it is open.
TEST_F(TeeSetsTest, OpenWindowFollowsAFileRead) {
    T.TeeSets[0].Name = "Old";
    openFromMenu();
    EXPECT_EQ(w.txtName.text(), "Old");
    forms.fileCommands.openFromCommandLine(std::string(BRAMBLETON_FIXTURES) + "/reports_par.GLF");
    run();
    EXPECT_EQ(w.txtName.text(), "");
    EXPECT_EQ(T.TeeSets[0].Name, "");
}

}  // namespace
}  // namespace brambleton::forms
