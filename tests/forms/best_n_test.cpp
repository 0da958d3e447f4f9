// The Best N Per Hole window: reached from the Edit menu, its entry rules,
// and what Done stores.

#include <gtest/gtest.h>

#include <string>

#include "forms_fixture.h"

namespace brambleton::forms {
namespace {

using testing::FormsTest;

class BestNTest : public FormsTest {
protected:
    // Refers to the window that the fixture's forms own, so a test sees the same boxes as the menu
    // does.
    FrmBestN& w = forms.frmBestN;

    // Edit > Best N Per Hole.
    void openFromMenu() { openEditItem('b'); }
};

TEST_F(BestNTest, EditMenuOpensItWithTheTournamentsCounts) {
    // The first and the last hole are set and the others left at 0, which shows as an empty box.
    T.BestN.Count[0] = 1;
    T.BestN.Count[17] = 4;
    openFromMenu();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.caption, "Best N Per Hole");
    EXPECT_EQ(w.activeControl(), &w.txtBestN[0]);
    EXPECT_EQ(w.txtBestN[0].text(), " 1");
    EXPECT_EQ(w.txtBestN[1].text(), "");
    EXPECT_EQ(w.txtBestN[17].text(), " 4");
    EXPECT_EQ(w.txtAllowance.text(), " 85");
    EXPECT_NE(row(4).find("Best N Per Hole"), std::string::npos) << row(4);
}

TEST_F(BestNTest, CountsOneToFourTheAllowanceUpTo100AndDoneStoresThem) {
    openFromMenu();
    // A 5 is refused on leaving: the box is emptied and keeps the focus.
    term.type("5");
    // Keys wait in the terminal until run() plays them, so the checks must come after it.
    term.press(tui::key::Enter);
    run();
    EXPECT_EQ(w.activeControl(), &w.txtBestN[0]);
    EXPECT_EQ(term.beeps(), 1);
    // Holes 1 to 6 get 1, 7 to 12 get 2 and 13 to 18 get 3, except hole 6, whose backspace leaves
    // it blank.
    for (int k = 0; k < 18; ++k) {
        term.type(k == 5 ? "\b" : std::to_string(1 + k / 6));
        term.press(tui::key::Enter);
    }
    run();
    EXPECT_EQ(w.activeControl(), &w.txtAllowance) << "the last box's Enter goes on to the allowance";
    term.type("101");
    term.press(tui::key::Enter);
    run();
    EXPECT_EQ(w.activeControl(), &w.txtAllowance);
    // The count was not reset, so this is the beep for the 5 plus the one for 101.
    EXPECT_EQ(term.beeps(), 2);
    term.type("75");
    term.press(tui::key::Enter);
    run();
    EXPECT_EQ(w.activeControl(), &w.cmdDone);
    // Filling in the boxes changes nothing yet; Done does.
    EXPECT_FALSE(S.DataChanged);
    term.press(tui::key::Enter);
    run();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(S.DataChanged);
    for (std::size_t h = 0; h < 18; ++h) {
        // A blank box is stored as 0.
        EXPECT_EQ(T.BestN.Count[h], h == 5 ? 0 : static_cast<int>(1 + h / 6)) << "hole " << h + 1;
    }
    EXPECT_EQ(T.BestN.Allowance, 75);
}

TEST_F(BestNTest, F1ShowsTheRecommendedAllowances) {
    openFromMenu();
    w.txtAllowance.setFocus();
    term.f(1);
    // Runs between the two keys, while the help is still open; after run() the Escape would have
    // closed it.
    term.then([&] {
        EXPECT_TRUE(forms.frmHelp.isVisible());
        EXPECT_EQ(forms.frmHelp.caption, "Best N Allowance");
    });
    term.press(tui::key::Escape);
    run();
}

}  // namespace
}  // namespace brambleton::forms
