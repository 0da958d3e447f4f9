// The Tournament Setup window: layout, keys of its boxes, the skins amount's
// format, Done with the flight items, and the walk into the score sheet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms_fixture.h"

namespace brambleton::forms {
namespace {

using testing::FormsTest;

class SetupTest : public FormsTest {
protected:
    FrmOptions& w = forms.frmOptions;

    // The window as the user finds it beside the main window.
    void open() {
        forms.FRMGOLF.show();
        w.open(false);
    }
    // Focus-order position: 0 the name, 1..10 the flights, 11 skins, 12 Done.
    tui::Control* at(int position) {
        if (position == 0) return &w.txtCourseName;
        if (position == 11) return &w.txtSkinAmount;
        if (position == 12) return &w.cmdExit;
        return &w.txtDescFlt.at(static_cast<std::size_t>(position - 1));
    }
    void tabs(int n) {
        for (int i = 0; i < n; ++i) term.press(tui::key::Tab);
    }
};

TEST_F(SetupTest, FirstLook) {
    w.open(false);  // alone on the screen
    run();
    const std::vector<std::string> expected = {
        "             ╔═══════════════ Tournament Setup ════════════════╗",
        "             ║ Press [F1] for HELP                             ║",
        "             ║                                                 ║",
        "             ║                  Tournament Name                ║",
        "             ║                                                 ║",
        "             ║                                                 ║",
        "             ║  Flight         Flight Description              ║",
        "             ║                                                 ║",
        "             ║    1                                            ║",
        "             ║    2                                            ║",
        "             ║    3                                            ║",
        "             ║    4                                            ║",
        "             ║    5                                            ║",
        "             ║    6                                            ║",
        "             ║    7                                            ║",
        "             ║    8                                            ║",
        "             ║    9                                            ║",
        "             ║   10                                            ║",
        "             ║                                 ┌────────┐      ║",
        "             ║   Skin Amount:$                 │  Done  │      ║",
        "             ║                                 └────────┘      ║",
        "             ║  Use Alt + Highlighted letter to choose command ║",
        "             ╚═════════════════════════════════════════════════╝",
    };
    expectRows(1, expected);
    EXPECT_EQ(w.activeControl(), &w.txtCourseName);
    EXPECT_EQ(w.caption, "Tournament Setup");
    EXPECT_EQ(w.rect, (tui::Rect{1, 13, 23, 51}));
}

// Enter, Up and Down from every box; a dash of the table leaves the focus.
TEST_F(SetupTest, NavigationTable) {
    struct Case {
        int from;
        int keyCode;
        int to;
    };
    const std::vector<Case> cases = {
        {0, tui::key::Enter, 1},   {0, tui::key::Up, 0},      {0, tui::key::Down, 1},   {1, tui::key::Enter, 2},
        {1, tui::key::Up, 0},      {1, tui::key::Down, 2},    {5, tui::key::Enter, 6},  {5, tui::key::Up, 4},
        {5, tui::key::Down, 6},    {10, tui::key::Enter, 11}, {10, tui::key::Up, 9},    {10, tui::key::Down, 11},
        {11, tui::key::Enter, 12}, {11, tui::key::Up, 10},    {11, tui::key::Down, 12},
    };
    open();
    run();
    for (const Case& c : cases) {
        at(c.from)->setFocus();
        term.press(c.keyCode);
        run();
        EXPECT_EQ(w.activeControl(), at(c.to)) << "from " << c.from << " key " << c.keyCode;
    }
    EXPECT_EQ(term.beeps(), 0);
    // Enter is never typed into a box.
    EXPECT_EQ(w.txtDescFlt[4].text(), "");
}

// The caption rule for flights 1, 3 and 10 in all seven flight arrays, and
// a blanked description hiding its items at the next Done.
TEST_F(SetupTest, DoneShowsAndCaptionsTheFlightItems) {
    open();
    term.press(tui::key::Down);
    term.type("Mens");
    term.press(tui::key::Down);
    term.press(tui::key::Down);
    term.type("Ladies");
    for (int i = 0; i < 7; ++i) term.press(tui::key::Down);
    term.type("Seniors");
    term.alt('d');
    run();
    EXPECT_FALSE(w.isVisible());
    for (auto* items : forms.FRMGOLF.flightArrays()) {
        EXPECT_TRUE((*items)[0].visible);
        EXPECT_EQ((*items)[0].caption, " 1. Mens");
        EXPECT_FALSE((*items)[1].visible);
        EXPECT_TRUE((*items)[2].visible);
        EXPECT_EQ((*items)[2].caption, " 3. Ladies");
        EXPECT_EQ((*items)[9].caption, "10. Seniors");
        EXPECT_TRUE((*items)[9].visible);
        EXPECT_TRUE((*items)[10].visible);
    }

    // Reopened, the boxes hold what was typed; flight 3 is blanked.
    w.open(false);
    w.txtDescFlt[2].setFocus();
    term.press(tui::key::Backspace);  // the whole description is selected
    term.press(tui::key::Escape);
    run();
    EXPECT_EQ(w.txtDescFlt[0].text(), "Mens");
    EXPECT_EQ(w.txtDescFlt[2].text(), "");
    for (auto* items : forms.FRMGOLF.flightArrays()) {
        EXPECT_TRUE((*items)[0].visible);
        EXPECT_FALSE((*items)[2].visible);
        EXPECT_EQ((*items)[2].caption, " 3. Ladies");  // a hidden item keeps its caption
    }
}

TEST_F(SetupTest, DoneStoresTheNameAndTheSkinsAmountAndMarksTheTournamentChanged) {
    open();
    term.type("Spring Open");
    tabs(11);
    term.type("25");
    term.alt('d');
    run();
    EXPECT_EQ(T.TournamentName, "Spring Open");
    // Alt+D takes the focus to Done: the skins box is left, and formatted, first.
    EXPECT_EQ(T.SkinAmount, "    25.00");
    EXPECT_EQ(w.txtSkinAmount.text(), "    25.00");
    EXPECT_TRUE(S.DataChanged);
    // The window opens at the name box next time, its text selected.
    w.open(false);
    run();
    EXPECT_EQ(w.activeControl(), &w.txtCourseName);
    EXPECT_EQ(w.txtCourseName.selLength(), 11);
}

// Esc presses Done without moving the focus; the skins box is still left,
// and formatted, before the amount is taken, as with Alt+D.
TEST_F(SetupTest, EscInTheSkinsBoxFormatsTheAmountFirst) {
    open();
    tabs(11);
    term.type("7");
    term.press(tui::key::Escape);
    run();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.txtSkinAmount.text(), "     7.00");
    EXPECT_EQ(T.SkinAmount, "     7.00");
}

TEST_F(SetupTest, EscIsDone) {
    open();
    term.type("Club Cup");
    term.press(tui::key::Escape);
    run();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(T.TournamentName, "Club Cup");
    EXPECT_TRUE(S.DataChanged);
}

// Typed, then left: the numeric value in "####0.00" behind five blanks, the
// last nine characters; SkinAmount takes that text at Done.
TEST_F(SetupTest, SkinsAmountIsFormattedWhenLeft) {
    struct Case {
        std::string typed;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"7", "     7.00"},     {"12.5", "    12.50"},  {"", "     0.00"},  {".5", "     0.50"},
        {"99999", " 99999.00"}, {"1.005", "     1.01"}, {"0", "     0.00"}, {"1.2.3", "     1.20"},
    };
    open();
    run();
    for (const Case& c : cases) {
        w.txtSkinAmount.setText("");
        w.txtSkinAmount.setFocus();
        term.type(c.typed);
        term.press(tui::key::Enter);
        run();
        EXPECT_EQ(w.activeControl(), &w.cmdExit);
        EXPECT_EQ(w.txtSkinAmount.text(), c.shown) << "typed \"" << c.typed << "\"";
    }
    term.press(tui::key::Enter);  // Done
    run();
    EXPECT_EQ(T.SkinAmount, "     1.20");
    EXPECT_EQ(term.beeps(), 0);
}

TEST_F(SetupTest, ReturningToTheSkinsBoxSelectsAllNineCharacters) {
    open();
    tabs(11);
    term.type("7");
    term.press(tui::key::Tab);
    term.press(tui::key::Tab, true);
    run();
    EXPECT_EQ(w.activeControl(), &w.txtSkinAmount);
    EXPECT_EQ(w.txtSkinAmount.text(), "     7.00");
    EXPECT_EQ(w.txtSkinAmount.selStart(), 0);
    EXPECT_EQ(w.txtSkinAmount.selLength(), 9);
    term.type("3");
    run();
    EXPECT_EQ(w.txtSkinAmount.text(), "3");
    EXPECT_EQ(term.beeps(), 0);
}

// What the skins box takes: digits, "." and Backspace, five characters typed.
TEST_F(SetupTest, SkinsBoxKeys) {
    struct Case {
        std::string before;  // the box's text, caret at its end, nothing selected
        std::string typed;
        std::string after;
        int beeps;
    };
    const std::vector<Case> cases = {
        {"", "12.50", "12.50", 0},  {"", "123456", "12345", 1},
        {"", "1a", "1", 1},         {"", "$", "", 1},
        {"", "\"", "", 1},          {"", "-", "", 1},
        {"12345", "\b", "1234", 0}, {"     7.00", "1", "     7.00", 1},
    };
    open();
    run();
    for (const Case& c : cases) {
        w.txtSkinAmount.setFocus();
        w.txtSkinAmount.setText(c.before);
        w.txtSkinAmount.setSelStart(static_cast<int>(c.before.size()));
        term.resetBeeps();
        term.type(c.typed);
        run();
        EXPECT_EQ(w.txtSkinAmount.text(), c.after) << "typed \"" << c.typed << "\" after \"" << c.before << "\"";
        EXPECT_EQ(term.beeps(), c.beeps) << "typed \"" << c.typed << "\" after \"" << c.before << "\"";
        w.txtCourseName.setFocus();
    }
}

// The name and description boxes hold 30 characters; a 31st is refused
// unless part of the text is selected; a double quote is always refused.
TEST_F(SetupTest, ThirtyCharactersAndNoDoubleQuote) {
    const std::string thirty(30, 'x');
    for (tui::TextBox* box : {&w.txtCourseName, &w.txtDescFlt[0], &w.txtDescFlt[9]}) {
        SCOPED_TRACE(box->name);
        open();
        box->setFocus();
        term.resetBeeps();
        term.type(thirty + "y");
        run();
        EXPECT_EQ(box->text(), thirty);
        EXPECT_EQ(term.beeps(), 1);
        // One character selected: the typed one replaces it.
        term.press(tui::key::Left, true);
        term.type("y");
        run();
        EXPECT_EQ(box->text(), std::string(29, 'x') + "y");
        EXPECT_EQ(term.beeps(), 1);
        // Backspace still works at the limit.
        term.press(tui::key::Backspace);
        term.type("\"");
        run();
        EXPECT_EQ(box->text(), std::string(29, 'x'));
        EXPECT_EQ(term.beeps(), 2);
        // Every double quote is refused, wherever it comes.
        box->setText("");
        term.type("A \"B\"");
        run();
        EXPECT_EQ(box->text(), "A B");
        EXPECT_EQ(term.beeps(), 4);
        w.hide();
    }
}

TEST_F(SetupTest, FocusSelectsTheWholeName) {
    open();
    w.txtDescFlt[3].setText("Ladies");
    term.type("Old Name");
    term.press(tui::key::Tab);
    term.press(tui::key::Tab, true);
    term.type("New");
    run();
    w.txtDescFlt[3].setFocus();
    EXPECT_EQ(w.txtCourseName.text(), "New");
    EXPECT_EQ(w.txtDescFlt[3].selStart(), 0);
    EXPECT_EQ(w.txtDescFlt[3].selLength(), 6);
}

TEST_F(SetupTest, F1ShowsTheHelpOfEachKindOfBox) {
    struct Case {
        int position;
        std::string_view caption;
        std::string_view text;
    };
    const std::vector<Case> cases = {
        {0, "HELP-TOURNAMENT NAME",
         "The tournament name is used for reference only and will appear on Leader Board printouts.\r\n\r\n"},
        {4, "HELP-FLIGHTS (PgDn for more)",
         "Flights are used to separate golfers into competetive groups. \r\n\r\nEnter a flight description for the "
         "number of flights that your tournament requires. (Examples: Mens, Ladies)\r\n\r\nA flight description is not "
         "required if your tournament has only one flight.\r\n\r\nFlight descriptions that are entered will be added "
         "to "
         "the Report menu.\r\n\r\n"},
        {11, "HELP-SKINS (PgDn for more)",
         "Enter the amount that the Skins will be played for.\r\n\r\nIf you play Fixed Pot Skins, enter the total "
         "amount "
         "to be contributed by each golfer.\r\n\r\nIf you play Carryover Skins, enter the amount per hole to be "
         "contributed by each golfer.\r\n\r\nThis field is optional and may be left blank if your tournament does not "
         "involve skins."},
    };
    open();
    run();
    for (const Case& c : cases) {
        at(c.position)->setFocus();
        bool shown = false;
        term.f(1);
        term.then([&] {
            shown = forms.frmHelp.isVisible();
            EXPECT_EQ(forms.frmHelp.caption, c.caption);
            EXPECT_EQ(forms.frmHelp.Text1.text(), c.text);
        });
        term.press(tui::key::Escape);
        run();
        EXPECT_TRUE(shown) << c.caption;
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.activeControl(), at(c.position));
    }
}

// Create New File opens the window modally; its Done leads on to the score
// sheet, captioned for new golfers, with the focus in the name box.
TEST_F(SetupTest, DoneRightAfterCreateNewFileOpensTheScoreSheet) {
    forms.FRMGOLF.show();
    term.type("Spring Open");
    term.then([&] {
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.isModal());
    });
    term.alt('d');
    forms.fileCommands.createNewFile();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(T.TournamentName, "Spring Open");
    EXPECT_EQ(S.NewTournament, "yes");
    EXPECT_EQ(S.EntryMode, "INPUT");
    FrmScoreSht& sheet = forms.frmScoreSht;
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.caption, "Add New Golfers");
    EXPECT_EQ(app.activeWindow(), &sheet);
    EXPECT_EQ(app.focusedControl(), &sheet.txtGlfName);
}

TEST_F(SetupTest, DoneAfterTheWalkThroughOnlyHides) {
    S.NewTournament = "no";
    open();
    term.press(tui::key::Escape);
    run();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(forms.frmScoreSht.isVisible());
    EXPECT_EQ(S.EntryMode, "");
}

// From the Edit menu the window is modal; when Open Existing File already
// showed it beside the main window, opening it again only raises it.
TEST_F(SetupTest, ModalAndModeless) {
    forms.FRMGOLF.show();
    term.then([&] { EXPECT_TRUE(w.isModal()); });
    term.press(tui::key::Escape);
    w.open(true);
    EXPECT_FALSE(w.isVisible());

    // Open beside the main window, the Edit menu's command still makes it
    // modal.
    w.open(false);
    forms.frmCourseInfo.show();
    EXPECT_FALSE(w.isModal());
    term.then([&] {
        EXPECT_TRUE(w.isModal());
        EXPECT_EQ(app.activeWindow(), &w);
    });
    term.press(tui::key::Escape);
    w.open(true);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(term.pending(), 0U);
}

}  // namespace
}  // namespace brambleton::forms
