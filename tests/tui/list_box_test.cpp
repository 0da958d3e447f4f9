#include <gtest/gtest.h>

#include "harness.h"

namespace brambleton::tui {
namespace {

using testing::script;

struct ListHarness {
    MemoryTerminal term;
    App app{term};
    Window win{app};
    ListBox list;
    CommandButton edit;
    std::vector<std::string> log;
    ListHarness() {
        win.rect = {3, 16, 16, 46};
        list.rect = {2, 6, 11, 24};
        list.sorted = true;
        edit.caption = "&Edit";
        edit.rect = {3, 32, 3, 10};
        win.add(list);
        win.add(edit);
        win.defaultButton = &edit;
        edit.onClick = [this] { log.push_back("edit " + list.text()); };
        list.onDblClick = [this] { log.push_back("dbl " + list.text()); };
        win.show();
    }
    void run(std::string_view keys) {
        script(term, keys);
        runScript(app, term);
    }
};

TEST(ListBox, SortedInsertionComparesCapitalsAndPutsPrefixesFirst) {
    ListHarness h;
    for (const char* name : {"smith", "Adams", "Baker", "Bak", "baker", "_x", "Zed"}) h.list.addItem(name);
    // Small letters count as capitals, so "_" (95) sorts after every letter.
    EXPECT_EQ(h.list.items(), (std::vector<std::string>{"Adams", "Bak", "baker", "Baker", "smith", "Zed", "_x"}));
    EXPECT_LT(ListBox::compare("Bak", "baker"), 0);
    EXPECT_EQ(ListBox::compare("SMITH", "smith"), 0);
}

TEST(ListBox, CurrentEntryFollowsInsertsAndRemovals) {
    ListHarness h;
    for (const char* name : {"b", "d"}) h.list.addItem(name);
    h.list.setListIndex(1);
    h.list.addItem("a");   // in front: the current entry stays "d"
    EXPECT_EQ(h.list.listIndex(), 2);
    EXPECT_EQ(h.list.text(), "d");
    h.list.removeItem(0);
    EXPECT_EQ(h.list.text(), "d");
    h.list.removeItem(1);   // the current entry itself
    EXPECT_EQ(h.list.listIndex(), -1);
    EXPECT_EQ(h.list.text(), "");
    EXPECT_THROW(h.list.setListIndex(5), std::out_of_range);
    h.list.clear();
    EXPECT_EQ(h.list.listCount(), 0);
}

TEST(ListBox, KeysMoveTheSelectionAndEnterPressesTheDefaultButton) {
    ListHarness h;
    for (int i = 0; i < 30; ++i) h.list.addItem("name" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    h.run("<Down>");
    EXPECT_EQ(h.list.listIndex(), 0);
    h.run("<PgDn>");
    EXPECT_EQ(h.list.listIndex(), 8);   // nine rows inside the border
    h.run("<End>");
    EXPECT_EQ(h.list.listIndex(), 29);
    EXPECT_EQ(h.list.topIndex(), 21);
    h.run("<Home><Down><Enter>");
    EXPECT_EQ(h.log, (std::vector<std::string>{"edit name01"}));
    h.run("n");   // a letter moves to the next entry starting with it
    EXPECT_EQ(h.list.listIndex(), 2);
}

TEST(ListBox, MouseClickPicksDoubleClickRaisesDblClickAndTheWheelScrolls) {
    ListHarness h;
    for (int i = 0; i < 20; ++i) h.list.addItem("golfer " + std::string(i < 10 ? "0" : "") + std::to_string(i));
    const Rect r = h.list.screenRect();
    h.term.click(r.row + 3, r.col + 2);
    runScript(h.app, h.term);
    EXPECT_EQ(h.list.listIndex(), 2);
    h.term.doubleClick(r.row + 4, r.col + 2);
    runScript(h.app, h.term);
    EXPECT_EQ(h.log, (std::vector<std::string>{"dbl golfer 03"}));
    h.term.wheel(r.row + 4, r.col + 2, 2);
    runScript(h.app, h.term);
    EXPECT_EQ(h.list.topIndex(), 6);
    EXPECT_EQ(h.list.listIndex(), 3);
}

}  // namespace
}  // namespace brambleton::tui
