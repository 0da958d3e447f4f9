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

// Counts how often the forms call a listener while a table of user actions runs. SetUp registers a
// listener that adds to a shared counter and enters two golfers; the test then clears the counter
// before each action and compares it afterwards. The actions share one fixture and run in table
// order, so each starts from what the earlier ones left behind.
class TournamentChangedTest : public FormsTest {
protected:
    void SetUp() override {
        forms.tournamentChangedListeners.emplace_back([this] { ++changes; });
        forms.FRMGOLF.show();
        for (const char* name : {"Ann", "Bob"}) {
            // The count is raised before it is used as an index, so Ann gets slot 1 and Bob slot
            // 2; the name list is filled in the same order.
            const auto g = static_cast<std::size_t>(++T.GolferCount);
            T.GolferName[g] = name;
            T.GolferFlight[g] = 1;
            forms.frmGolferLIst.NameList.addItem(name);
        }
    }
    // Delete on the first golfer of the list, answered with answerKey.
    void deleteFirst(int answerKey) {
        forms.frmGolferLIst.NameList.setListIndex(0);
        forms.frmGolferLIst.show();
        term.alt('d');
        // Queued between the two keys so that it looks at the screen while the question is still
        // open, before answerKey closes it.
        term.then([this] { EXPECT_NE(term.text().find("?"), std::string::npos) << "no confirmation"; });
        term.press(answerKey);
        run();
    }
    int changes = 0;
};

TEST_F(TournamentChangedTest, EachStoredChangeTellsTheListenersOnce) {
    struct Case {
        const char* what;
        std::function<void()> act;
        int changes;
    };
    // The order matters for the last two: the confirmed delete uses up one of the two golfers, and
    // the cancelled one still needs a row to select.
    const std::vector<Case> cases = {
        {"course Done",
         [&] {
             forms.frmCourseInfo.show();
             forms.frmCourseInfo.cmdDone.click();
         },
         1},
        {"hidden holes Done",
         [&] {
             forms.frmCallaway.show();
             forms.frmCallaway.cmdDone.click();
         },
         1},
        {"setup Done",
         [&] {
             forms.frmOptions.show();
             forms.frmOptions.cmdExit.click();
         },
         1},
        {"score sheet Next Golfer",
         [&] {
             forms.frmScoreSht.show();
             forms.frmScoreSht.txtGlfName.setText("Bob");
             forms.frmScoreSht.cmdNext.click();
         },
         1},
        {"score sheet Done",
         [&] {
             forms.frmScoreSht.show();
             forms.frmScoreSht.cmdDone.click();
         },
         1},
        {"delete confirmed", [&] { deleteFirst(tui::key::Enter); }, 1},
        {"delete cancelled", [&] { deleteFirst(tui::key::Escape); }, 0},
    };
    for (const Case& c : cases) {
        changes = 0;
        c.act();
        EXPECT_EQ(changes, c.changes) << c.what;
    }
}

}  // namespace
}  // namespace brambleton::forms
