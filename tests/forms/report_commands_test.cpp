// The Reports menu items: values from the window boxes, the status line, the
// refusal and caution boxes, and the hand-off to the report window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms_fixture.h"
#include "reports/reports.h"

namespace brambleton::forms {
namespace {

using reports::Kind;
using testing::FormsTest;

bool has(const std::string& screen, std::string_view text) { return screen.find(text) != std::string::npos; }

class ReportCommandsTest : public FormsTest {
protected:
    FrmStanding& standing = forms.frmStanding;
    std::vector<std::string> boxes;     // screens while a message box was open
    std::vector<std::string> statuses;  // the status line as each box was open

    void SetUp() override {
        forms.fileCommands.openFromCommandLine(std::string(BRAMBLETON_FIXTURES) + "/reports_golden.GLF");
        ASSERT_EQ(T.GolferCount, 8);
        forms.frmGolferLIst.hide();
        T.GolferHdcp[2] = 12;   // no Callaway golfer, so that every report can be built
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
    reports::Outcome expected(Kind kind, int index) {
        reports::BoxValues values;
        for (std::size_t f = 0; f < 10; ++f) values.flightDesc[f] = forms.frmOptions.txtDescFlt[f].text();
        values.skinAmount = forms.frmOptions.txtSkinAmount.text();
        return reports::build(kind, T, values, index);
    }
};

TEST_F(ReportCommandsTest, EachReportIsHandedToTheReportWindow) {
    for (Kind kind : {Kind::LowGross, Kind::LowNet, Kind::TeamLowGross, Kind::TeamLowNet, Kind::BestBall,
                      Kind::SkinsFixedPot, Kind::SkinsCarryover}) {
        for (int index : {0, 1, 10}) {
            SCOPED_TRACE(static_cast<int>(kind) * 100 + index);
            const reports::Outcome want = expected(kind, index);
            ASSERT_FALSE(want.refused()) << want.refusal;
            forms.reportCommands.run(kind, index);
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
        {Kind::LowGross, StatusWorking},      {Kind::LowNet, StatusWorking},
        {Kind::TeamLowGross, StatusWorking},  {Kind::TeamLowNet, StatusReady},
        {Kind::BestBall, StatusReady},        {Kind::SkinsFixedPot, StatusWorking},
        {Kind::SkinsCarryover, StatusWorking},
    };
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
    forms.reportCommands.run(Kind::LowNet, 1);
    EXPECT_EQ(standing.caption, "Women Low Net");
    forms.reportCommands.run(Kind::SkinsFixedPot, reports::AllGolfers);
    EXPECT_TRUE(has(standing.txtGrossScore.text(), "Each golfer puts in:$ 10.00")) << standing.txtGrossScore.text();
}

TEST_F(ReportCommandsTest, ABlankHoleHandicapBoxRefusesBestBallWithoutTouchingTheStatusLine) {
    forms.frmCourseInfo.txtHdcp[5].setText("");   // HoleHdcp itself still holds 6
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
    T.HoleScore[7][3] = 0;   // Fay Fox plays skins and lacks hole 4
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
    forms.reportCommands.run(Kind::TeamLowNet, 0);
    EXPECT_EQ(standing.caption, expected(Kind::TeamLowNet, 0).report->title);
    EXPECT_EQ(standing.txtGrossScore.text(), expected(Kind::TeamLowNet, 0).report->text);
    EXPECT_EQ(app.windows().back(), &standing);
}

}  // namespace
}  // namespace brambleton::forms
