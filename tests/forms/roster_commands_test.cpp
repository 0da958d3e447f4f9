// File > Import Golfers... and File > Export Golfers... through the menus, the
// real dialogs of the toolkit and files in a temporary directory.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../core/core_test_support.h"
#include "core/glf_file.h"
#include "core/roster.h"
#include "forms/roster_commands.h"
#include "forms_fixture.h"

namespace brambleton::forms {
namespace {

namespace fs = std::filesystem;
using core::test::fixture;
using core::test::readBytes;
using core::test::TempDir;

// The dump separates screen rows with line breaks, so the text looked for has to stand within one
// row.
bool has(const std::string& screen, std::string_view text) { return screen.find(text) != std::string::npos; }

// Input is scripted: keys and callbacks are queued in term first and consumed in that order once a
// dialog or run() reads them. A test therefore queues the answer to a message before the code that
// shows it runs.
class RosterCommandsTest : public testing::FormsTest {
protected:
    TempDir dir;
    // Members are initialised in order of declaration, so dir has to stay above this line.
    fs::path glf = dir / "two_golfers.GLF";
    std::vector<std::string> screens;  // captured while a dialog or message box was open
    int changes = 0;                   // calls of the tournament-changed hook

    // The two-golfer tournament opened as at start-up, with the main window's
    // menus reachable.
    void SetUp() override {
        // The tests open a copy, which leaves the shared fixture untouched and available for
        // comparison with the file on disk.
        fs::copy_file(fixture("two_golfers.GLF"), glf);
        forms.FRMGOLF.Form_Load();
        forms.FRMGOLF.show();
        forms.fileCommands.openFromCommandLine(glf.string());
        // Hooked up after the tournament is open, so changes starts at 0 whatever the opening
        // reports.
        forms.tournamentChangedListeners.emplace_back([this] { ++changes; });
    }
    void capture() {
        // The callback runs when the queue reaches it, so the picture shows the effect of the keys
        // queued before it and not of those after.
        term.then([this] { screens.push_back(term.text()); });
    }
    fs::path writeCsv(std::string_view content) {
        const fs::path path = dir / "field.csv";
        // Binary mode keeps the line ends exactly as given. The temporary stream closes at the end
        // of the statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // File > Import Golfers..., the file typed into the Open dialog, OK on the
    // message that follows.
    void importByMenu(const fs::path& csv) {
        term.alt('f');
        term.type("i");
        // screens[0] is the Open dialog; the second capture, screens[1], is the message with the
        // result.
        capture();
        term.type(csv.string() + "\r");
        capture();
        term.press(tui::key::Enter);
        run();
        // Input left over would mean that an expected dialog did not open to take it.
        EXPECT_EQ(term.pending(), 0U);
        ASSERT_EQ(screens.size(), 2U);
    }
};

TEST_F(RosterCommandsTest, ImportAddsAndUpdatesGolfersAndTheWindowsFollow) {
    // The lower-case name matches the stored Alice Fairway and updates her, while Aaron Able is
    // new: one updated, one added, and 2 + 1 = 3 golfers.
    importByMenu(writeCsv("Name,Handicap,Flight\r\nalice fairway,9,\r\nAaron Able,4.5,2\r\n"));
    EXPECT_TRUE(has(screens[0], "*.csv")) << screens[0];
    EXPECT_TRUE(has(screens[1], "1 golfer added, 1 updated")) << screens[1];
    EXPECT_TRUE(has(screens[1], "1 handicap was rounded to a whole number.")) << screens[1];

    EXPECT_EQ(T.GolferCount, 3);
    // The stored spelling wins over the one in the file.
    EXPECT_EQ(T.GolferName[1], "Alice Fairway");
    EXPECT_EQ(T.GolferHdcp[1], 9);
    EXPECT_EQ(T.GolferFlight[1], 1);  // blank is flight 1
    EXPECT_EQ(T.GolferTeam[1], 1) << "a column the file does not have stays as it was";
    EXPECT_EQ(T.GolferName[3], "Aaron Able");
    // 4.5 becomes 5, the one rounding that the message counts.
    EXPECT_EQ(T.GolferHdcp[3], 5);
    // The list is in name order, so Aaron comes first although his slot is 3.
    EXPECT_EQ(forms.frmGolferLIst.NameList.items(),
              (std::vector<std::string>{"Aaron Able", "Alice Fairway", "Bob Bunker"}));
    EXPECT_TRUE(S.DataChanged);
    // Two golfers changed, yet the hook runs once for the whole import.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(readBytes(glf), readBytes(fixture("two_golfers.GLF"))) << "the import itself saves nothing";
}

TEST_F(RosterCommandsTest, ARefusedImportChangesNothing) {
    const std::string before = core::formatTournament(T);
    importByMenu(writeCsv("Name,Team\r\nAaron Able,x\r\n"));
    EXPECT_TRUE(has(screens[1], "Nothing was imported; the file has these problems:")) << screens[1];
    EXPECT_TRUE(has(screens[1], "line 2: Team \"x\" is not a whole number from -32768 to 32767")) << screens[1];
    EXPECT_EQ(core::formatTournament(T), before);
    EXPECT_EQ(forms.frmGolferLIst.NameList.listCount(), 2);
    EXPECT_FALSE(S.DataChanged);
    EXPECT_EQ(changes, 0);
}

// A card open for editing holds the values from before an import: its Done
// must not put them back over what the file changed.
TEST_F(RosterCommandsTest, ACardOpenForEditingCannotUndoTheImport) {
    const auto scores = T.HoleScore[1];
    forms.FRMGOLF.mnuEditGolfersEdit.onClick();  // the list, its first golfer selected
    forms.frmGolferLIst.cmdEdit.click();
    run();
    ASSERT_TRUE(forms.frmScoreSht.isVisible());
    importByMenu(writeCsv("Name,Handicap\r\nAlice Fairway,3\r\n"));
    EXPECT_TRUE(has(screens[1], "0 golfers added, 1 updated")) << screens[0] << screens[1];
    // Both outcomes are accepted: the import may have closed the card, or it is still open and
    // Done is pressed here. Either way the handicap from the file must survive.
    if (forms.frmScoreSht.isVisible()) {
        term.alt('d');
        run();
    }
    EXPECT_FALSE(forms.frmScoreSht.isVisible());
    EXPECT_EQ(T.GolferHdcp[1], 3);
    EXPECT_EQ(T.HoleScore[1], scores) << "the card's scores stay as they were";
}

TEST_F(RosterCommandsTest, AnImportIntoTheStartUpTournamentMakesItATournament) {
    // SetUp has already opened a tournament, so the start-up state is rebuilt by hand: no golfers,
    // an empty list and hidden menus.
    T = core::Tournament{};
    forms.frmGolferLIst.NameList.clear();
    forms.FRMGOLF.mnuEdit.visible = forms.FRMGOLF.mnuReports.visible = false;
    term.press(tui::key::Enter);  // OK on the summary
    // No run() follows, because the summary takes the queued Enter inside this call. The data also
    // shows that "Golfer" serves as the name heading and that bare line feeds end a row.
    forms.rosterCommands.importBytes("Golfer\nAaron Able\n");
    EXPECT_EQ(term.pending(), 0U);
    EXPECT_EQ(T.GolferCount, 1);
    EXPECT_TRUE(forms.FRMGOLF.mnuEdit.visible);
    EXPECT_TRUE(forms.FRMGOLF.mnuReports.visible);
    EXPECT_TRUE(forms.FRMGOLF.mnuFileSaveAs.enabled);
}

TEST_F(RosterCommandsTest, AFileOfHeadingsAloneLeavesNothingToSave) {
    term.press(tui::key::Enter);  // OK on the summary
    // The second row has only empty cells; it adds nobody and does not mark the tournament as
    // changed.
    forms.rosterCommands.importBytes("Name,Handicap\r\n,\r\n");
    EXPECT_EQ(T.GolferCount, 2);
    EXPECT_FALSE(S.DataChanged);
}

TEST_F(RosterCommandsTest, ExportWritesEveryGolferToTheNameTyped) {
    term.alt('f');
    term.type("e");
    capture();
    // The typed name replaces the offered one and has no extension; the file is then found as
    // field.csv.
    term.type((dir / "field").string() + "\r");
    run();
    EXPECT_EQ(term.pending(), 0U);
    ASSERT_EQ(screens.size(), 1U);
    EXPECT_TRUE(has(screens[0], "Save As")) << screens[0];
    EXPECT_TRUE(has(screens[0], "two_golfers.csv")) << "the tournament's name is offered";
    EXPECT_EQ(readBytes(dir / "field.csv"), core::exportRoster(T));
    // The file starts with the UTF-8 byte order mark, directly before the first heading.
    EXPECT_TRUE(readBytes(dir / "field.csv").starts_with("\xEF\xBB\xBFName,Handicap,"));
}

TEST_F(RosterCommandsTest, AFailedExportSaysSo) {
    term.alt('f');
    term.type("e");
    term.type((dir / "missing" / "field.csv").string() + "\r");
    capture();
    term.press(tui::key::Enter);
    run();
    ASSERT_EQ(screens.size(), 1U);
    EXPECT_TRUE(has(screens[0], "Can't export golfers.")) << screens[0];
    // The export reports the missing directory and does not create it.
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST(CsvExtension, Table) {
    // Only the name without an extension gains one; .CSV keeps its capitals and .txt is not
    // replaced.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"field", "field.csv"}, {"field.CSV", "field.CSV"}, {"field.txt", "field.txt"}};
    for (const auto& [typed, saved] : cases) EXPECT_EQ(applyCsvExtension(typed), saved) << typed;
}

}  // namespace
}  // namespace brambleton::forms
