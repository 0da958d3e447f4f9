// The golfer list: its first look and order, Edit filling the score sheet,
// Delete with its confirmation, Cancel, and names shared by two golfers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms_fixture.h"
#include "text/cp437.h"

namespace brambleton::forms {
namespace {

using testing::FormsTest;
using Names = std::vector<std::string>;

// Exercises the golfer list together with the score sheet it passes golfers to. addGolfer keeps
// tournament and list in step: each golfer takes the next slot, and the list entry carries that
// slot number as its data, because the sorted list need not follow slot order. After open(), tests
// queue keys, run them and read the outcome from T, S and both windows. Edit hides the list and
// fills the sheet from the slot; Done on the sheet stores the boxes and brings the list back.
// Delete marks the slot and drops the entry, but leaves GolferCount alone.
class GolferListTest : public FormsTest {
protected:
    FrmGolferList& w = forms.frmGolferLIst;
    FrmScoreSht& sheet = forms.frmScoreSht;

    int addGolfer(const std::string& name) {
        // The count is raised before it is used, so the first golfer gets slot 1 and slot 0 stays
        // unused.
        const auto g = static_cast<std::size_t>(++T.GolferCount);
        T.GolferName[g] = name;
        T.GolferFlight[g] = 1;
        T.SkinsPlayer[g] = 1;
        w.NameList.addItemWithData(name, static_cast<int>(g));
        return static_cast<int>(g);
    }
    // As Edit Existing Golfers opens the list.
    void open() {
        forms.FRMGOLF.show();
        // An empty list has no index 0 to pick.
        if (w.NameList.listCount() > 0) w.NameList.setListIndex(0);
        w.show();
    }
};

TEST_F(GolferListTest, FirstLook) {
    // Added out of order on purpose: Adams has slot 2 but must be listed first.
    addGolfer("Baker");
    addGolfer("Adams");
    open();
    run();
    const std::vector<std::string> expected = {
        "╔═══════════════ Golfer List ════════════════╗", "║                                            ║",
        "║                                            ║", "║      ┌──────────────────────┐              ║",
        "║      │Adams                 │  ╔════════╗  ║", "║      │Baker                 │  ║  Edit  ║  ║",
        "║      │                      │  ╚════════╝  ║", "║      │                      │  ┌────────┐  ║",
        "║      │                      │  │ Delete │  ║", "║      │                      │  └────────┘  ║",
        "║      │                      │  ┌────────┐  ║", "║      │                      │  │ Cancel │  ║",
        "║      │                      │  └────────┘  ║", "║      └──────────────────────┘              ║",
        "║                                            ║", "╚════════════════════════════════════════════╝",
    };
    // The window's own cells: rows 3..18, columns 16..61.
    for (int r = 0; r < 16; ++r) {
        // Reads single cells because the window starts at column 16, and a byte offset into the
        // UTF-8 row would not match a column.
        std::string cells;
        for (int c = 16; c < 62; ++c) text::appendUtf8(cells, term.screen().at(r + 3, c).ch);
        EXPECT_EQ(cells, expected[static_cast<std::size_t>(r)]) << "row " << r + 3;
    }
    // The first letter of the first entry: window row 3 + 4 and column 16 + 8.
    EXPECT_EQ(term.styleAt(7, 24), tui::Style::Selection);  // Adams is picked
    EXPECT_EQ(app.focusedControl(), &w.NameList);
    EXPECT_EQ(w.caption, "Golfer List");
    // Top row, left column, height and width, which gives the rows 3 to 18 and columns 16 to 61
    // read above.
    EXPECT_EQ(w.rect, (tui::Rect{3, 16, 16, 46}));
}

TEST_F(GolferListTest, NamesAreSortedWithoutRegardToCase) {
    forms.FRMGOLF.show();
    // In this mode the sheet adds golfers instead of changing one.
    S.EntryMode = "INPUT";
    sheet.show();
    sheet.txtGlfName.setFocus();
    for (const char* name : {"smith", "Adams", "Baker"}) {
        term.type(name);
        // Alt+N is Next Golfer: it stores the name and readies the sheet for another.
        term.alt('n');
    }
    run();
    EXPECT_EQ(w.NameList.items(), (Names{"Adams", "Baker", "smith"}));
    // Sorting affects the list only; slots keep the order of entry, so "smith" is listed last but
    // stays in slot 1.
    EXPECT_EQ(T.GolferName[1], "smith");
}

TEST_F(GolferListTest, EditFillsTheScoreSheetFromTheSlot) {
    addGolfer("Ann");
    const auto g = static_cast<std::size_t>(addGolfer("Bob"));
    T.GolferHdcp[g] = 12;
    // Team and flight 0 stand for "not entered" and must appear as empty boxes, not as zeros.
    T.GolferTeam[g] = 0;
    T.GolferFlight[g] = 0;
    T.SkinsPlayer[g] = 0;
    T.HoleScore[g][0] = 4;
    T.HoleScore[g][1] = 5;
    T.HoleScore[g][17] = 10;
    open();
    term.press(tui::key::Down);   // Bob
    term.press(tui::key::Enter);  // Edit is the default button
    run();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.caption, "Edit Existing Golfers");
    EXPECT_EQ(S.EntryMode, "EDIT");
    EXPECT_FALSE(sheet.txtGlfName.enabled);
    EXPECT_FALSE(sheet.cmdNext.visible);
    EXPECT_EQ(sheet.cmdDone.caption, "&Done");
    EXPECT_EQ(app.focusedControl(), &sheet.txtScore[0]);
    // The list is hidden by now, but its names are already the active control for the next time it
    // opens.
    EXPECT_EQ(w.activeControl(), &w.NameList);
    EXPECT_EQ(sheet.txtGlfName.text(), "Bob");
    // Positive numbers are shown with a leading blank.
    EXPECT_EQ(sheet.txtGlfHdcp.text(), " 12");
    EXPECT_EQ(sheet.txtTeamNo.text(), "");
    EXPECT_EQ(sheet.txtFlight.text(), "");
    EXPECT_TRUE(sheet.OptSkin[0].value());
    EXPECT_EQ(sheet.txtScore[0].text(), " 4");
    EXPECT_EQ(sheet.txtScore[1].text(), " 5");
    EXPECT_EQ(sheet.txtScore[2].text(), "");
    EXPECT_EQ(sheet.txtScore[17].text(), " 10");
    // 4 + 5 + 10 from holes 1, 2 and 18; the holes without a score add nothing.
    EXPECT_EQ(sheet.lblTotal.caption, " 19");
}

TEST_F(GolferListTest, DoubleClickOnANameIsEdit) {
    addGolfer("Ann");
    open();
    // Window origin, border and offset inside the window add up to row 7, column 24, the first
    // letter of the first entry.
    term.doubleClick(3 + 1 + 3, 16 + 1 + 6 + 1);  // the first entry
    run();
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.txtGlfName.text(), "Ann");
}

TEST_F(GolferListTest, AGolferStoredWithFlightZeroShowsAnEmptyBoxAndDoneStoresOne) {
    const auto g = static_cast<std::size_t>(addGolfer("Ann"));
    T.GolferFlight[g] = 0;
    open();
    term.press(tui::key::Enter);
    term.press(tui::key::Escape);  // Done on the sheet, nothing changed
    run();
    // The empty flight box is read as flight 1 when Done stores the golfer, so the 0 does not
    // survive even an edit that changes nothing.
    EXPECT_EQ(T.GolferFlight[g], 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.NameList.items(), Names{"Ann"});
}

TEST_F(GolferListTest, ASkinsChoiceOtherThanZeroOrOneShowsNo) {
    const auto g = static_cast<std::size_t>(addGolfer("Ann"));
    // Neither of the two stored choices, 0 for yes and 1 for no; the sheet has to fall back to no.
    T.SkinsPlayer[g] = -1;
    open();
    w.cmdEdit.click();
    EXPECT_TRUE(sheet.OptSkin[1].value());
    EXPECT_FALSE(sheet.OptSkin[0].value());
}

// ---- Nothing picked ----

struct NothingCase {
    const char* name;
    char accessLetter;
};

class GolferListNothingPicked : public GolferListTest, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(GolferListNothingPicked, EditAndDeleteBeep) {
    addGolfer("Ann");
    open();
    // open() has picked the first entry, so the pick is taken away again.
    w.NameList.setListIndex(-1);
    term.alt(GetParam().accessLetter);
    run();
    EXPECT_EQ(term.beeps(), 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(T.GolferName[1], "Ann");
    // Beeping is all that happens: no window changes and the tournament is not marked as changed.
    EXPECT_FALSE(S.DataChanged);
}

INSTANTIATE_TEST_SUITE_P(Cases, GolferListNothingPicked,
                         ::testing::Values(NothingCase{"Edit", 'e'}, NothingCase{"Delete", 'd'}),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- Delete ----

struct DeleteCase {
    const char* name;
    int answerKey;  // in the confirmation: Enter is OK, Esc is Cancel
    bool deleted;
};

class GolferListDelete : public GolferListTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(GolferListDelete, ConfirmationDecides) {
    const DeleteCase& c = GetParam();
    addGolfer("Ann");
    // The trailing blanks are part of the stored name; the question must drop them while a
    // cancelled delete keeps them.
    const auto g = static_cast<std::size_t>(addGolfer("Bob  "));
    T.GolferTeam[g] = 4;
    T.GolferHdcp[g] = 9;
    T.HoleScore[g][0] = 80;
    open();
    term.press(tui::key::Down);
    term.alt('d');
    term.then([&] {
        // No title, the name without its trailing blanks, directly followed by "?".
        EXPECT_NE(term.text().find("Delete Bob?"), std::string::npos) << term.text();
        EXPECT_NE(term.text().find("OK"), std::string::npos);
        EXPECT_NE(term.text().find("Cancel"), std::string::npos);
    });
    term.press(c.answerKey);
    run();
    EXPECT_EQ(T.GolferName[g], c.deleted ? "deleted" : "Bob  ");
    EXPECT_EQ(T.GolferTeam[g], c.deleted ? 199 : 4);
    EXPECT_EQ(w.NameList.items(), c.deleted ? Names{"Ann"} : (Names{"Ann", "Bob  "}));
    // The slot stays counted after a delete, so later golfers keep their slot numbers. Handicap
    // and scores are left in it too.
    EXPECT_EQ(T.GolferCount, 2);
    EXPECT_EQ(T.GolferHdcp[g], 9);
    EXPECT_EQ(T.HoleScore[g][0], 80);
    EXPECT_TRUE(S.DataChanged);  // even when cancelled
    EXPECT_EQ(app.focusedControl(), &w.NameList);
    EXPECT_TRUE(w.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, GolferListDelete,
                         ::testing::Values(DeleteCase{"OK", tui::key::Enter, true},
                                           DeleteCase{"Cancel", tui::key::Escape, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GolferListTest, DeletingTheOnlyGolferLeavesAnEmptyListAndEditBeeps) {
    addGolfer("Ann");
    open();
    term.alt('d');
    term.press(tui::key::Enter);
    term.alt('e');
    run();
    EXPECT_TRUE(w.NameList.items().empty());
    EXPECT_EQ(T.GolferCount, 1);
    EXPECT_EQ(T.GolferName[1], "deleted");
    // The single beep is Edit finding nothing picked in the list that Delete has just emptied.
    EXPECT_EQ(term.beeps(), 1);
    EXPECT_FALSE(sheet.isVisible());
}

// Two golfers of one name: each entry leads to its own golfer, by Edit, by a
// double click and by Delete.
TEST_F(GolferListTest, EachNamesakeEntryReachesItsOwnGolfer) {
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        // Each round starts afresh, because the one before changed a score and deleted a golfer.
        T = core::Tournament{};
        w.NameList.clear();
        addGolfer("Sam");
        addGolfer("Sam");
        T.HoleScore[1][0] = 80;
        T.HoleScore[2][0] = 90;
        // Equal names have no order the test could assume, so the slot is read from the entry.
        // With slots 1 and 2 only, 3 - slot is the other golfer.
        const int slot = w.NameList.itemData(entry);
        open();
        w.NameList.setListIndex(entry);
        w.cmdEdit.click();
        EXPECT_EQ(sheet.txtScore[0].text(), slot == 1 ? " 80" : " 90");
        sheet.closeEmpty();

        // The double click edits the entry under the mouse.
        w.show();
        // Row 7 for entry 0 and row 8 for entry 1.
        term.doubleClick(3 + 1 + 3 + entry, 16 + 1 + 6 + 1);
        run();
        EXPECT_EQ(sheet.txtScore[0].text(), slot == 1 ? " 80" : " 90");
        term.type("7");
        term.press(tui::key::Escape);  // Done
        run();
        // The result is 7 alone, so the typed digit replaced the old score instead of being added
        // to it.
        EXPECT_EQ(T.HoleScore[static_cast<std::size_t>(slot)][0], 7);
        EXPECT_EQ(T.HoleScore[static_cast<std::size_t>(3 - slot)][0], slot == 1 ? 90 : 80);

        // Delete removes that golfer; the other remains and is listed.
        w.NameList.setListIndex(entry);
        term.alt('d');
        term.press(tui::key::Enter);
        run();
        EXPECT_EQ(T.GolferName[static_cast<std::size_t>(slot)], "deleted");
        EXPECT_EQ(T.GolferName[static_cast<std::size_t>(3 - slot)], "Sam");
        ASSERT_EQ(w.NameList.listCount(), 1);
        EXPECT_EQ(w.NameList.itemData(0), 3 - slot);
        w.hide();
    }
}

TEST_F(GolferListTest, CancelHidesAndTheListOpensAtTheNamesNextTime) {
    addGolfer("Ann");
    open();
    // Moves off the names first, so the check below shows that Cancel puts the focus back.
    term.press(tui::key::Tab);  // to Edit
    term.press(tui::key::Escape);
    run();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.activeControl(), &w.NameList);
    EXPECT_FALSE(S.DataChanged);
    EXPECT_EQ(T.GolferName[1], "Ann");
}

// ---- Finding a slot ----

TEST(FindGolferSlot, FirstSlotInUseWithTheExactName) {
    core::Tournament T;
    T.GolferCount = 3;
    T.GolferName[1] = "Ann";
    T.GolferName[2] = "Bob";
    T.GolferName[3] = "Bob";
    T.GolferName[4] = "Cy";  // left from an earlier tournament
    // Slots 2 and 3 both match; the lowest one is returned.
    EXPECT_EQ(findGolferSlot(T, "Bob"), 2);
    EXPECT_EQ(findGolferSlot(T, "Ann"), 1);
    // The comparison is case-sensitive, and 0 means not found, which is unambiguous because slots
    // start at 1.
    EXPECT_EQ(findGolferSlot(T, "ann"), 0);
    // Slot 4 does hold this name, but it lies beyond the count of 3 and is not searched.
    EXPECT_EQ(findGolferSlot(T, "Cy"), 0);
    // With the count at its maximum the search has to reach slot 200 as well.
    T.GolferCount = core::MaxGolfers;
    T.GolferName[200] = "Zoe";
    EXPECT_EQ(findGolferSlot(T, "Zoe"), 200);
    EXPECT_EQ(findGolferSlot(T, "Nobody"), 0);
}

}  // namespace
}  // namespace brambleton::forms
