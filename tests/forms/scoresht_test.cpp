// The score sheet: its first look, the total, the flight check, storing in add
// and edit mode, Next Golfer and Done, the navigation table, the name box, the
// 200-golfer limit and the F1 help of every box.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms_fixture.h"

namespace brambleton::forms {
namespace {

using testing::FormsTest;

// Focus-order positions: 0 name, 1 handicap, 2 team, 3 flight, 4 and 5 the
// skins options, 6..23 the score boxes, 24 Next Golfer, 25 Done.
constexpr int Name = 0, Hdcp = 1, Team = 2, Flight = 3, Yes = 4, No = 5, Next = 24, Done = 25;
// Hole 1 gives position 6 and hole 18 gives 23, directly before Next Golfer at 24.
constexpr int box(int hole) { return 5 + hole; }  // score box of hole 1..18

// Opens the one score sheet in either of its modes and finds its controls by focus position or by
// hole. The tests check three places that have to agree: the boxes of the sheet, the tournament
// arrays in T with the session values in S, and the entries of the golfer list.
class ScoreSheetTest : public FormsTest {
protected:
    FrmScoreSht& w = forms.frmScoreSht;

    // As the main window's Add New Golfers opens the sheet.
    void openAdd() {
        forms.FRMGOLF.show();
        // The mode and the captions are set before show(), so the sheet has them from the moment
        // it opens.
        S.EntryMode = "INPUT";
        w.caption = "Add New Golfers";
        w.cmdNext.caption = "&Next Golfer";
        w.cmdDone.caption = "&Done";
        w.show();
        // Edit mode disables this box, so adding has to enable it before it is given the focus.
        w.txtGlfName.enabled = true;
        w.txtGlfName.setFocus();
    }
    // A golfer in the next slot, listed in the golfer list.
    int addGolfer(const std::string& name, int flight = 1) {
        // The count is raised first, so the first golfer gets slot 1 and slot 0 of the arrays
        // stays unused.
        const auto g = static_cast<std::size_t>(++T.GolferCount);
        T.GolferName[g] = name;
        T.GolferFlight[g] = static_cast<std::int16_t>(flight);
        // The value follows the index in OptSkin: Yes is stored as 0, so 1 stands for No.
        T.SkinsPlayer[g] = 1;
        // The slot travels with the entry as its item data, because the list sorts by name and a
        // position in it says nothing about the slot.
        forms.frmGolferLIst.NameList.addItemWithData(name, static_cast<int>(g));
        return static_cast<int>(g);
    }
    // As the golfer list's Edit opens the sheet on list entry `entry`.
    void openEdit(int entry = 0) {
        // Goes through the list's own Edit button, so the golfer must have been listed with
        // addGolfer before. The entry counts from 0, unlike the slots.
        forms.FRMGOLF.show();
        forms.frmGolferLIst.show();
        forms.frmGolferLIst.NameList.setListIndex(entry);
        forms.frmGolferLIst.cmdEdit.click();
    }
    tui::Control* at(int position) {
        switch (position) {
        case Name: return &w.txtGlfName;
        case Hdcp: return &w.txtGlfHdcp;
        case Team: return &w.txtTeamNo;
        case Flight: return &w.txtFlight;
        case Yes: return &w.OptSkin[0];
        case No: return &w.OptSkin[1];
        case Next: return &w.cmdNext;
        case Done: return &w.cmdDone;
        // Positions 6 to 23 land here and become indexes 0 to 17; box(10) is 15, and 15 - 6 gives
        // index 9.
        default: return &w.txtScore.at(static_cast<std::size_t>(position - box(1)));
        }
    }
    // Holes count from 1 and the boxes from 0.
    tui::TextBox& score(int hole) { return w.txtScore.at(static_cast<std::size_t>(hole - 1)); }
};

TEST_F(ScoreSheetTest, FirstLook) {
    openAdd();
    run();
    // The whole screen is compared, 25 rows of 80 columns with no line break after the last. The
    // doubled backslash is a single character on the screen, which is why its row looks one column
    // too long here.
    const std::string expected =
        "╔══════════════════════════════ Add New Golfers ═══════════════════════════════╗\n"
        "║                                                                              ║\n"
        "║ Press [F1] for HELP                                                          ║\n"
        "║                                                                              ║\n"
        "║                                      Golfer's  Team     Flight     Skins     ║\n"
        "║    Golfer's Name                     Handicap  Number   (1-10)   ┌────────┐  ║\n"
        "║    ┌───────────────────────────────┐  ┌────┐   ┌────┐   ┌────┐   │( ) Yes │  ║\n"
        "║    │                               │  │    │   │    │   │    │   │(•) No  │  ║\n"
        "║    └───────────────────────────────┘  └────┘   └────┘   └────┘   └────────┘  ║\n"
        "║                                                                              ║\n"
        "║     Hole #1 or                                                               ║\n"
        "║     Total \\/    2     3     4     5     6     7     8     9                  ║\n"
        "║         ┌────┐┌────┐┌────┐┌────┐┌────┐┌────┐┌────┐┌────┐┌────┐               ║\n"
        "║         │    ││    ││    ││    ││    ││    ││    ││    ││    │    TOTAL      ║\n"
        "║ Hole    └────┘└────┘└────┘└────┘└────┘└────┘└────┘└────┘└────┘   ┌─────┐     ║\n"
        "║ Scores  ┌────┐┌────┐┌────┐┌────┐┌────┐┌────┐┌────┐┌────┐┌────┐   │     │     ║\n"
        "║         │    ││    ││    ││    ││    ││    ││    ││    ││    │   └─────┘     ║\n"
        "║         └────┘└────┘└────┘└────┘└────┘└────┘└────┘└────┘└────┘               ║\n"
        "║           10    11    12    13    14    15    16    17    18                 ║\n"
        "║                                                                              ║\n"
        "║                      ┌───────────┐       ┌──────────┐      ┌────────────┐    ║\n"
        "║                      │Next Golfer│       │   Done   │      │ Details... │    ║\n"
        "║                      └───────────┘       └──────────┘      └────────────┘    ║\n"
        "║           Press Alt + Highlighted letter to select a command                 ║\n"
        "╚══════════════════════════════════════════════════════════════════════════════╝";
    EXPECT_EQ(term.text(), expected);
    EXPECT_EQ(app.focusedControl(), &w.txtGlfName);
    // The cursor stands in the name box.
    EXPECT_EQ(term.cursorRow(), 7);
    // Row and column count from 0. The inside of the name box is the eighth row, and its first
    // cell follows the frame, four blanks and the box edge, which makes it column 6.
    EXPECT_EQ(term.cursorCol(), 6);
}

// ---- The total ----

struct TotalCase {
    const char* name;
    const char* keys;  // typed from score box 1
    // A sum has a blank in front, and boxes that are all empty give an empty caption, not a 0.
    const char* total;
};

class ScoreSheetTotal : public ScoreSheetTest, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(ScoreSheetTotal, LeavingAScoreBoxShowsTheSum) {
    openAdd();
    score(1).setFocus();
    // The total is renewed when a box is left, so the keys of each case end with a Tab to bring
    // the last number in.
    term.type(GetParam().keys);
    run();
    EXPECT_EQ(w.lblTotal.caption, GetParam().total);
}

// The largest sum has three digits in box 1 and two in each of the others: 999 + 17 * 99 = 2682.
// The last argument names the cases, and GoogleTest needs those names to be unique and without
// blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreSheetTotal,
    ::testing::Values(TotalCase{"TwoHoles", "4\t5\t", " 9"}, TotalCase{"TotalInBoxOne", "85\t", " 85"},
                      TotalCase{"AllEmpty", "\t\t", ""},
                      TotalCase{"Largest", "999\t99\t99\t99\t99\t99\t99\t99\t99\t99\t99\t99\t99\t99\t99\t99\t99\t99\t",
                                " 2682"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ScoreSheetTest, EmptyingBothBoxesEmptiesTheTotal) {
    openAdd();
    score(1).setFocus();
    // The second Tab leaves the focus in box 3, from where the Left keys below walk back. Both
    // numbers have one digit, so one Backspace each removes the whole figure.
    term.type("4\t5\t");
    term.then([&] { EXPECT_EQ(w.lblTotal.caption, " 9"); });
    term.press(tui::key::Left);  // box 3 -> box 2
    term.press(tui::key::Backspace);
    term.press(tui::key::Left);  // box 2 -> box 1
    term.press(tui::key::Backspace);
    term.press(tui::key::Tab);
    run();
    EXPECT_EQ(w.lblTotal.caption, "");
    // A box that was emptied and then left holds three blanks, the padding of a number box,
    // whereas a cleared sheet has empty strings.
    EXPECT_EQ(score(1).text(), "   ");
    EXPECT_EQ(score(2).text(), "   ");
}

TEST_F(ScoreSheetTest, TotalIsShownCentredAndTheBoxRightJustified) {
    openAdd();
    score(1).setFocus();
    term.type("85\t");
    run();
    EXPECT_EQ(score(1).text(), " 85");
    // Row 15, counted from 0, is the inside of the total box. The caption " 85" is centred in five
    // columns, with one more blank on each side; the score box pads the number to three columns on
    // the left.
    EXPECT_NE(term.row(15).find("│  85 │"), std::string::npos) << term.row(15);
}

// ---- The flight check ----

struct FlightCase {
    const char* typed;
    // Number boxes are padded to three characters on leaving, so an empty or refused flight reads
    // as three blanks.
    const char* text;  // after leaving
    bool keepsFocus;
    int beeps;
};

class ScoreSheetFlight : public ScoreSheetTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(ScoreSheetFlight, AboveTenIsRefusedOnLeaving) {
    const FlightCase& c = GetParam();
    openAdd();
    w.txtFlight.setFocus();
    term.type(c.typed);
    term.press(tui::key::Tab);
    run();
    EXPECT_EQ(w.txtFlight.text(), c.text);
    // Compares two truth values: a refused flight must hold the focus, and an accepted one must
    // let it go.
    EXPECT_EQ(app.focusedControl() == &w.txtFlight, c.keepsFocus);
    EXPECT_EQ(term.beeps(), c.beeps);
}

// The limit lies between 10 and 11. A refusal empties the box, beeps once and keeps the focus; 0
// and an empty box pass without a beep.
INSTANTIATE_TEST_SUITE_P(Cases, ScoreSheetFlight,
                         ::testing::Values(FlightCase{"11", "   ", true, 1}, FlightCase{"99", "   ", true, 1},
                                           FlightCase{"10", " 10", false, 0}, FlightCase{"0", "  0", false, 0},
                                           FlightCase{"", "   ", false, 0}));

TEST_F(ScoreSheetTest, RefusedFlightIsReplacedByTheNextKey) {
    openAdd();
    w.txtFlight.setFocus();
    // The first Tab refuses 11 and leaves the focus where it was, so the 4 goes into the same box.
    // The second Tab then moves on to No, the option selected on a new sheet.
    term.type("11\t4\t");
    run();
    EXPECT_EQ(w.txtFlight.text(), "  4");
    EXPECT_EQ(app.focusedControl(), &w.OptSkin[1]);
}

TEST_F(ScoreSheetTest, EscWithARefusedFlightKeepsTheSheetOpen) {
    openAdd();
    // With a name in place, Esc would store the golfer; the count of 0 below therefore shows that
    // the flight check stopped it. The text is set directly, so the name box need not be visited.
    w.txtGlfName.setText("Ann");
    w.txtFlight.setFocus();
    term.type("11");
    term.press(tui::key::Escape);
    run();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(T.GolferCount, 0);
    EXPECT_EQ(app.focusedControl(), &w.txtFlight);
    EXPECT_EQ(term.beeps(), 1);
}

// ---- Storing the flight ----

struct StoredFlightCase {
    const char* name;
    bool edit;
    const char* typed;  // after the box is emptied
    int stored;
};

class ScoreSheetStoredFlight : public ScoreSheetTest, public ::testing::WithParamInterface<StoredFlightCase> {};

// The same input is stored differently by mode: a blank or 0 stays 0 for a new golfer but becomes
// flight 1 for an edited one. Other flights are stored as typed.
TEST_P(ScoreSheetStoredFlight, BlankAndZeroByMode) {
    const StoredFlightCase& c = GetParam();
    if (c.edit) {
        // Flight 3 is not the expected result of any case, so a value left over from before the
        // edit would be noticed.
        addGolfer("Ann", 3);
        openEdit();
    } else {
        openAdd();
        term.type("Ann");
    }
    // Lets the opening and the typed name finish first; otherwise the focus set on the next line
    // would send the name to the flight box.
    run();
    w.txtFlight.setFocus();
    // In add mode the box is empty already and this key changes nothing.
    term.press(tui::key::Backspace);  // empties the loaded flight
    term.type(c.typed);
    term.press(tui::key::Escape);
    run();
    EXPECT_EQ(T.GolferCount, 1);
    EXPECT_EQ(T.GolferFlight[1], c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreSheetStoredFlight,
    ::testing::Values(StoredFlightCase{"AddBlank", false, "", 0}, StoredFlightCase{"AddZero", false, "0", 0},
                      StoredFlightCase{"AddTen", false, "10", 10}, StoredFlightCase{"EditBlank", true, "", 1},
                      StoredFlightCase{"EditZero", true, "0", 1}, StoredFlightCase{"EditSeven", true, "7", 7}),
    [](const auto& test) { return std::string(test.param.name); });

// ---- Storing a golfer ----

TEST_F(ScoreSheetTest, EscInAddModeStoresTheGolferAsDoneDoes) {
    openAdd();
    // The Tabs lead through name, handicap, team and flight, and the last number is still being
    // typed when the next Tab comes.
    term.type("Ann Lee\t12\t3\t2");
    term.press(tui::key::Tab);
    term.press(tui::key::Up);     // the "Yes" option
    term.press(tui::key::Enter);  // to box 1
    term.type("85");
    term.press(tui::key::Escape);
    run();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(T.GolferCount, 1);
    EXPECT_EQ(T.GolferName[1], "Ann Lee");
    EXPECT_EQ(T.GolferHdcp[1], 12);
    EXPECT_EQ(T.GolferTeam[1], 3);
    EXPECT_EQ(T.GolferFlight[1], 2);
    // Yes is option 0, so a skins player is stored as 0.
    EXPECT_EQ(T.SkinsPlayer[1], 0);
    EXPECT_EQ(T.HoleScore[1][0], 85);
    // Index 0 is hole 1, which holds the total typed there; the 17 boxes left blank are stored as
    // 0.
    for (std::size_t k = 1; k < core::HoleCount; ++k) EXPECT_EQ(T.HoleScore[1][k], 0) << k;
    EXPECT_TRUE(S.DataChanged);
    EXPECT_EQ(S.NewTournament, "no");
    EXPECT_EQ(forms.frmGolferLIst.NameList.items(), std::vector<std::string>{"Ann Lee"});
    // After adding, Done does not bring up the golfer list, as it does after an edit.
    EXPECT_FALSE(forms.frmGolferLIst.isVisible());
    // The sheet is empty for the next opening.
    EXPECT_EQ(w.txtGlfName.text(), "");
    EXPECT_EQ(score(1).text(), "");
    EXPECT_EQ(w.lblTotal.caption, "");
    // The skins choice also goes back to No, although Yes was picked for this golfer.
    EXPECT_TRUE(w.OptSkin[1].value());
}

TEST_F(ScoreSheetTest, NextGolferListsTheNameAtOnceAndClearsTheSheet) {
    S.NewTournament = "yes";
    openAdd();
    term.type("Zed");
    term.press(tui::key::Down);  // to box 1
    // No Tab follows the 5, so Next Golfer has to store the box that still has the focus.
    term.type("4\t5");
    term.alt('n');
    // Runs between the two golfers, so it proves that Zed is listed and stored before the sheet
    // closes.
    term.then([&] {
        EXPECT_EQ(forms.frmGolferLIst.NameList.items(), std::vector<std::string>{"Zed"});
        EXPECT_EQ(T.GolferCount, 1);
        EXPECT_EQ(T.HoleScore[1][0], 4);
        EXPECT_EQ(T.HoleScore[1][1], 5);
    });
    term.type("Amy");
    term.alt('n');
    run();
    // Amy sorts before Zed although she has slot 2.
    EXPECT_EQ(forms.frmGolferLIst.NameList.items(), (std::vector<std::string>{"Amy", "Zed"}));
    EXPECT_EQ(T.GolferCount, 2);
    EXPECT_EQ(T.GolferName[2], "Amy");
    // Nothing of Zed's round carries over: his 4 in box 1 does not reach the next golfer.
    EXPECT_EQ(T.HoleScore[2][0], 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(app.focusedControl(), &w.txtGlfName);
    EXPECT_EQ(w.txtGlfName.text(), "");
    EXPECT_EQ(w.txtGlfHdcp.text(), "");
    EXPECT_EQ(score(2).text(), "");
    EXPECT_EQ(w.lblTotal.caption, "");
    EXPECT_TRUE(S.DataChanged);
    EXPECT_EQ(S.NewTournament, "yes");  // only Done ends the walk-through
}

TEST_F(ScoreSheetTest, NextGolferWithoutANameBeepsAndKeepsTheBoxes) {
    openAdd();
    w.txtGlfHdcp.setFocus();
    term.type("12");
    term.alt('n');
    run();
    EXPECT_EQ(term.beeps(), 1);
    // The focus goes to the box that needs filling, and the handicap already typed stays, padded
    // to three characters.
    EXPECT_EQ(app.focusedControl(), &w.txtGlfName);
    EXPECT_EQ(w.txtGlfHdcp.text(), " 12");
    EXPECT_EQ(T.GolferCount, 0);
    EXPECT_FALSE(S.DataChanged);
}

TEST_F(ScoreSheetTest, DoneWithoutANameStoresNothingButEndsTheWalkThrough) {
    S.NewTournament = "yes";
    openAdd();
    w.txtGlfHdcp.setFocus();
    term.type("12");
    term.press(tui::key::Escape);
    run();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(T.GolferCount, 0);
    // Done marks the tournament as changed even when no golfer was stored; Next Golfer without a
    // name does not.
    EXPECT_TRUE(S.DataChanged);
    EXPECT_EQ(S.NewTournament, "no");
    EXPECT_EQ(term.beeps(), 0);
    // The handicap belonged to no golfer and is dropped with the rest of the sheet.
    EXPECT_EQ(w.txtGlfHdcp.text(), "");
}

TEST_F(ScoreSheetTest, DeletedSlotsAreNeverReused) {
    addGolfer("deleted");
    // DeletedTeam in the team field marks the slot as deleted. The count still includes it, so the
    // new golfer gets slot 2 and slot 1 keeps its name.
    T.GolferTeam[1] = core::DeletedTeam;
    forms.frmGolferLIst.NameList.clear();
    openAdd();
    term.type("Bo");
    term.press(tui::key::Escape);
    run();
    EXPECT_EQ(T.GolferCount, 2);
    EXPECT_EQ(T.GolferName[2], "Bo");
    EXPECT_EQ(T.GolferName[1], "deleted");
}

// ---- Edit mode ----

TEST_F(ScoreSheetTest, EditingOneOfTwoNamesakesChangesThatEntrysSlot) {
    addGolfer("Sam");
    addGolfer("Sam");
    T.HoleScore[2][0] = 90;
    // The order of two equal names in the list is not taken for granted; the slot is read from the
    // entry that will be edited.
    const int slot = forms.frmGolferLIst.NameList.itemData(1);
    openEdit(1);  // the second list entry
    // Typed without moving the focus, so in edit mode the sheet starts in box 1, and a score
    // already there is replaced.
    term.type("77");
    term.press(tui::key::Escape);
    run();
    EXPECT_EQ(T.HoleScore[static_cast<std::size_t>(slot)][0], 77);
    // 3 - slot is the other one of slots 1 and 2. If slot 1 was edited, the other still has its
    // 90; if slot 2 was edited, the other is slot 1, which never had a score.
    EXPECT_EQ(T.HoleScore[static_cast<std::size_t>(3 - slot)][0], slot == 1 ? 90 : 0);
    EXPECT_EQ(T.GolferCount, 2);
    EXPECT_EQ(T.GolferName[1], "Sam");
}

TEST_F(ScoreSheetTest, DoneInEditModeShowsTheListAndPutsBackTheAddModeControls) {
    addGolfer("Ann");
    openEdit();
    run();
    // An edit keeps the name fixed and hides Next Golfer, as there is only the one golfer to
    // finish.
    EXPECT_FALSE(w.txtGlfName.enabled);
    EXPECT_FALSE(w.cmdNext.visible);
    term.alt('d');
    run();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(forms.frmGolferLIst.isVisible());
    EXPECT_EQ(app.focusedControl(), &forms.frmGolferLIst.NameList);
    // The same sheet object serves both modes, so what the edit switched off has to be back before
    // the next add.
    EXPECT_TRUE(w.txtGlfName.enabled);
    EXPECT_TRUE(w.cmdNext.visible);
    EXPECT_EQ(T.GolferName[1], "Ann");
    // Done counts as a change even though no box was touched.
    EXPECT_TRUE(S.DataChanged);
}

// ---- The navigation table ----

struct MoveCase {
    const char* name;
    bool edit;
    int from;
    // Edit mode matters because it disables the name box and hides Next Golfer, so some moves need
    // another target.
    int keyCode;  // key::Enter, or an arrow key
    int to;
    int beeps;
};

class ScoreSheetMoves : public ScoreSheetTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ScoreSheetMoves, KeysFollowTheTable) {
    const MoveCase& c = GetParam();
    if (c.edit) {
        addGolfer("Ann");
        openEdit();
    } else {
        openAdd();
    }
    run();
    at(c.from)->setFocus();
    // Stops the case if the starting control did not take the focus, since the key would then test
    // some other move.
    ASSERT_EQ(app.focusedControl(), at(c.from));
    term.press(c.keyCode);
    run();
    EXPECT_EQ(app.focusedControl(), at(c.to)) << app.focusedControl()->name;
    EXPECT_EQ(term.beeps(), c.beeps);
}

using tui::key::Down, tui::key::Enter, tui::key::Left, tui::key::Right, tui::key::Up;

// The score boxes form two rows of nine, so Down adds 9 and Up takes it away: box 1 leads to box
// 10 and back. Sideways the rows join, box 9 with box 10. Moves off the edge of the score boxes
// beep and stay, while at the top of the sheet they stay silently. In edit mode moves that would
// reach the name end at the handicap, and Enter in box 18 goes to Done instead of Next Golfer.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreSheetMoves,
    ::testing::Values(
        MoveCase{"NameEnter", false, Name, Enter, Hdcp, 0}, MoveCase{"NameDown", false, Name, Down, box(1), 0},
        MoveCase{"NameUp", false, Name, Up, Name, 0}, MoveCase{"HdcpEnter", false, Hdcp, Enter, Team, 0},
        MoveCase{"HdcpLeftAdd", false, Hdcp, Left, Name, 0}, MoveCase{"HdcpLeftEdit", true, Hdcp, Left, Hdcp, 0},
        MoveCase{"HdcpRight", false, Hdcp, Right, Team, 0}, MoveCase{"HdcpDown", false, Hdcp, Down, box(7), 0},
        MoveCase{"TeamEnter", false, Team, Enter, Flight, 0}, MoveCase{"TeamLeft", false, Team, Left, Hdcp, 0},
        MoveCase{"TeamRight", false, Team, Right, Flight, 0}, MoveCase{"TeamDown", false, Team, Down, box(9), 0},
        MoveCase{"FlightEnter", false, Flight, Enter, No, 0}, MoveCase{"FlightLeft", false, Flight, Left, Team, 0},
        MoveCase{"FlightRight", false, Flight, Right, No, 0}, MoveCase{"FlightDown", false, Flight, Down, No, 0},
        MoveCase{"FlightUp", false, Flight, Up, Flight, 0}, MoveCase{"OptionEnter", false, No, Enter, box(1), 0},
        MoveCase{"OptionUp", false, No, Up, Yes, 0}, MoveCase{"Box1Left", false, box(1), Left, box(1), 1},
        MoveCase{"Box1Enter", false, box(1), Enter, box(2), 0}, MoveCase{"Box1Down", false, box(1), Down, box(10), 0},
        MoveCase{"Box3UpAdd", false, box(3), Up, Name, 0}, MoveCase{"Box3UpEdit", true, box(3), Up, Hdcp, 0},
        MoveCase{"Box9Enter", false, box(9), Enter, box(10), 0},
        MoveCase{"Box9Right", false, box(9), Right, box(10), 0}, MoveCase{"Box10Left", false, box(10), Left, box(9), 0},
        MoveCase{"Box10Up", false, box(10), Up, box(1), 0}, MoveCase{"Box12Down", false, box(12), Down, box(12), 1},
        MoveCase{"Box18Right", false, box(18), Right, box(18), 1},
        MoveCase{"Box18EnterAdd", false, box(18), Enter, Next, 0},
        MoveCase{"Box18EnterEdit", true, box(18), Enter, Done, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ScoreSheetTest, FlightLeadsToTheSelectedSkinsOption) {
    openAdd();
    // Yes is selected here, the opposite of a new sheet, so the move has to follow the selection
    // and not a fixed option.
    w.OptSkin[0].setValue(true);
    w.txtFlight.setFocus();
    term.press(tui::key::Enter);
    run();
    EXPECT_EQ(app.focusedControl(), &w.OptSkin[0]);
}

// ---- The name box ----

struct NameCase {
    const char* name;
    // The name already in the box when the focus arrives; it is selected as a whole, so typing
    // replaces it.
    std::string start;
    const char* keys;
    std::string text;
    int beeps;
};

class ScoreSheetName : public ScoreSheetTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ScoreSheetName, KeysGiveTextAndBeeps) {
    const NameCase& c = GetParam();
    openAdd();
    // openAdd has left the focus in the name box. Moving it away first makes the later setFocus a
    // real arrival, which is what selects the text.
    w.txtGlfHdcp.setFocus();
    w.txtGlfName.setText(c.start);
    w.txtGlfName.setFocus();  // selects the whole text
    term.type(c.keys);
    run();
    EXPECT_EQ(w.txtGlfName.text(), c.text);
    EXPECT_EQ(term.beeps(), c.beeps);
}

// Keys arrive as UTF-8, and the box keeps one code page 437 byte for each character: the two bytes
// of é become 82 hex, those of è become 8A. The euro sign has no place in that code page, so it is
// dropped with one beep, and each of the two double quotes also costs one.
INSTANTIATE_TEST_SUITE_P(Cases, ScoreSheetName,
                         ::testing::Values(NameCase{"TypingReplacesTheSelectedName", "Old", "New", "New", 0},
                                           NameCase{"DoubleQuoteRefused", "", "Bo \"Ace\"", "Bo Ace", 2},
                                           NameCase{"AccentedLettersAreOneByteEach", "", "Ren\xc3\xa9 Lef\xc3\xa8vre",
                                                    "Ren\x82 Lef\x8avre", 0},
                                           NameCase{"OutsideCodePage437Refused", "", "Ann \xe2\x82\xac", "Ann ", 1}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ScoreSheetTest, NameBoxHoldsThirtyCharactersCountedAsCharacters) {
    openAdd();
    // The é is two bytes when typed but counts as one character, so 29 + 1 is exactly 30. The b
    // stands in a literal of its own because, written straight after the escape, it would be read
    // as another hex digit.
    term.type(std::string(29, 'a') + "\xc3\xa9" + "b");  // 29 + é fill the box; b is refused
    term.then([&] { EXPECT_EQ(w.txtGlfName.text(), std::string(29, 'a') + "\x82"); });
    // The second argument holds Shift, so Home selects from the end of the text back to its start
    // and one Backspace empties the full box.
    term.press(tui::key::Home, true);  // a selection lets the next character in
    term.press(tui::key::Backspace);
    term.type("Al");
    run();
    EXPECT_EQ(w.txtGlfName.text(), "Al");
    EXPECT_EQ(term.beeps(), 1);
}

TEST_F(ScoreSheetTest, NameBoxSelectsAllWhenTheFocusArrives) {
    openAdd();
    term.type("Jones\t");
    // The handicap box is empty, and Left leads from it back to the name.
    term.press(tui::key::Left);  // back from the handicap box
    run();
    EXPECT_EQ(app.focusedControl(), &w.txtGlfName);
    EXPECT_EQ(w.txtGlfName.selStart(), 0);
    // The selection starts at 0 and covers the five letters of Jones.
    EXPECT_EQ(w.txtGlfName.selLength(), 5);
}

// ---- The 201st golfer ----

class ScoreSheetFull : public ScoreSheetTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScoreSheetFull, TheTwoHundredAndFirstGolferIsRefusedAndTheSheetKept) {
    const bool done = GetParam();
    T.GolferCount = core::MaxGolfers;  // deleted golfers count too
    // Names the last slot, so that a golfer written over it would be noticed below.
    T.GolferName[200] = "deleted";
    openAdd();
    term.type("Extra\t14");
    if (done) term.press(tui::key::Escape);
    else term.alt('n');
    term.then([&] {
        EXPECT_NE(term.text().find("This tournament already holds 200 golfers, the most it can hold."),
                  std::string::npos)
            << term.text();
        // The advice on closing the sheet belongs to Done alone; after Next Golfer the message
        // must come without it.
        EXPECT_EQ(term.text().find("To close the score sheet") != std::string::npos, done);
    });
    // Queued after the check, which needs the message still open.
    term.press(tui::key::Enter);  // OK
    run();
    EXPECT_EQ(T.GolferCount, 200);
    EXPECT_EQ(T.GolferName[200], "deleted");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.txtGlfName.text(), "Extra");
    EXPECT_EQ(w.txtGlfHdcp.text(), " 14");
    EXPECT_TRUE(forms.frmGolferLIst.NameList.items().empty());
    EXPECT_FALSE(S.DataChanged);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoreSheetFull, ::testing::Values(false, true),
                         [](const auto& test) { return std::string(test.param ? "Done" : "NextGolfer"); });

TEST_F(ScoreSheetTest, AFullTournamentStillClosesWithAnEmptyName) {
    T.GolferCount = core::MaxGolfers;
    openAdd();
    // No Enter for a message is queued: without a name there is nothing to store, so the limit
    // does not come into play and the sheet simply closes.
    term.press(tui::key::Escape);
    run();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(T.GolferCount, 200);
}

// ---- F1 help ----

struct HelpCase {
    int position;
    const char* caption;
    std::string text;
};

class ScoreSheetHelp : public ScoreSheetTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(ScoreSheetHelp, F1ShowsTheBoxHelpInTheHelpWindow) {
    const HelpCase& c = GetParam();
    openAdd();
    at(c.position)->setFocus();
    term.f(1);
    // The help window has to be checked from the queue, while it is open; the Esc queued after it
    // closes the window and hands the focus back to the box it came from.
    term.then([&] {
        EXPECT_TRUE(forms.frmHelp.isVisible());
        EXPECT_EQ(forms.frmHelp.caption, c.caption);
        EXPECT_EQ(forms.frmHelp.Text1.text(), c.text);
    });
    term.press(tui::key::Escape);
    run();
    EXPECT_FALSE(forms.frmHelp.isVisible());
    EXPECT_EQ(app.focusedControl(), at(c.position));
}

// The runs of blanks and the line ends are part of the expected text, which is compared character
// by character, so they must not be tidied.
const std::string HdcpHelp =
    "1.Enter the golfer's handicap.    OR\r\n"
    "2.Leave it blank for no          handicap.\r\n"
    "   OR\r\n"
    "3.Type in 999 and the computer   will generate a handicap for\r\n"
    "  this golfer based on their     gross score using the          Callaway system.\r\n"
    "   OR\r\n"
    "4.For a team entered as one        golfer (a scramble, foursomes    or Chapman), type the team's     "
    "figure from Reports - Team       Handicaps.\r\n";
// Here too the inner blanks count; the neighbouring literals join into one string, with the
// quotation marks around Best Ball belonging to the text.
const std::string TeamHelp =
    "1.The scores of all golfers      with the same team number      will be added together or      used in a "
    "'Best Ball'          calculation.\r\n\r\n            OR\r\n\r\n2.Leave it blank if no team      play is involved.";
const std::string FlightHelp =
    "Enter a number corresponding to a flight description that you provided in the 'Tournament - Setup' "
    "screen.\r\n\r\nThe flight box can be left blank if your tournament has only one flight.\r\n\r\nFlights 1 - 10 "
    "are only available in the reports menu if a description is entered in the 'Tournament - Setup' screen.\r\n\r\n";
const std::string ScoreHelp =
    "For simplicity, you may enter the total score in box #1 unless:\r\n"
    "1.You have entered a handicap    of 999 for this golfer         requesting a computer          generated "
    "handicap.\r\n2.'Teams-Best Ball' scoring is    being used.\r\n   OR\r\n3. You wish to generate a         skins "
    "report.\r\nIn which case each individual hole score must be entered.\r\n";

// The first and the last score box stand for all eighteen, which share one text. The name box is
// missing because its F1 opens a message box instead, tested below.
INSTANTIATE_TEST_SUITE_P(Cases, ScoreSheetHelp,
                         ::testing::Values(HelpCase{Hdcp, "Golfer's Handicap", HdcpHelp},
                                           HelpCase{Team, "Team Number", TeamHelp},
                                           HelpCase{Flight, "Flight (PgDn for more)", FlightHelp},
                                           HelpCase{box(1), "Score (PgDn for more)", ScoreHelp},
                                           HelpCase{box(18), "Score (PgDn for more)", ScoreHelp}));

TEST_F(ScoreSheetTest, F1InTheNameBoxShowsAMessageBox) {
    openAdd();
    term.f(1);
    term.then([&] {
        EXPECT_FALSE(forms.frmHelp.isVisible());
        EXPECT_NE(term.text().find("Enter the golfers name in this box"), std::string::npos) << term.text();
    });
    // Closes the message box; the help window was never involved, and the focus is back in the
    // name box afterwards.
    term.press(tui::key::Enter);
    run();
    EXPECT_EQ(app.focusedControl(), &w.txtGlfName);
    EXPECT_EQ(S.HelpKeyDown, "YES");
}

TEST_F(ScoreSheetTest, TypedLetterPDoesNotShowHelp) {
    openAdd();
    w.txtGlfHdcp.setFocus();
    term.f(1);
    term.then([&] { EXPECT_TRUE(forms.frmHelp.isVisible()); });
    term.press(tui::key::Escape);
    // The character code of p is 112, the same number as the Windows key code of F1. A check that
    // mixed the two up would open the help again here.
    term.type("p");
    run();
    EXPECT_EQ(S.HelpKeyDown, "NO");
    EXPECT_FALSE(forms.frmHelp.isVisible());
    // The handicap box takes the p as an ordinary character and refuses it.
    EXPECT_EQ(term.beeps(), 1);  // not a digit
}

}  // namespace
}  // namespace brambleton::forms
