#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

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
    h.list.addItem("a");  // in front: the current entry stays "d"
    EXPECT_EQ(h.list.listIndex(), 2);
    EXPECT_EQ(h.list.text(), "d");
    h.list.removeItem(0);
    EXPECT_EQ(h.list.text(), "d");
    h.list.removeItem(1);  // the current entry itself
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
    EXPECT_EQ(h.list.listIndex(), 8);  // nine rows inside the border
    h.run("<End>");
    EXPECT_EQ(h.list.listIndex(), 29);
    EXPECT_EQ(h.list.topIndex(), 21);
    h.run("<Home><Down><Enter>");
    EXPECT_EQ(h.log, (std::vector<std::string>{"edit name01"}));
    h.run("n");  // a letter moves to the next entry starting with it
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

// Accented letters of code page 437 sort with their base letter, still
// without regard to case: É (144) and é (130) with E, ñ (164) with N.
TEST(ListBox, AccentedLettersSortWithTheirBaseLetter) {
    ListHarness h;
    for (const char* name : {"\x90mile", "Zoe", "\x82va", "Eve", "Fay", "Ed", "Mu\xa4oz", "Munro", "~tilde"}) {
        h.list.addItem(name);
    }
    EXPECT_EQ(h.list.items(), (std::vector<std::string>{"Ed", "\x90mile", "\x82va", "Eve", "Fay", "Mu\xa4oz", "Munro",
                                                        "Zoe", "~tilde"}));
    EXPECT_EQ(ListBox::compare("\x82va", "EVA"), 0);
    EXPECT_LT(ListBox::compare("\x9a", "V"), 0) << "\xdc sorts as U";
}

// Each entry keeps its item data wherever sorting puts it.
TEST(ListBox, ItemDataTravelsWithItsEntry) {
    ListHarness h;
    h.list.addItemWithData("Sam", 1);
    h.list.addItemWithData("Amy", 2);
    h.list.addItemWithData("Sam", 3);
    h.list.addItem("Bo");  // no data of its own
    ASSERT_EQ(h.list.items(), (std::vector<std::string>{"Amy", "Bo", "Sam", "Sam"}));
    EXPECT_EQ(h.list.itemData(0), 2);
    EXPECT_EQ(h.list.itemData(1), 0);
    EXPECT_EQ(std::set<int>({h.list.itemData(2), h.list.itemData(3)}), (std::set<int>{1, 3}));
    const int third = h.list.itemData(3);
    h.list.removeItem(2);
    EXPECT_EQ(h.list.itemData(2), third);
    EXPECT_THROW((void)h.list.itemData(3), std::out_of_range);
    h.list.clear();
    h.list.addItemWithData("Cy", 9);
    EXPECT_EQ(h.list.itemData(0), 9);
}

// Letters typed within a second of each other choose the first name that
// starts with all of them; after a longer pause a letter starts over.
TEST(ListBox, TypedLettersFindTheNameThatStartsWithThem) {
    ListHarness h;
    std::chrono::steady_clock::time_point now{};
    h.list.clock = [&now] { return now; };
    for (const char* name : {"Jack", "Jane", "Joan", "John", "Jones", "Karl", "\x90mile", "Ed"}) h.list.addItem(name);
    const auto type = [&](std::string_view keys, std::chrono::milliseconds gap) {
        for (const char c : keys) {
            now += gap;
            h.run(std::string(1, c));
        }
        return h.list.text();
    };
    using std::chrono::milliseconds;
    struct Case {
        std::string keys;
        milliseconds gap;
        std::string chosen;
    };
    const std::vector<Case> cases = {
        {"joh", milliseconds(300), "John"},
        {"jk", milliseconds(1500), "Karl"},    // after the pause "k" starts over
        {"JONE", milliseconds(900), "Jones"},  // case does not matter; 0.9 s is still together
        {"jj", milliseconds(100), "Jane"},     // a repeated letter walks on: Jack, then Jane
        {"e", milliseconds(2000), "Ed"},
        {"em", milliseconds(2000), "\x90mile"},  // "e" walks on; "m" alone finds nothing and stays
        {"em", milliseconds(200), "\x90mile"},   // together: \x90 is an E
        {"xyz", milliseconds(200), "\x90mile"},  // nothing starts so: the choice stays
    };
    h.list.setListIndex(0);
    for (const Case& c : cases) {
        now += std::chrono::seconds(5);  // each case starts after a pause
        EXPECT_EQ(type(c.keys, c.gap), c.chosen) << c.keys;
    }
}

}  // namespace
}  // namespace brambleton::tui
