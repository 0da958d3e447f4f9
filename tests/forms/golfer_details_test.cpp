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
    // Details from the sheet: the Index, the Tee (when it takes one) and the Member, then Done.
    void typeDetails(std::string_view index, std::string_view tee, std::string_view member) {
        term.alt('t');
        enter(index);
        if (!index.empty()) enter(tee);
        enter(member);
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

TEST_F(GolferDetailsTest, F1ShowsEachBoxsHelp) {
    sheet.txtGlfName.setText("Ed");
    term.alt('t');
    enter("5");
    for (const auto& [box, caption] : std::vector<std::pair<tui::Control*, std::string>>{
             {&w.txtIndex, "Handicap Index"}, {&w.txtTee, "Tee"}, {&w.txtMember, "Member Number"}}) {
        tui::Control* const control = box;  // a lambda takes a variable, not a structured binding
        const std::string shown = caption;
        term.then([control] { control->setFocus(); });
        term.f(1);
        term.then([this, shown] { EXPECT_EQ(forms.frmHelp.isVisible() ? forms.frmHelp.caption : "", shown); });
        term.press(tui::key::Escape);
    }
    term.press(tui::key::Escape);
    run();
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace brambleton::forms
