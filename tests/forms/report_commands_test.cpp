// The Reports menu items: values from the window boxes, the status line, the
// refusal and caution boxes, and the hand-off to the report window.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../core/core_test_support.h"
#include "forms_fixture.h"
#include "reports/kinds.h"

namespace brambleton::forms {
namespace {

using reports::Kind;
using testing::FormsTest;

bool has(const std::string& screen, std::string_view text) { return screen.find(text) != std::string::npos; }

class ReportCommandsTest : public FormsTest {
protected:
    core::test::TempDir dir;
    FrmStanding& standing = forms.frmStanding;
    std::vector<std::string> boxes;     // screens while a message box was open
    std::vector<std::string> statuses;  // the status line as each box was open

    void SetUp() override {
        // A copy: an open file is locked, and other test programs open the
        // fixture at the same time.
        const std::filesystem::path copy = dir / "reports_golden.GLF";
        std::filesystem::copy_file(std::string(BRAMBLETON_FIXTURES) + "/reports_golden.GLF", copy);
        forms.fileCommands.openFromCommandLine(copy.string());
        ASSERT_EQ(T.GolferCount, 8);
        forms.frmGolferLIst.hide();
        T.GolferHdcp[2] = 12;  // no Callaway golfer, so that every report can be built
    }
    // Closes the next message box with OK, after looking at it.
    void okBox() {
        term.then([this] {
            boxes.push_back(term.text());
            statuses.push_back(forms.FRMGOLF.Label2.caption);
        });
        term.press(tui::key::Enter);
    }
    // What the builder makes of the windows' present box values.
    reports::Outcome expected(Kind kind, reports::Selection selection) {
        reports::BoxValues values;
        for (std::size_t f = 0; f < 10; ++f) values.flightDesc[f] = forms.frmOptions.txtDescFlt[f].text();
        values.skinAmount = forms.frmOptions.txtSkinAmount.text();
        return reports::build(kind, T, values, selection);
    }
};

TEST_F(ReportCommandsTest, EachReportIsHandedToTheReportWindow) {
    T.Par.fill(4);  // for Stableford
    for (const reports::KindRow& row : reports::Kinds) {
        for (const reports::Selection selection :
             {reports::Selection::flight(0), reports::Selection::flight(1), reports::AllGolfers}) {
            SCOPED_TRACE(std::string(row.name) + " item " + std::to_string(selection.itemIndex()));
            const reports::Outcome want = expected(row.kind, selection);
            ASSERT_FALSE(want.refused()) << want.refusal;
            forms.reportCommands.run(row.kind, selection);
            EXPECT_TRUE(standing.isVisible());
            EXPECT_FALSE(standing.isModal());
            EXPECT_EQ(standing.caption, want.report->title);
            EXPECT_EQ(standing.txtGrossScore.text(), want.report->text);
            EXPECT_TRUE(standing.txtGrossScore.hasFocus());
            EXPECT_EQ(forms.FRMGOLF.Label2.caption, StatusReady);
        }
    }
    EXPECT_EQ(term.pending(), 0U);
}

// The status line is back to normal before the text is handed over for Team
// Low Net and Best Ball, and after it for the others.
TEST_F(ReportCommandsTest, TheStatusLineAtTheHandOff) {
    std::string atHandOff;
    standing.txtGrossScore.onChange = [&] { atHandOff = forms.FRMGOLF.Label2.caption; };
    const std::vector<std::pair<Kind, std::string_view>> cases = {
        {Kind::LowGross, StatusWorking},         {Kind::LowNet, StatusWorking},
        {Kind::TeamLowGross, StatusWorking},     {Kind::TeamLowNet, StatusReady},
        {Kind::BestBall, StatusReady},           {Kind::SkinsFixedPot, StatusWorking},
        {Kind::SkinsCarryover, StatusWorking},   {Kind::Stableford, StatusWorking},
        {Kind::NetSkinsFixedPot, StatusWorking}, {Kind::NetSkinsCarryover, StatusWorking},
    };
    T.Par.fill(4);  // for Stableford
    for (const auto& [kind, status] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        standing.txtGrossScore.setText("");
        atHandOff.clear();
        forms.reportCommands.run(kind, reports::AllGolfers);
        EXPECT_EQ(atHandOff, status);
        EXPECT_EQ(forms.FRMGOLF.Label2.caption, StatusReady);
    }
}

// What the setup window's boxes show counts, even before Done stores it.
TEST_F(ReportCommandsTest, TheBoxesOfTheSetupWindowCount) {
    forms.frmOptions.txtDescFlt[1].setText("Women");
    forms.frmOptions.txtSkinAmount.setText("10");
    forms.reportCommands.run(Kind::LowNet, reports::Selection::flight(1));
    EXPECT_EQ(standing.caption, "Women Low Net");
    forms.reportCommands.run(Kind::SkinsFixedPot, reports::AllGolfers);
    EXPECT_TRUE(has(standing.txtGrossScore.text(), "Each golfer puts in:$ 10.00")) << standing.txtGrossScore.text();
}

TEST_F(ReportCommandsTest, ABlankHoleHandicapBoxRefusesBestBallWithoutTouchingTheStatusLine) {
    forms.frmCourseInfo.txtHdcp[5].setText("");  // HoleHdcp itself still holds 6
    okBox();
    forms.reportCommands.run(Kind::BestBall, reports::AllGolfers);
    EXPECT_EQ(term.pending(), 0U);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_TRUE(has(boxes[0], "The Hole Handicaps on the Course Information Screen")) << boxes[0];
    EXPECT_EQ(statuses[0], StatusReady);
    EXPECT_FALSE(standing.isVisible());
    EXPECT_EQ(forms.FRMGOLF.Label2.caption, StatusReady);
    // The other reports do not look at the course window.
    forms.reportCommands.run(Kind::LowNet, reports::AllGolfers);
    EXPECT_TRUE(standing.isVisible());
}

TEST_F(ReportCommandsTest, ARefusalShowsItsBoxWhileWorkingAndNoReportWindow) {
    T.HoleScore[7][3] = 0;  // Fay Fox plays skins and lacks hole 4
    okBox();
    forms.reportCommands.run(Kind::SkinsCarryover, reports::AllGolfers);
    EXPECT_EQ(term.pending(), 0U);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_TRUE(has(boxes[0], "Scores missing for - Fay Fox")) << boxes[0];
    EXPECT_EQ(statuses[0], StatusWorking);
    EXPECT_FALSE(standing.isVisible());
    EXPECT_EQ(forms.FRMGOLF.Label2.caption, StatusReady);
}

TEST_F(ReportCommandsTest, ARefusalLeavesAnOpenReportWindowAsItWas) {
    forms.reportCommands.run(Kind::LowGross, reports::AllGolfers);
    const std::string caption = standing.caption;
    const std::string text = standing.txtGrossScore.text();
    T.GolferHdcp[2] = 999;
    okBox();
    forms.reportCommands.run(Kind::BestBall, reports::AllGolfers);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_TRUE(has(boxes[0], ">> Handicap of '999' entered for- Bob Baker")) << boxes[0];
    EXPECT_EQ(standing.caption, caption);
    EXPECT_EQ(standing.txtGrossScore.text(), text);
}

TEST_F(ReportCommandsTest, EachCautionComesInItsOwnBoxBeforeTheReport) {
    T.GolferHdcp[2] = 999;
    T.HoleScore[2][17] = 0;
    T.GolferHdcp[5] = 999;
    T.HoleScore[5][17] = 0;
    okBox();
    okBox();
    forms.reportCommands.run(Kind::LowNet, reports::AllGolfers);
    EXPECT_EQ(term.pending(), 0U);
    ASSERT_EQ(boxes.size(), 2U);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(has(boxes[i], "CAUTION")) << boxes[i];
        EXPECT_TRUE(has(boxes[i], "The Callaway handicap system does not work properly")) << boxes[i];
        EXPECT_EQ(statuses[i], StatusWorking);
    }
    EXPECT_TRUE(standing.isVisible());
    EXPECT_EQ(standing.txtGrossScore.text(), expected(Kind::LowNet, reports::AllGolfers).report->text);
}

// A second report replaces the first in the one report window.
TEST_F(ReportCommandsTest, ASecondReportReplacesTheFirst) {
    forms.reportCommands.run(Kind::LowGross, reports::AllGolfers);
    forms.reportCommands.run(Kind::TeamLowNet, reports::Selection::flight(0));
    EXPECT_EQ(standing.caption, expected(Kind::TeamLowNet, reports::Selection::flight(0)).report->title);
    EXPECT_EQ(standing.txtGrossScore.text(), expected(Kind::TeamLowNet, reports::Selection::flight(0)).report->text);
    EXPECT_EQ(app.windows().back(), &standing);
}

// ---- The report window follows the tournament ----

// Each stored change rebuilds the open report (same report, same flight),
// without raising the window or taking the focus from the window at work.
TEST_F(ReportCommandsTest, TheOpenReportFollowsEveryStoredChange) {
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    FrmScoreSht& sheet = forms.frmScoreSht;
    const std::vector<Change> changes = {
        {"Next Golfer",
         [&] {
             sheet.openForAdding();
             term.type("Zed Newcomer\r\r\r1\r\r\r70");
             term.alt('n');
         }},
        {"score sheet Done",
         [&] {
             term.type("Amy Later\r\r\r1\r\r\r65");
             term.alt('d');
         }},
        {"golfer delete",
         [&] {
             forms.frmGolferLIst.show();
             forms.frmGolferLIst.NameList.setListIndex(0);
             term.alt('d');
             term.press(tui::key::Enter);
             term.alt('c');
         }},
        {"setup Done",
         [&] {
             forms.frmOptions.show();
             forms.frmOptions.txtDescFlt[0].setFocus();
             term.type("Gentlemen");
             term.press(tui::key::Escape);
         }},
        {"course Done",
         [&] {
             forms.frmCourseInfo.show();
             term.type("9");
             term.press(tui::key::Escape);
         }},
        {"hidden holes Done",
         [&] {
             forms.frmCallaway.show();
             term.type("4");
             term.press(tui::key::Escape);
         }},
    };
    forms.reportCommands.run(Kind::LowNet, reports::Selection::flight(0));
    ASSERT_TRUE(standing.isVisible());
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make();
        run();
        const reports::Outcome now = expected(Kind::LowNet, reports::Selection::flight(0));
        ASSERT_FALSE(now.refused()) << now.refusal;
        EXPECT_EQ(standing.caption, now.report->title);
        EXPECT_EQ(standing.txtGrossScore.text(), now.report->text);
        // The report window is not raised over the window at work.
        if (sheet.isVisible()) {
            EXPECT_EQ(app.activeWindow(), &sheet);
        }
    }
    EXPECT_EQ(standing.caption, "Gentlemen Low Net");
}

// The top line stays where the new text reaches it, else the last page shows.
TEST_F(ReportCommandsTest, TheFollowedReportKeepsItsTopLine) {
    for (int g = 0; g < 30; ++g) {
        const auto slot = static_cast<std::size_t>(++T.GolferCount);
        T.GolferName[slot] = "Extra " + std::to_string(g);
        T.GolferFlight[slot] = 1;
        T.HoleScore[slot][0] = static_cast<std::int16_t>(70 + g);
    }
    forms.reportCommands.run(Kind::LowGross, reports::AllGolfers);
    standing.txtGrossScore.setTopLine(12);
    ASSERT_EQ(standing.txtGrossScore.topLine(), 12);
    T.HoleScore[9][0] = 99;
    forms.tournamentChanged();
    EXPECT_EQ(standing.txtGrossScore.text(), expected(Kind::LowGross, reports::AllGolfers).report->text);
    EXPECT_EQ(standing.txtGrossScore.topLine(), 12);

    // Far fewer golfers: the text no longer reaches line 12.
    T.GolferCount = 3;
    forms.tournamentChanged();
    EXPECT_EQ(standing.txtGrossScore.text(), expected(Kind::LowGross, reports::AllGolfers).report->text);
    EXPECT_EQ(standing.txtGrossScore.topLine(), 0);
}

// A hidden report window does not follow; shown again by a report command it
// shows that report.
TEST_F(ReportCommandsTest, AHiddenReportWindowStaysAsItWas) {
    forms.reportCommands.run(Kind::LowGross, reports::AllGolfers);
    const std::string shown = standing.txtGrossScore.text();
    standing.cmdExit.click();
    T.HoleScore[1][0] = 1;
    forms.tournamentChanged();
    EXPECT_FALSE(standing.isVisible());
    EXPECT_EQ(standing.txtGrossScore.text(), shown);
}

}  // namespace
}  // namespace brambleton::forms
