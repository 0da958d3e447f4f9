// The main window: start-up, the first screen, the menu tree, the flight
// items of the report menus, the status line and the Edit commands.

#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>
#include <vector>

#include "forms_fixture.h"

namespace brambleton::forms {
namespace {

using testing::FormsTest;

// Puts a backslash before each character that has a meaning in a regex, so that item texts are
// matched literally: "Skins..." becomes "Skins\.\.\.". In the replacement, $& stands for the
// matched character. Without this the dots would match whatever follows "Skins".
std::string escapeRegex(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

// Base of the suites below. It adds a short name for the main window and helpers that read the
// painted screen and the flight items.
class MainWindowTest : public FormsTest {
protected:
    FrmGolf& w = forms.FRMGOLF;

    // Start-up with the tips closed by Enter.
    void startUp() {
        // The key is queued before the call because the tips are modal: startUp returns after they
        // are closed, so the closing key must already be in the script.
        term.press(tui::key::Enter);
        forms.startUp(std::nullopt);
    }

    // Screen rows from..to (inclusive), trailing blanks removed.
    [[nodiscard]] std::vector<std::string> rows(int from, int to) const {
        // A row inside a window ends in its border character, so nothing is cut there and its full
        // width is still compared. Rows outside a window, or beside a smaller one, lose their
        // trailing blanks.
        std::vector<std::string> out;
        for (int r = from; r <= to; ++r) {
            std::string line = row(r);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out.push_back(line);
        }
        return out;
    }

    // The screen column where text starts on row r, or -1.
    [[nodiscard]] int cellColumnOf(int r, std::u32string_view text) const {
        // Compares screen cells, not bytes of row(). The border "║" is one cell but three bytes in
        // UTF-8, so a find() on the row string would give an offset too large for styleAt. A text
        // wider than the screen never enters the loop and gives -1; an empty text gives 0.
        for (int c = 0; c + static_cast<int>(text.size()) <= tui::ScreenCols; ++c) {
            bool same = true;
            for (std::size_t k = 0; k < text.size() && same; ++k) {
                same = term.screen().at(r, c + static_cast<int>(k)).ch == text[k];
            }
            if (same) return c;
        }
        return -1;
    }

    // Captions of the shown items of one flight array.
    static std::vector<std::string> shownCaptions(const std::array<tui::MenuItem, FlightItemCount>& items) {
        // Keeps the order of the array, so comparing the result with a list checks visibility,
        // caption and order at once.
        std::vector<std::string> out;
        for (const auto& item : items) {
            if (item.visible) out.push_back(item.caption);
        }
        return out;
    }
};

// ---- Start-up ----

TEST_F(MainWindowTest, StartUpShowsTheTipsAloneThenTheMainWindow) {
    // Leftovers of an earlier file, set on purpose: the checks at the end would prove little if
    // the state already had its start-up values.
    S.FileName = "OLD.GLF";
    S.FilePath = "/tmp";
    S.DataChanged = true;
    // Queued ahead of the Enter that startUp() adds, so it runs while the tips are still open
    // inside forms.startUp.
    term.then([&] {
        EXPECT_TRUE(forms.frmHelp.isModal());
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(forms.frmHelp.caption, "A Few Helpful Tips");
        EXPECT_EQ(forms.frmHelp.Text1.text(),
                  "Press [F1] at any time to obtain help on what is expected at your current location.\r\n"
                  "Hold down the [Alt] key and press the highlighted letter to select a menu item, option or "
                  "command.\r\n"
                  "Press the [ESC] key to exit from any selected windows.");
        EXPECT_EQ(rows(4, 6), (std::vector<std::string>{
                                  "                      ╔═══════ A Few Helpful Tips ═══════╗",
                                  "                      ║┌────────────────────────────────┐║",
                                  "                      ║│Press [F1] at any time to      ▲│║",
                              }));
        // The top row is all blanks while the tips are open, so the main window's frame and title
        // have not been painted behind them.
        EXPECT_EQ(row(0).find_first_not_of(' '), std::string::npos);
    });
    startUp();

    EXPECT_FALSE(forms.frmHelp.isVisible());
    // The tips borrow the help window, so its ordinary caption must be back once they are closed.
    EXPECT_EQ(forms.frmHelp.caption, "Help");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(S.FileName, "Untitled");
    EXPECT_EQ(S.FilePath, "");
    EXPECT_FALSE(S.DataChanged);
}

// Calls forms.startUp directly, because the startUp() helper would queue an Enter as well.
TEST_F(MainWindowTest, EscAlsoClosesTheTips) {
    term.press(tui::key::Escape);
    forms.startUp(std::nullopt);
    EXPECT_FALSE(forms.frmHelp.isVisible());
    EXPECT_TRUE(w.isVisible());
}

// Compares the whole 25-row screen. Nothing is run or rendered after startUp(), so start-up itself
// must leave the finished picture, without Edit and Reports in the menu bar.
TEST_F(MainWindowTest, FirstScreen) {
    startUp();
    const std::string blank = "║                                                                              ║";
    const std::vector<std::string> expected = {
        "╔═════════════════════════════════ Brambleton ═════════════════════════════════╗",
        "║ File  Help                                                                   ║",
        blank,
        blank,
        blank,
        blank,
        blank,
        blank,
        blank,
        blank,
        blank,
        blank,
        blank,
        "║                                  ┌────────────────────────────────────┐      ║",
        "║                                  │                                    │      ║",
        "║                                  │             Brambleton             │      ║",
        "║                                  │            Version 2.0             │      ║",
        "║                                  │                                    │      ║",
        "║                                  │      Golf tournament scoring       │      ║",
        "║                                  │       Brambleton developers        │      ║",
        "║                                  │                                    │      ║",
        "║                                  └────────────────────────────────────┘      ║",
        blank,
        "║  Press Alt to choose commands                                                ║",
        "╚══════════════════════════════════════════════════════════════════════════════╝",
    };
    EXPECT_EQ(rows(0, 24), expected);
}

// ---- Menus ----

// The row shows a menu entry: the item text inside a box, blanks and an
// optional submenu arrow after it.
bool showsMenuEntry(const std::string& screenRow, const std::string& item) {
    // The item must start one blank after the left border and be followed by blanks, perhaps an
    // arrow, up to the right border. So "File" does not match the entry "Create New File", and
    // "Low Net" does not match "Low Net...". The group around the arrow matters: the arrow takes
    // several bytes, and the question mark has to cover all of them. A search, not a full match,
    // leaves room for other boxes on the same row.
    return std::regex_search(screenRow, std::regex("│ " + escapeRegex(item) + " *(► *)?│"));
}

struct MenuCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within the table.
    const char* name;
    std::vector<char> letters;  // Alt + the first, then the access letters within
    int firstRow;               // screen row of the first entry
    std::vector<std::string> items;
};

// FormsTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class MenuRows : public MainWindowTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuRows, OpenMenuShowsItsItemsRowByRow) {
    const MenuCase& c = GetParam();
    startUp();
    // Edit and Reports stay hidden until this call. The banner goes too, since it fills rows 13 to
    // 21 and the Reports menu, with 11 entries from row 3, reaches down to row 13 and its lower
    // edge to row 14.
    w.showEditAndReports();
    w.hideBanner();
    term.alt(c.letters.front());
    // For {'r', 's', 'o'} this is Alt+R, then s for Skins and o for Net - Carryover, which leaves
    // the innermost submenu open.
    for (std::size_t i = 1; i < c.letters.size(); ++i) term.type(std::string(1, c.letters[i]));
    // Runs during run(), while the menu is still open. It refers to locals of this test, so run()
    // has to play it before they go out of scope.
    term.then([&] {
        EXPECT_NE(row(1).find(" File  Edit  Reports  Help "), std::string::npos) << row(1);
        // Box edges above and below, one entry per row in between.
        const int last = c.firstRow + static_cast<int>(c.items.size()) - 1;
        // For Skins, with four entries from row 5, last is 8 and the edges belong on rows 4 and 9.
        // The lower edge also catches a surplus entry, which would push it further down.
        EXPECT_NE(row(c.firstRow - 1).find("┌"), std::string::npos) << row(c.firstRow - 1);
        for (int r = c.firstRow; r <= last; ++r) {
            const std::string& item = c.items[static_cast<std::size_t>(r - c.firstRow)];
            EXPECT_TRUE(showsMenuEntry(row(r), item)) << "row " << r << ": " << row(r) << "\nwanted: " << item;
        }
        EXPECT_NE(row(last + 1).find("└"), std::string::npos) << row(last + 1);
    });
    term.end();
    run();
}

// A submenu opens with its first entry level with the item that leads to it, which gives the
// firstRow values. Skins is third in Reports, so it starts on row 3 + 2 = 5; Net - Carryover is
// fourth in Skins, so its own submenu starts on row 5 + 3 = 8. Adding or moving an item shifts the
// rows of the submenus below it.
INSTANTIATE_TEST_SUITE_P(
    AllMenus, MenuRows,
    ::testing::Values(
        MenuCase{"File",
                 {'f'},
                 3,
                 {"Create New File", "Open Existing File", "Save", "Exit", "Import Golfers...", "Export Golfers..."}},
        MenuCase{"Edit",
                 {'e'},
                 3,
                 {"Tournament Setup", "Callaway Hidden Holes", "Course Handicap", "Add New Golfers",
                  "Edit Existing Golfers", "Course Par", "Competition Options", "Tee Sets...", "Best N Per Hole..."}},
        MenuCase{"Reports",
                 {'r'},
                 3,
                 {"Low Net...", "Low Gross...", "Skins...", "Teams...", "Stableford...", "Handicaps...",
                  "Team Handicaps...", "Scorecards...", "Starting Sheet...", "Alphabetical List...", "Cart Signs..."}},
        MenuCase{"Skins", {'r', 's'}, 5, {"Fixed Pot...", "Carryover...", "Net - Fixed Pot", "Net - Carryover"}},
        MenuCase{"StablefordWithoutFlights", {'r', 'b'}, 7, {" >> All Golfers"}},
        MenuCase{"NetSkinsCarryoverWithoutFlights", {'r', 's', 'o'}, 8, {" >> All Golfers"}},
        MenuCase{"Teams", {'r', 't'}, 6, {"Low Gross", "Low Net", "Best Ball", "Best N Gross", "Best N Net"}},
        MenuCase{"LowNetWithoutFlights", {'r', 'n'}, 3, {" >> All Golfers"}},
        MenuCase{"SkinsFixedPotWithoutFlights", {'r', 's', 'f'}, 5, {" >> All Golfers"}},
        MenuCase{"Help", {'h'}, 3, {"File", "Edit", "Reports", "About"}}),
    [](const ::testing::TestParamInfo<MenuCase>& p) { return std::string(p.param.name); });

TEST_F(MainWindowTest, BeforeAnyTournamentOnlyFileAndHelpOpenAndSaveCannotBeChosen) {
    startUp();
    EXPECT_FALSE(w.mnuEdit.visible);
    EXPECT_FALSE(w.mnuReports.visible);
    EXPECT_FALSE(w.mnuFileSaveAs.enabled);

    // Alt+E and Alt+R open nothing.
    term.alt('e');
    term.alt('r');
    term.then([&] {
        // Row 2 is where the upper edge of an opened menu would be, so an empty row 2 shows that
        // nothing was drawn either.
        EXPECT_FALSE(app.menuOpen());
        EXPECT_EQ(row(2), "║" + std::string(78, ' ') + "║");
    });
    // F10 opens the bar; Right goes from File to Help and back to File.
    term.f(10);
    // Right passes over the hidden Edit and Reports and lands on Help. The first entry tells the
    // two menus apart: "File" under Help, "Create New File" under File.
    term.press(tui::key::Right);
    term.press(tui::key::Down);
    term.then([&] { EXPECT_TRUE(showsMenuEntry(row(3), "File")) << row(3); });
    // Closes the opened menu but stays on the bar, so the next Right moves on from Help and wraps
    // round to File.
    term.press(tui::key::Escape);
    term.press(tui::key::Right);
    term.press(tui::key::Down);
    term.then([&] { EXPECT_TRUE(showsMenuEntry(row(3), "Create New File")) << row(3); });
    term.press(tui::key::Escape);
    term.press(tui::key::Escape);
    // Save's access letter is refused while the File menu stays open.
    term.alt('f');
    // Clearing the count has to be a step of the script. Called directly, it would run before any
    // key was played, and beeps from the earlier keys could be counted with the one expected here.
    term.then([&] { term.resetBeeps(); });
    term.type("s");
    term.then([&] {
        EXPECT_EQ(term.beeps(), 1);
        EXPECT_TRUE(app.menuOpen());
        // A failed ASSERT leaves this callback, not the whole test; that is enough to keep a
        // column of -1 away from styleAt.
        ASSERT_TRUE(showsMenuEntry(row(5), "Save")) << row(5);
        const int col = cellColumnOf(5, U"Save");
        ASSERT_GE(col, 0);
        EXPECT_EQ(term.styleAt(5, col), tui::Style::Disabled);
    });
    term.end();
    run();
}

TEST_F(MainWindowTest, ShowEditAndReportsAndHideBanner) {
    startUp();
    w.showEditAndReports();
    w.hideBanner();
    term.end();
    run();
    EXPECT_TRUE(w.mnuFileSaveAs.enabled);
    EXPECT_NE(row(1).find(" File  Edit  Reports  Help "), std::string::npos) << row(1);
    // Rows 2 to 22 include the banner's place, 13 to 21, and stop short of the status line on row
    // 23.
    for (int r = 2; r <= 22; ++r) EXPECT_EQ(row(r), "║" + std::string(78, ' ') + "║") << r;
}

// ---- Flight items ----

struct FlightCase {
    const char* name;
    // Indexed from 0, while the captions count from 1: entry 1 is flight 2. An empty text means
    // the flight is not described.
    std::array<const char*, 10> descs;
    std::vector<std::string> shown;
};

class FlightRule : public MainWindowTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(FlightRule, EverySubmenuShowsTheDescribedFlightsAndAllGolfers) {
    const FlightCase& c = GetParam();
    // The rule is applied to all ten indexes, the empty ones included. One call per index must
    // update every flight array, which the loop after it checks.
    for (int i = 0; i < 10; ++i) w.applyFlightItemRule(i, c.descs[static_cast<std::size_t>(i)]);
    for (auto* items : w.flightArrays()) EXPECT_EQ(shownCaptions(*items), c.shown);
}

// The flight number is padded to two places, so index 1 gives " 2. Ladies" and index 9 gives "10.
// Seniors". An ampersand is doubled in the caption, because a single one marks the access letter,
// as in "&Next Golfer".
INSTANTIATE_TEST_SUITE_P(
    Table, FlightRule,
    ::testing::Values(FlightCase{"None", {"", "", "", "", "", "", "", "", "", ""}, {" >> All Golfers"}},
                      FlightCase{"SecondAndTenth",
                                 {"", "Ladies", "", "", "", "", "", "", "", "Seniors"},
                                 {" 2. Ladies", "10. Seniors", " >> All Golfers"}},
                      FlightCase{"All",
                                 {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"},
                                 {" 1. A", " 2. B", " 3. C", " 4. D", " 5. E", " 6. F", " 7. G", " 8. H", " 9. I",
                                  "10. J", " >> All Golfers"}},
                      FlightCase{"AmpersandShownAsItself",
                                 {"Men & Women", "", "", "", "", "", "", "", "", ""},
                                 {" 1. Men && Women", " >> All Golfers"}}),
    [](const ::testing::TestParamInfo<FlightCase>& p) { return std::string(p.param.name); });

// There is no startUp() here: the state right after the windows are constructed must already be
// right.
TEST_F(MainWindowTest, WithNoFlightDescribedAtStartOnlyAllGolfersIsShown) {
    for (auto* items : w.flightArrays()) EXPECT_EQ(shownCaptions(*items), std::vector<std::string>{" >> All Golfers"});
}

// A cleared description changes visible and leaves the old caption in place, so a caption means
// something only while its item is visible. That is why shownCaptions tests visible first.
TEST_F(MainWindowTest, ClearingADescriptionHidesTheItemAndKeepsItsCaption) {
    w.applyFlightItemRule(3, "Juniors");
    w.applyFlightItemRule(3, "");
    for (auto* items : w.flightArrays()) {
        EXPECT_FALSE(items->at(3).visible);
        EXPECT_EQ(items->at(3).caption, " 4. Juniors");
    }
}

TEST_F(MainWindowTest, FlightSubmenusOnScreen) {
    startUp();
    w.showEditAndReports();
    w.hideBanner();
    w.applyFlightItemRule(1, "Ladies");
    // Stored as "Men && Boys" and painted with one ampersand, which the check on the screen row
    // below confirms.
    w.applyFlightItemRule(9, "Men & Boys");
    // Reports > Teams > Best Ball.
    term.alt('r');
    term.type("tb");
    term.then([&] {
        // Three entries on consecutive rows, the ampersand shown as itself.
        int first = -1;
        // Looks for the first entry instead of fixing its row. The entries after it must follow
        // without gaps, so the hidden flights 1 and 3 to 9 take up no rows.
        for (int r = 2; r < 24 && first < 0; ++r) {
            if (showsMenuEntry(row(r), " 2. Ladies")) first = r;
        }
        // Stops here if nothing was found; with first at -1 the checks below would read unrelated
        // rows.
        ASSERT_GE(first, 0) << term.text();
        EXPECT_TRUE(showsMenuEntry(row(first + 1), "10. Men & Boys")) << row(first + 1);
        EXPECT_TRUE(showsMenuEntry(row(first + 2), " >> All Golfers")) << row(first + 2);
        EXPECT_NE(row(first + 3).find("└"), std::string::npos) << row(first + 3);
    });
    term.end();
    run();
}

// ---- Report items ----

// A small tournament every report accepts: four golfers of flight 2 in two
// teams, all playing skins, on a course with every hole handicap entered.
class ReportItems : public MainWindowTest {
protected:
    // Golfers sit in slots 1 to 4, while the names array starts at 0. Integer division puts
    // golfers 1 and 2 in team 1 and golfers 3 and 4 in team 2.
    void SetUp() override {
        const std::array<const char*, 4> names = {"ADAMS", "BAKER", "CLARK", "DAVIS"};
        for (int g = 1; g <= 4; ++g) {
            const auto slot = static_cast<std::size_t>(g);
            T.GolferName[slot] = names[slot - 1];
            T.GolferHdcp[slot] = static_cast<std::int16_t>(g * 3);
            T.GolferTeam[slot] = static_cast<std::int16_t>((g + 1) / 2);
            T.GolferFlight[slot] = 2;
            T.SkinsPlayer[slot] = 0;
            // Scores run through 3, 4 and 5, so each golfer has a gross total of 6 * (3 + 4 + 5) =
            // 72. Golfers 1 and 4 have identical cards, since their slots differ by 3. On the
            // first hole the scores are 4, 5, 3 and 4.
            for (std::size_t h = 0; h < 18; ++h) T.HoleScore[slot][h] = static_cast<std::int16_t>(3 + (h + slot) % 3);
        }
        T.GolferCount = 4;
        for (std::size_t h = 0; h < 18; ++h) {
            forms.frmCourseInfo.txtHdcp[h].setText(" " + std::to_string(h + 1));
            T.HoleHdcp[h] = static_cast<std::int16_t>(h + 1);
        }
        // Index 1 is flight 2, the flight of all four golfers. This text and the skin amount are
        // repeated in expected(), and both places must change together.
        forms.frmOptions.txtDescFlt[1].setText("Ladies");
        forms.frmOptions.txtSkinAmount.setText("20");
        w.applyFlightItemRule(1, "Ladies");
        // Start-up comes after the data is filled in, so it may reset the file state but must
        // leave the tournament and the box texts as they are.
        startUp();
        w.showEditAndReports();
    }

    [[nodiscard]] reports::Report expected(reports::Kind kind, reports::Selection selection) const {
        // Builds the report directly from T and the same box values, without the windows.
        // Comparing with it shows that a menu item passes on the right kind, selection and inputs;
        // it does not check the report's contents by themselves.
        reports::BoxValues boxes;
        boxes.flightDesc[1] = "Ladies";
        boxes.skinAmount = "20";
        const reports::Outcome outcome = reports::build(kind, T, boxes, selection);
        // ASSERT cannot be used in a function that returns a value. After a refusal the empty
        // report keeps the test going, and it then fails on the comparison as well.
        EXPECT_FALSE(outcome.refused()) << outcome.refusal;
        return outcome.report.value_or(reports::Report{});
    }
};

TEST_F(ReportItems, EachFlightItemRunsItsReportWithItsIndex) {
    const std::vector<std::pair<FlightItems*, reports::Kind>> arrays = {
        {&w.flightItems(reports::Kind::LowNet), reports::Kind::LowNet},
        {&w.flightItems(reports::Kind::LowGross), reports::Kind::LowGross},
        {&w.flightItems(reports::Kind::SkinsFixedPot), reports::Kind::SkinsFixedPot},
        {&w.flightItems(reports::Kind::SkinsCarryover), reports::Kind::SkinsCarryover},
        {&w.flightItems(reports::Kind::TeamLowGross), reports::Kind::TeamLowGross},
        {&w.flightItems(reports::Kind::TeamLowNet), reports::Kind::TeamLowNet},
        {&w.flightItems(reports::Kind::BestBall), reports::Kind::BestBall},
    };
    for (const auto& [items, kind] : arrays) {
        // Flight index 1 is the flight that holds the golfers; the other selection is the All
        // Golfers item at the end of each array.
        for (const reports::Selection selection : {reports::Selection::flight(1), reports::AllGolfers}) {
            const std::size_t index = selection.itemIndex();
            const reports::Report report = expected(kind, selection);
            // Calls the handler directly, so this test covers what each item does, and the key
            // path is left to the next test.
            items->at(index).onClick();
            EXPECT_TRUE(forms.frmStanding.isVisible());
            EXPECT_EQ(forms.frmStanding.caption, report.title) << items->at(0).name << " " << index;
            EXPECT_EQ(forms.frmStanding.txtGrossScore.text(), report.text) << items->at(0).name << " " << index;
            // The status line must be back to its idle text once the report is shown.
            EXPECT_EQ(w.Label2.caption, "  Press Alt to choose commands");
            // Hidden again so that the visibility check of the next pass proves something new.
            forms.frmStanding.hide();
        }
    }
}

TEST_F(ReportItems, ChosenFromTheMenuByKeys) {
    // Reports > Low Net... > " 2. Ladies": Down skips the hidden flight 1.
    term.alt('r');
    term.type("n");
    // Enter takes the entry selected when the submenu opens. Flight 1 is hidden, so that is the
    // item at index 1, " 2. Ladies".
    term.press(tui::key::Enter);
    term.end();
    run();
    EXPECT_TRUE(forms.frmStanding.isVisible());
    EXPECT_EQ(forms.frmStanding.caption, expected(reports::Kind::LowNet, reports::Selection::flight(1)).title);
}

// ---- Status line ----

TEST_F(MainWindowTest, StatusLineWhileWorking) {
    startUp();
    w.setStatusWorking(true);
    // No script is run here, so the changed caption reaches the screen through an explicit render.
    app.render();
    EXPECT_EQ(w.Label2.caption, "  Press Alt to choose commands                   **Working**");
    EXPECT_EQ(row(23), "║  Press Alt to choose commands                   **Working**                  ║");
    w.setStatusWorking(false);
    app.render();
    EXPECT_EQ(row(23), "║  Press Alt to choose commands                                                ║");
}

// ---- Edit commands ----

class EditCommands : public MainWindowTest {
protected:
    void SetUp() override {
        startUp();
        w.showEditAndReports();
    }
};

TEST_F(EditCommands, AddNewGolfersOpensTheScoreSheetInAddMode) {
    // Starts from the opposite of what is expected, edit mode and a disabled name box, so the
    // command itself has to switch both.
    S.EntryMode = "EDIT";
    forms.frmScoreSht.txtGlfName.enabled = false;
    term.alt('e');
    term.type("a");
    term.end();
    run();
    EXPECT_EQ(S.EntryMode, "INPUT");
    EXPECT_TRUE(forms.frmScoreSht.isVisible());
    EXPECT_FALSE(forms.frmScoreSht.isModal());
    EXPECT_EQ(forms.frmScoreSht.caption, "Add New Golfers");
    EXPECT_EQ(forms.frmScoreSht.cmdNext.caption, "&Next Golfer");
    EXPECT_EQ(forms.frmScoreSht.cmdDone.caption, "&Done");
    EXPECT_TRUE(forms.frmScoreSht.txtGlfName.enabled);
    EXPECT_TRUE(forms.frmScoreSht.txtGlfName.hasFocus());
}

TEST_F(EditCommands, AddNewGolfersWhileTheSheetEditsAGolferKeepsTheEdit) {
    T.GolferCount = 1;
    T.GolferName[1] = "Ann";
    T.HoleScore[1][0] = 80;
    forms.frmGolferLIst.NameList.addItem("Ann");
    // The Edit button works on the selected entry, so the selection must be made before the click.
    forms.frmGolferLIst.NameList.setListIndex(0);
    forms.frmGolferLIst.show();
    forms.frmGolferLIst.cmdEdit.click();  // the sheet opens in edit mode
    ASSERT_EQ(S.EntryMode, "EDIT");
    term.alt('e');
    term.type("a");
    term.press(tui::key::Escape);  // Done finishes the edit
    term.end();
    run();
    // The one beep is the refusal of the Add command. Had it switched EntryMode to "INPUT",
    // closing the sheet would have stored Ann as golfer 2.
    EXPECT_EQ(term.beeps(), 1);
    EXPECT_EQ(T.GolferCount, 1) << "the golfer was stored a second time";
    EXPECT_EQ(T.HoleScore[1][0], 80);
}

TEST_F(EditCommands, EditExistingGolfersSelectsTheFirstEntry) {
    forms.frmGolferLIst.NameList.addItem("BAKER");
    forms.frmGolferLIst.NameList.addItem("ADAMS");
    term.alt('e');
    term.type("e");
    term.end();
    run();
    EXPECT_TRUE(forms.frmGolferLIst.isVisible());
    EXPECT_FALSE(forms.frmGolferLIst.isModal());
    EXPECT_EQ(forms.frmGolferLIst.NameList.listIndex(), 0);
}

TEST_F(EditCommands, EditExistingGolfersWithAnEmptyListSelectsNothing) {
    term.alt('e');
    term.type("e");
    term.end();
    run();
    EXPECT_TRUE(forms.frmGolferLIst.isVisible());
    // -1 means no selection; index 0 does not exist in an empty list.
    EXPECT_EQ(forms.frmGolferLIst.NameList.listIndex(), -1);
}

TEST_F(EditCommands, TournamentSetupIsModal) {
    term.alt('e');
    term.type("t");
    // A modal window holds up the command that opened it, so the check and the hide have to come
    // from within the script.
    term.then([&] {
        EXPECT_TRUE(forms.frmOptions.isModal());
        forms.frmOptions.hide();
    });
    term.end();
    run();
    EXPECT_FALSE(forms.frmOptions.isVisible());
}

TEST_F(EditCommands, TournamentSetupAlreadyOpenBesideTheMainWindowIsRaised) {
    forms.frmOptions.show();
    // Brings the main window back to the front, so that Alt+E reaches its menu bar and the command
    // then has to raise the other window.
    w.show();
    term.alt('e');
    term.type("t");
    term.end();
    run();
    EXPECT_TRUE(forms.frmOptions.isVisible());
    EXPECT_FALSE(forms.frmOptions.isModal());
    EXPECT_EQ(app.activeWindow(), &forms.frmOptions);
}

TEST_F(EditCommands, CourseAndHiddenHolesAreModeless) {
    term.alt('e');
    term.type("c");
    // The course window is in front after the first command. Showing the main window again must be
    // a step of the script, between the two menu choices.
    term.then([&] { w.show(); });
    term.alt('e');
    term.type("h");
    term.end();
    run();
    // Both windows are visible at the end: opening the second one did not need the first to be
    // closed.
    EXPECT_TRUE(forms.frmCourseInfo.isVisible());
    EXPECT_FALSE(forms.frmCourseInfo.isModal());
    EXPECT_TRUE(forms.frmCallaway.isVisible());
    EXPECT_FALSE(forms.frmCallaway.isModal());
}

}  // namespace
}  // namespace brambleton::forms
