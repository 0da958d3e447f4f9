// Whatever follows the standings (the live leaderboard) hears of every change
// stored into the tournament, once, and of nothing else.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms_fixture.h"

namespace brambleton::forms {
namespace {

using testing::FormsTest;

class TournamentChangedTest : public FormsTest {
protected:
    void SetUp() override {
        forms.tournamentChangedListeners.emplace_back([this] { ++changes; });
        forms.FRMGOLF.show();
        const auto g = static_cast<std::size_t>(++T.GolferCount);
        T.GolferName[g] = "Ann";
        T.GolferFlight[g] = 1;
        forms.frmGolferLIst.NameList.addItem("Ann");
    }
    int changes = 0;
};

TEST_F(TournamentChangedTest, EachStoredChangeTellsTheListenersOnce) {
    struct Case {
        const char* what;
        std::function<void()> act;
        int changes;
    };
    const std::vector<Case> cases = {
        {"course Done", [&] { forms.frmCourseInfo.show(); forms.frmCourseInfo.cmdDone.click(); }, 1},
        {"hidden holes Done", [&] { forms.frmCallaway.show(); forms.frmCallaway.cmdDone.click(); }, 1},
        {"setup Done", [&] { forms.frmOptions.show(); forms.frmOptions.cmdExit.click(); }, 1},
        {"score sheet Next Golfer", [&] {
             forms.frmScoreSht.show();
             forms.frmScoreSht.txtGlfName.setText("Bob");
             forms.frmScoreSht.cmdNext.click();
         }, 1},
        {"score sheet Done", [&] { forms.frmScoreSht.show(); forms.frmScoreSht.cmdDone.click(); }, 1},
        {"delete confirmed", [&] {
             forms.frmGolferLIst.NameList.setListIndex(0);
             forms.frmGolferLIst.show();
             term.alt('d');
             term.press(tui::key::Enter);
             run();
         }, 1},
        {"delete cancelled", [&] {
             forms.frmGolferLIst.NameList.addItem("Cy");
             T.GolferName[static_cast<std::size_t>(++T.GolferCount)] = "Cy";
             forms.frmGolferLIst.NameList.setListIndex(0);
             forms.frmGolferLIst.show();
             term.alt('d');
             term.press(tui::key::Escape);
             run();
         }, 0},
    };
    for (const Case& c : cases) {
        changes = 0;
        c.act();
        EXPECT_EQ(changes, c.changes) << c.what;
    }
}

}  // namespace
}  // namespace brambleton::forms
