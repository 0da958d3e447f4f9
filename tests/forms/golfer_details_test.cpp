// A golfer's Handicap Index, tee and member number: the Golfer Details window
// from the score sheet's Details button, the handicap box that shows the
// rounded Course Handicap, and the sheet's refusal of an Index without a
// usable tee.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms_fixture.h"

namespace brambleton::forms {
namespace {

using testing::FormsTest;

class GolferDetailsTest : public FormsTest {
protected:
    FrmScoreSht& sheet = forms.frmScoreSht;
    FrmGolferDetails& w = forms.frmGolferDetails;

    void SetUp() override {
        T.Par = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5};  // 72
        T.TeeSets[0] = {"White", 711, 129, {}, {}};
        T.TeeSets[1] = {"Red", 0, 120, {}, {}};  // no rating: not usable
        forms.FRMGOLF.show();
        sheet.openForAdding();
    }

    void enter(std::string_view text) {
        term.type(text);
        term.press(tui::key::Enter);
    }
    // Details from the sheet: the Index, the Tee (when it takes one), the
    // Member, the Group, Start and Time, then Done.
    void typeDetails(std::string_view index, std::string_view tee, std::string_view member, std::string_view group = "",
                     std::string_view start = "", std::string_view time = "") {
        term.alt('t');
        enter(index);
        if (!index.empty()) enter(tee);
        enter(member);
        enter(group);
        enter(start);
        enter(time);
        term.press(tui::key::Enter);  // Done
    }
};

TEST_F(GolferDetailsTest, AnIndexShowsTheRoundedCourseHandicapAndIsStored) {
    sheet.txtGlfName.setText("Ann Eagle");
    typeDetails("27.7", "1", "1234567");
    run();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(sheet.txtGlfHdcp.text(), " 31") << "CH 30.72 on White";
    sheet.txtGlfHdcp.setFocus();
    term.resetBeeps();
    term.type("9");
    run();
    EXPECT_EQ(term.beeps(), 1) << "the box takes no typing";
    EXPECT_EQ(sheet.txtGlfHdcp.text(), " 31");
    term.alt('d');
    run();
    ASSERT_EQ(T.GolferCount, 1);
    EXPECT_EQ(T.GolferIndex[1], 277);
    EXPECT_EQ(T.GolferTee[1], 1);
    EXPECT_EQ(T.GolferMember[1], "1234567");
    EXPECT_EQ(T.GolferHdcp[1], 31);

    // Edited again: the window shows what is stored, with the tee's name.
    sheet.openForEditing(1);
    term.alt('t');
    std::string shown;
    term.then([&] { shown = term.text(); });
    term.press(tui::key::Escape);
    run();
    EXPECT_NE(shown.find("27.7"), std::string::npos) << shown;
    EXPECT_NE(shown.find("White"), std::string::npos) << shown;
    EXPECT_NE(shown.find("1234567"), std::string::npos) << shown;
}

TEST_F(GolferDetailsTest, IndexEntry) {
    struct Case {
        std::string typed;
        std::string text;
        bool stays;
        int beeps;
    };
    const std::vector<Case> cases = {
        {"12.4", "12.4", false, 0}, {"54", "54.0", false, 0}, {"+2.4", "+2.4", false, 0}, {"-2", "2.0", false, 1},
        {"54.1", "", true, 1},      {"12.45", "", true, 1},   {"", "", false, 0},
    };
    sheet.txtGlfName.setText("Bob");
    term.alt('t');
    for (const Case& c : cases) {
        term.then([this] {
            w.txtMember.setFocus();
            w.txtIndex.setText("");
            w.txtIndex.setFocus();
            term.resetBeeps();
        });
        enter(c.typed.empty() ? "\b" : c.typed);
        term.then([this, c] {
            SCOPED_TRACE(c.typed);
            EXPECT_EQ(w.txtIndex.text(), c.text);
            EXPECT_EQ(w.activeControl() == &w.txtIndex, c.stays);
            EXPECT_EQ(term.beeps(), c.beeps);
            EXPECT_EQ(w.txtTee.enabled, !c.text.empty()) << "the Tee takes a number only with an Index";
        });
    }
    term.press(tui::key::Escape);
    run();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(GolferDetailsTest, ClearingTheIndexClearsTheTeeAndFreesTheHandicapBox) {
    sheet.txtGlfName.setText("Cy");
    typeDetails("10", "1", "");
    run();
    EXPECT_TRUE(sheet.txtGlfHdcp.locked);
    term.alt('t');
    enter("\b");
    term.then([this] {
        EXPECT_EQ(w.activeControl(), &w.txtMember) << "the Tee is passed over";
        EXPECT_EQ(w.txtTee.text(), "");
    });
    term.press(tui::key::Escape);
    run();
    EXPECT_FALSE(sheet.txtGlfHdcp.locked);
    sheet.txtGlfHdcp.setText("12");
    term.alt('d');
    run();
    EXPECT_EQ(T.GolferIndex[1], std::nullopt);
    EXPECT_EQ(T.GolferTee[1], 0);
    EXPECT_EQ(T.GolferHdcp[1], 12);
}

// An Index needs a usable tee: Next Golfer and Done refuse and keep the card.
TEST_F(GolferDetailsTest, AnUnusableTeeIsRefusedByNextGolferAndDone) {
    for (const char command : {'n', 'd'}) {
        SCOPED_TRACE(command);
        sheet.openForAdding();
        sheet.txtGlfName.setText("Di");
        typeDetails("12.4", command == 'n' ? "2" : "", "");
        std::string shown;
        term.alt(command);
        term.then([&] { shown = term.text(); });
        term.press(tui::key::Enter);
        run();
        EXPECT_NE(shown.find("needs a tee set with a name, a Course Rating"), std::string::npos) << shown;
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(sheet.txtGlfName.text(), "Di") << "the card is kept as typed";
        EXPECT_EQ(T.GolferCount, 0);
        EXPECT_EQ(sheet.txtGlfHdcp.text(), "") << "no Course Handicap without a usable tee";
    }
}

// Group, Start and Time come after Member, are stored with the card and
// shown again; a time that is not HH:MM is refused with a beep.
TEST_F(GolferDetailsTest, GroupStartAndTimeAreStoredAndShownAgain) {
    sheet.txtGlfName.setText("Ann");
    typeDetails("", "", "", "12", "10", "8:30");
    term.alt('d');
    run();
    ASSERT_EQ(T.GolferCount, 1);
    EXPECT_EQ(T.GolferGroup[1], 12);
    EXPECT_EQ(T.GolferStart[1], 10);
    EXPECT_EQ(T.GolferTime[1], 8 * 60 + 30);

    sheet.openForEditing(1);
    term.alt('t');
    std::string shown;
    term.then([&] { shown = term.text(); });
    term.then([this] {
        w.txtTime.setFocus();
        w.txtTime.setText("");
    });
    term.type("25:01");
    term.press(tui::key::Backspace);  // takes the 1 out again, with no beep
    term.type("0");
    term.then([this] {
        EXPECT_EQ(w.txtTime.text(), "25:00");
        EXPECT_EQ(term.beeps(), 0);
        term.resetBeeps();
    });
    term.press(tui::key::Enter);
    term.then([&] {
        EXPECT_EQ(term.beeps(), 1);
        EXPECT_EQ(w.txtTime.text(), "");
        EXPECT_TRUE(w.txtTime.hasFocus());
    });
    term.press(tui::key::Escape);
    run();
    EXPECT_NE(shown.find("08:30"), std::string::npos) << shown;
    EXPECT_NE(shown.find(" 12"), std::string::npos) << shown;
    term.alt('d');
    run();
    EXPECT_EQ(T.GolferTime[1], core::NoTime) << "the refused time was cleared";
    EXPECT_EQ(T.GolferGroup[1], 12);
}

// A fifth golfer for a group is refused by Next Golfer and Done, naming the
// group's four; a deleted golfer holds no place, and one of the four may be
// edited and stored again.
TEST_F(GolferDetailsTest, AFifthGolferInAGroupIsRefused) {
    for (const char* name : {"Ann", "Bob", "Cy", "deleted", "Di"}) {
        ++T.GolferCount;
        T.GolferName[static_cast<std::size_t>(T.GolferCount)] = name;
        T.GolferGroup[static_cast<std::size_t>(T.GolferCount)] = 7;
    }
    for (const char command : {'n', 'd'}) {
        SCOPED_TRACE(command);
        sheet.openForAdding();
        sheet.txtGlfName.setText("Ed");
        typeDetails("", "", "", "7");
        std::string shown;
        term.alt(command);
        term.then([&] { shown = term.text(); });
        term.press(tui::key::Enter);
        run();
        EXPECT_NE(shown.find("Group 7 already holds four golfers: Ann, Bob, Cy and Di."), std::string::npos) << shown;
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(sheet.txtGlfName.text(), "Ed") << "the card is kept as typed";
        EXPECT_EQ(T.GolferCount, 5);
    }
    sheet.closeEmpty();
    sheet.openForEditing(2);
    term.alt('d');
    run();
    EXPECT_FALSE(sheet.isVisible()) << "Bob stays in his own group";
    EXPECT_EQ(T.GolferGroup[2], 7);
}

TEST_F(GolferDetailsTest, F1ShowsEachBoxsHelp) {
    sheet.txtGlfName.setText("Ed");
    term.alt('t');
    enter("5");
    // Each pair by name: clang 14 does not capture structured bindings.
    for (const auto& boxAndCaption : std::vector<std::pair<tui::Control*, std::string>>{{&w.txtIndex, "Handicap Index"},
                                                                                        {&w.txtTee, "Tee"},
                                                                                        {&w.txtMember, "Member Number"},
                                                                                        {&w.txtGroup, "Group"},
                                                                                        {&w.txtStart, "Start Hole"},
                                                                                        {&w.txtTime, "Start Time"}}) {
        tui::Control* box = boxAndCaption.first;
        const std::string& caption = boxAndCaption.second;
        term.then([box] { box->setFocus(); });
        term.f(1);
        term.then([this, caption] { EXPECT_EQ(forms.frmHelp.isVisible() ? forms.frmHelp.caption : "", caption); });
        term.press(tui::key::Escape);
    }
    term.press(tui::key::Escape);
    run();
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace brambleton::forms
