/*
 * Drives menus with scripted keys and mouse clicks on an in-memory terminal, then checks which
 * items fired, how often it beeped and what the screen shows. A shared fixture builds one menu
 * tree whose handlers append to a list, and the tests read the choices made from that list. Input
 * is queued first and consumed when the app runs. The menu keeps its state between runs, so a
 * later step starts from whatever an earlier one left open. Screen rows and columns count from
 * zero.
 */
#include <gtest/gtest.h>

#include <array>

#include "harness.h"
#include "tui/menu.h"

namespace brambleton::tui {
namespace {

using testing::script;

// A main window with File (New, Open, Save disabled, Exit), Reports (hidden at
// first) with a Low Net submenu of eleven items, and Help.
struct MenuHarness {
    MemoryTerminal term;
    App app{term};
    Window main{app};
    MenuBar bar;
    MenuItem mnuFile{"&File"}, mnuFileNew{"&New"}, mnuFileOpen{"&Open"}, mnuFileSave{"&Save"}, mnuFileExit{"E&xit"};
    MenuItem mnuReports{"&Reports"}, mnuReportsLowNet{"Low &Net..."};
    std::array<MenuItem, 11> mnuReportsLowNetFlight;
    MenuItem mnuHelp{"&Help"}, mnuHelpAbout{"&About"};
    std::vector<std::string> chosen;

    MenuHarness() {
        main.caption = "Main";
        main.menuBar = &bar;
        bar.add(mnuFile);
        bar.add(mnuReports);
        bar.add(mnuHelp);
        mnuFile.add(mnuFileNew);
        mnuFile.add(mnuFileOpen);
        mnuFile.add(mnuFileSave);
        mnuFile.add(mnuFileExit);
        mnuReports.add(mnuReportsLowNet);
        mnuReportsLowNet.add(mnuReportsLowNetFlight);
        mnuHelp.add(mnuHelpAbout);
        mnuFileSave.enabled = false;
        mnuReports.visible = false;
        for (MenuItem* item : {&mnuFileNew, &mnuFileOpen, &mnuFileSave, &mnuFileExit, &mnuHelpAbout}) {
            // The caption is read at the moment of the click, so a caption changed by a test shows
            // up in chosen. The handler keeps the fixture's address, so the fixture must not be
            // moved or copied.
            item->onClick = [this, item] { chosen.push_back(item->caption); };
        }
        for (std::size_t i = 0; i < mnuReportsLowNetFlight.size(); ++i) {
            MenuItem& item = mnuReportsLowNetFlight[i];
            // Index and caption differ by one: index 9 is shown as "Flight 10" but records "flight
            // 9". Only indexes 1, 9 and 10 are visible, which leaves gaps that the arrow keys have
            // to jump.
            item.caption = i < 10 ? "Flight " + std::to_string(i + 1) : " >> All Golfers";
            item.visible = i == 1 || i == 9 || i == 10;
            item.onClick = [this, i] { chosen.push_back("flight " + std::to_string(i)); };
        }
        app.setMainWindow(main);
        main.show();
    }
    // Doesn't close an open menu, so a second call goes on where the first one stopped.
    void run(std::string_view keys) {
        script(term, keys);
        runScript(app, term);
    }
};

struct MenuCase {
    const char* keys;
    std::vector<std::string> chosen;
    int beeps;
};

class MenuKeys : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuKeys, KeysChooseTheRightItem) {
    const MenuCase& c = GetParam();
    MenuHarness h;
    h.mnuReports.visible = true;
    h.run(c.keys);
    EXPECT_EQ(h.chosen, c.chosen) << c.keys;
    EXPECT_EQ(h.term.beeps(), c.beeps) << c.keys;
    EXPECT_FALSE(h.app.menuOpen()) << c.keys;
}

// Opening a menu highlights its first item. In the "flight 9" row, Alt+F opens File, Right moves
// to Reports with Low Net lit, Right again enters the submenu at index 1, and Down jumps to index
// 9, the next visible one. After F10, Left wraps from File to Help, but "a" beeps because Help is
// lit and not dropped down. Esc goes back one level, so an open menu takes two: one to the bar,
// one to leave it.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuKeys,
    ::testing::Values(MenuCase{"<A-f>o", {"&Open"}, 0},
                      MenuCase{"<A-f><Down><Down><Enter>", {"E&xit"}, 0},  // the disabled Save is skipped
                      MenuCase{"<A-f>s<Esc><Esc>", {}, 1},                 // a disabled item cannot be chosen
                      MenuCase{"<F10><Enter><Enter>", {"&New"}, 0},
                      MenuCase{"<F10><Right><Right><Down><Enter>", {"&About"}, 0},
                      MenuCase{"<F10><Left>a<Esc>", {}, 1},  // bar state: letters pick top menus only
                      MenuCase{"<A-f><Right><Right><Down><Enter>", {"flight 9"}, 0},  // submenu via Right
                      MenuCase{"<A-r>n<Up><Enter>", {"flight 10"}, 0},  // Up wraps to the last visible item
                      MenuCase{"<A-h><Left><Left>x", {"E&xit"}, 0}, MenuCase{"<A-f><Esc>h<Enter>", {"&About"}, 0}));

TEST(Menu, HiddenMenusCannotBeOpenedAndHiddenItemsTakeNoSpace) {
    MenuHarness h;
    h.run("<A-r>");
    EXPECT_FALSE(h.app.menuOpen());
    EXPECT_EQ(testing::cells(h.term, 1, 0, 20), "║ File  Help        ");
    h.mnuReports.visible = true;
    h.run("<A-r>n");
    EXPECT_TRUE(h.app.menuOpen());
    // The submenu shows exactly the three visible flight items.
    const std::string screen = h.term.text();
    EXPECT_NE(screen.find("Flight 2"), std::string::npos);
    EXPECT_NE(screen.find("Flight 10"), std::string::npos);
    // The trailing blank matters: without it the search would find "Flight 10".
    EXPECT_EQ(screen.find("Flight 1 "), std::string::npos);
    EXPECT_EQ(screen.find("Flight 3"), std::string::npos);
    // The submenu starts level with its parent item, at column 23, right after the parent's box in
    // columns 7 to 22. Its width of 19 is the longest visible caption, 15 characters, plus a
    // border and a blank on each side.
    EXPECT_EQ(testing::cells(h.term, 3, 7, 35), "│ Low Net... ► ││ Flight 2        │");
    EXPECT_EQ(testing::cells(h.term, 4, 23, 19), "│ Flight 10       │");
    EXPECT_EQ(testing::cells(h.term, 5, 23, 19), "│  >> All Golfers │");
    EXPECT_EQ(testing::cells(h.term, 6, 23, 19), "└─────────────────┘");
    h.run("<Esc><Esc><Esc>");
    EXPECT_FALSE(h.app.menuOpen());
}

TEST(Menu, CaptionsAndVisibilityChangeAtRunTime) {
    MenuHarness h;
    h.mnuFileOpen.caption = "&Open Existing File";
    h.mnuFileNew.visible = false;
    h.run("<A-f>");
    // With New hidden, Open takes the first row and the highlight, so Enter alone picks it.
    EXPECT_EQ(testing::cells(h.term, 3, 1, 22), "│ Open Existing File │");
    h.run("<Enter>");
    EXPECT_EQ(h.chosen, (std::vector<std::string>{"&Open Existing File"}));
}

TEST(Menu, AltLetterFromAModelessWindowReachesTheMainMenuUnlessAControlHasIt) {
    MenuHarness h;
    Window list(h.app);
    list.rect = {5, 10, 8, 30};
    CommandButton edit;
    edit.caption = "&Help me";
    edit.rect = {0, 0, 1, 10};
    list.add(edit);
    int clicks = 0;
    edit.onClick = [&] { ++clicks; };
    list.show();
    // The button and the Help menu both claim Alt+H, and the button in the active window wins. No
    // control there claims Alt+F, so that one goes on to the main menu.
    h.run("<A-h>");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(h.app.menuOpen());
    h.run("<A-f>o");
    EXPECT_EQ(h.chosen, (std::vector<std::string>{"&Open"}));
    // A modal window keeps the main menu out of reach.
    testing::ModalWithOk modal(h.app, {5, 10, 5, 20});
    script(h.term, "<A-f><F10><Esc>");
    // The keys are queued beforehand because showModal reads them itself. No key may be left
    // pending afterwards, which shows that the modal window took all three.
    modal.window.showModal();
    EXPECT_EQ(h.chosen.size(), 1u);
    EXPECT_EQ(h.term.pending(), 0u);
}

TEST(Menu, TheMainMenuUsedFromAModelessWindowLeavesThatWindowOnTop) {
    MenuHarness h;
    Window list(h.app);
    list.caption = "List";
    list.rect = {5, 10, 8, 30};
    TextBox box;
    box.rect = {0, 0, 1, 10};
    list.add(box);
    int lost = 0;
    box.onLostFocus = [&] { ++lost; };
    list.show();
    // The three rounds leave the menu from a drop-down, from the bar and by choosing an item. Only
    // the last adds to chosen.
    for (const char* keys : {"<A-f><Esc><Esc>", "<F10><Esc>", "<A-h>a"}) {
        SCOPED_TRACE(keys);
        h.run(keys);
        EXPECT_EQ(h.app.activeWindow(), &list);
        EXPECT_NE(h.term.row(5).find("List"), std::string::npos);
    }
    h.term.click(1, 3);  // "File" on the bar, then outside the menu
    h.term.click(20, 60);
    runScript(h.app, h.term);
    EXPECT_EQ(h.app.activeWindow(), &list);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(h.chosen, (std::vector<std::string>{"&About"}));
    // While the menu is open its bar is drawn over the window that covers it.
    list.rect = {0, 0, 8, 30};
    // The list now covers row 1, where the menu bar lies, so the bar shows there only while the
    // menu is active.
    h.run("<F10>");
    EXPECT_EQ(h.term.row(1).find(" File  Help"), 3u);  // after the 3-byte border
    h.run("<Esc>");
    EXPECT_EQ(h.term.row(1).find(" File  Help"), std::string::npos);
}

TEST(Menu, TheHighlightedItemKeepsItsAccessLetter) {
    MenuHarness h;
    h.mnuReports.visible = true;
    struct Case {
        const char* keys;
        int row, col;  // the access letter of the highlighted item (Low Net stays lit beside its submenu)
    };
    // The cases build on each other: Down moves within the File menu that the first case opened,
    // and Esc returns to the bar before Alt+R.
    for (const Case c : {Case{"<A-f>", 3, 3}, Case{"<Down>", 4, 3}, Case{"<Esc><A-r>n", 3, 13}}) {
        SCOPED_TRACE(c.keys);
        h.run(c.keys);
        EXPECT_EQ(h.term.styleAt(c.row, c.col), Style::MenuAccess);
        EXPECT_EQ(h.term.styleAt(c.row, c.col + 1), Style::MenuSelected);
    }
    // The lit top menu on the bar too.
    h.run("<Esc><Esc><Esc><F10>");
    EXPECT_EQ(h.term.styleAt(1, 2), Style::MenuAccess);
    EXPECT_EQ(h.term.styleAt(1, 3), Style::MenuSelected);
    // A disabled item shows none.
    h.run("<Esc><A-f>");
    // Save is the third item, on row 5 below New and Open, and column 3 is where its access letter
    // would be lit.
    EXPECT_EQ(h.term.styleAt(5, 3), Style::Disabled);
}

TEST(Menu, MouseOpensAMenuAndChoosesAnItem) {
    MenuHarness h;
    h.term.click(1, 3);  // "File" on the bar
    h.term.click(4, 4);  // its second item, Open
    runScript(h.app, h.term);
    EXPECT_EQ(h.chosen, (std::vector<std::string>{"&Open"}));
    h.term.click(1, 3);
    h.term.click(20, 40);  // outside: closes
    runScript(h.app, h.term);
    EXPECT_FALSE(h.app.menuOpen());
    EXPECT_EQ(h.chosen.size(), 1u);
}

}  // namespace
}  // namespace brambleton::tui
