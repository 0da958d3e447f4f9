// The File menu's commands and the unsaved-changes prompt, through the real
// dialogs of the toolkit and files in a temporary directory.

#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "../core/core_test_support.h"
#include "core/glf_file.h"
#include "forms/file_commands.h"
#include "forms_fixture.h"
#include "os/file_lock.h"

namespace brambleton::forms {
namespace {

namespace fs = std::filesystem;
using core::test::fixture;
using core::test::inChild;
using core::test::readBytes;
using core::test::TempDir;
using testing::FormsTest;

// ---- Small helpers ----

// Makes dir the current directory for as long as it lives.
class InDirectory {
public:
    explicit InDirectory(const fs::path& dir) : old_(fs::current_path()) { fs::current_path(dir); }
    InDirectory(const InDirectory&) = delete;
    InDirectory& operator=(const InDirectory&) = delete;
    ~InDirectory() {
        std::error_code ec;
        fs::current_path(old_, ec);
    }

private:
    fs::path old_;
};

bool has(const std::string& screen, std::string_view text) { return screen.find(text) != std::string::npos; }

// ---- The extension rule ----

TEST(SaveExtension, Table) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"EAGLES", "EAGLES.GLF"}, {"eagles.txt", "eagles.glf"},       {"a.b.c", "a.glf"},  {"UNTITLED", "UNTITLED.GLF"},
        {"x.GLF", "x.glf"},       {"Spring Open", "Spring Open.GLF"}, {".hidden", ".glf"},
    };
    for (const auto& [typed, saved] : cases) EXPECT_EQ(applySaveExtension(typed), saved) << typed;
}

// ---- Commands ----

class FileCommandsTest : public FormsTest {
protected:
    TempDir dir;
    FileCommands& files = forms.fileCommands;
    std::vector<std::string> screens;  // captured while a message box or dialog was open

    // Looks at the screen at this point of the script.
    void capture() {
        term.then([this] { screens.push_back(term.text()); });
    }
    // The name box of a file dialog has the focus with its text selected:
    // typing replaces it, Enter is OK.
    void typeInDialog(const std::string& text) { term.type(text + "\r"); }
    void answer(char button) {  // 'y', 'n' or 'c' in the unsaved-changes prompt
        if (button == 'c') term.press(tui::key::Escape);
        else term.alt(button);
    }
    // A copy of a fixture in the temporary directory, opened as at start-up.
    fs::path openCopy(std::string_view name) {
        const fs::path copy = dir / name;
        fs::copy_file(fixture(name), copy);
        files.openFromCommandLine(copy.string());
        return copy;
    }
    void expectAllKeysUsed() { EXPECT_EQ(term.pending(), 0U) << "a dialog or box that should have come did not"; }
};

TEST_F(FileCommandsTest, OpenFromCommandLineFillsTheWindowsAndShowsTheGolferList) {
    const fs::path file = openCopy("two_golfers.GLF");
    EXPECT_EQ(S.FileName, "two_golfers.GLF");
    EXPECT_EQ(S.FilePath, dir.path().string());
    EXPECT_FALSE(S.DataChanged);
    EXPECT_EQ(T.GolferCount, 2);
    EXPECT_FALSE(forms.FRMGOLF.Label1.visible);
    EXPECT_TRUE(forms.FRMGOLF.mnuEdit.visible);
    EXPECT_TRUE(forms.FRMGOLF.mnuReports.visible);
    EXPECT_TRUE(forms.FRMGOLF.mnuFileSaveAs.enabled);

    // The reader's effects on the windows.
    EXPECT_EQ(forms.frmOptions.txtCourseName.text(), "Brambleton Spring Open");
    EXPECT_EQ(forms.frmOptions.txtSkinAmount.text(), "     5.00");
    EXPECT_EQ(forms.frmOptions.txtDescFlt[0].text(), "Men");
    EXPECT_EQ(forms.frmOptions.txtDescFlt[1].text(), "Ladies");
    EXPECT_EQ(forms.frmOptions.txtDescFlt[2].text(), "");
    EXPECT_TRUE(forms.FRMGOLF.flightItems(reports::Kind::BestBall)[1].visible);
    EXPECT_EQ(forms.FRMGOLF.flightItems(reports::Kind::LowNet)[1].caption, " 2. Ladies");
    EXPECT_FALSE(forms.FRMGOLF.flightItems(reports::Kind::LowNet)[2].visible);
    EXPECT_EQ(forms.frmCourseInfo.txtHdcp[0].text(), " 7");
    EXPECT_EQ(forms.frmCourseInfo.txtHdcp[17].text(), " 6");
    const auto& list = forms.frmGolferLIst.NameList;
    ASSERT_EQ(list.listCount(), 2);
    EXPECT_EQ(list.item(0), "Alice Fairway");
    EXPECT_EQ(list.item(1), "Bob Bunker");
    EXPECT_EQ(list.listIndex(), 0);
    EXPECT_TRUE(forms.frmGolferLIst.isVisible());
    EXPECT_FALSE(forms.frmGolferLIst.isModal());
    EXPECT_FALSE(app.busy());
}

TEST_F(FileCommandsTest, ATournamentWithoutGolfersOpensTheSetupWindowBesideTheMainWindow) {
    openCopy("empty.GLF");
    EXPECT_EQ(T.GolferCount, 0);
    EXPECT_TRUE(forms.frmOptions.isVisible());
    EXPECT_FALSE(forms.frmOptions.isModal());
    EXPECT_FALSE(forms.frmGolferLIst.isVisible());
}

TEST_F(FileCommandsTest, OpenThroughTheDialog) {
    const fs::path file = dir / "two_golfers.GLF";
    fs::copy_file(fixture("two_golfers.GLF"), file);
    capture();
    typeInDialog(file.string());
    files.openExistingFile();
    expectAllKeysUsed();
    ASSERT_EQ(screens.size(), 1U);
    EXPECT_TRUE(has(screens[0], "Open")) << screens[0];
    EXPECT_TRUE(has(screens[0], "*.glf")) << "the name box starts with the filter";
    EXPECT_EQ(S.FileName, "two_golfers.GLF");
    EXPECT_EQ(S.FilePath, dir.path().string());
    EXPECT_EQ(T.GolferCount, 2);
    EXPECT_TRUE(forms.frmGolferLIst.isVisible());
}

TEST_F(FileCommandsTest, CancellingTheOpenDialogReadsNothingAndHidesOnlyTheBanner) {
    term.press(tui::key::Escape);
    files.openExistingFile();
    expectAllKeysUsed();
    EXPECT_FALSE(forms.FRMGOLF.Label1.visible);
    EXPECT_FALSE(forms.FRMGOLF.mnuEdit.visible);
    EXPECT_FALSE(forms.FRMGOLF.mnuReports.visible);
    EXPECT_EQ(S.FileName, "Untitled");
    EXPECT_FALSE(forms.frmGolferLIst.isVisible());
    EXPECT_FALSE(forms.frmOptions.isVisible());
}

// A read that fails shows its message and brings up a new dialog; cancelling
// that one leaves nothing to save and no file named.
TEST_F(FileCommandsTest, AFailedReadShowsTheMessageAndTheDialogAgain) {
    const fs::path bad = dir / "cut.GLF";
    fs::copy_file(fixture("reports_truncated.GLF"), bad);
    S.DataChanged = true;
    S.FileName = "old.GLF";
    S.FilePath = dir.path().string();
    typeInDialog(bad.string());
    answer('n');
    capture();
    term.press(tui::key::Enter);  // OK on the message
    capture();
    term.press(tui::key::Escape);  // the second dialog
    files.openExistingFile();
    expectAllKeysUsed();
    ASSERT_EQ(screens.size(), 2U);
    EXPECT_TRUE(has(screens[0], "Can't open specified file.")) << screens[0];
    EXPECT_TRUE(has(screens[1], "Open")) << screens[1];
    EXPECT_EQ(S.FileName, "Untitled");
    EXPECT_EQ(S.FilePath, "");
    EXPECT_FALSE(S.DataChanged);
    EXPECT_FALSE(forms.frmGolferLIst.isVisible()) << "no step after a failed read";
}

// A file cut in the middle of its second golfer, opened over a tournament of
// eight: only the first golfer stays, nothing of the eight is left, and the
// damaged file cannot be written over.
TEST_F(FileCommandsTest, AFailedReadKeepsTheGolfersReadWholeAndNothingOfThePreviousTournament) {
    openCopy("reports_golden.GLF");
    ASSERT_EQ(T.GolferCount, 8);
    const std::string whole = readBytes(fixture("two_golfers.GLF"));
    std::size_t cut = 0;
    for (int line = 0; line < 55; ++line) cut = whole.find("\r\n", cut) + 2;  // golfer 2 begins on line 49
    const fs::path damaged = dir / "DAMAGED.GLF";
    std::ofstream(damaged, std::ios::binary) << whole.substr(0, cut);

    typeInDialog(damaged.string());
    term.press(tui::key::Enter);   // OK on the failure
    term.press(tui::key::Escape);  // the next dialog
    files.openExistingFile();
    expectAllKeysUsed();
    EXPECT_EQ(T.GolferCount, 1);
    EXPECT_EQ(T.GolferName[1], "Alice Fairway");
    for (std::size_t g = 2; g <= 8; ++g) {
        EXPECT_EQ(T.GolferName[g], "") << g;
        EXPECT_EQ(T.HoleScore[g][0], 0) << g;
    }
    EXPECT_EQ(forms.frmGolferLIst.NameList.items(), std::vector<std::string>{"Alice Fairway"});
    EXPECT_EQ(T.HiddenHole, (std::array<std::int16_t, 3>{-1, -1, -1})) << "not reached in the damaged file";
    EXPECT_EQ(S.FileName, "Untitled");
    EXPECT_EQ(S.FilePath, "");

    // The prompt's Yes asks for a name instead of writing the damaged file.
    S.DataChanged = true;
    answer('y');
    capture();
    term.press(tui::key::Escape);  // the Save dialog
    EXPECT_FALSE(files.promptUnsaved());
    expectAllKeysUsed();
    EXPECT_TRUE(has(screens.at(0), "Save As")) << screens[0];
    EXPECT_EQ(readBytes(damaged), whole.substr(0, cut));
}

TEST_F(FileCommandsTest, AFailedReadThenAGoodOneOpensTheGoodOne) {
    const fs::path good = dir / "two_golfers.GLF";
    fs::copy_file(fixture("two_golfers.GLF"), good);
    const fs::path bad = dir / "cut.GLF";
    fs::copy_file(fixture("reports_truncated.GLF"), bad);
    typeInDialog(bad.string());
    term.press(tui::key::Enter);  // OK on the message
    typeInDialog(good.string());
    files.openExistingFile();
    expectAllKeysUsed();
    EXPECT_EQ(S.FileName, "two_golfers.GLF");
    EXPECT_EQ(T.GolferCount, 2);
    EXPECT_TRUE(forms.frmGolferLIst.isVisible());
}

TEST_F(FileCommandsTest, AFileThatFailsAtStartUpShowsTheMessageThenTheOpenDialog) {
    capture();
    term.press(tui::key::Enter);  // OK on the message
    capture();
    term.press(tui::key::Escape);  // the Open dialog
    const fs::path bad = dir / "reports_truncated.GLF";
    fs::copy_file(fixture("reports_truncated.GLF"), bad);
    files.openFromCommandLine(bad.string());
    expectAllKeysUsed();
    ASSERT_EQ(screens.size(), 2U);
    EXPECT_TRUE(has(screens[0], "Can't open specified file.")) << screens[0];
    EXPECT_TRUE(has(screens[1], "Open")) << screens[1];
    EXPECT_EQ(S.FileName, "Untitled");
    EXPECT_FALSE(S.DataChanged);
}

TEST_F(FileCommandsTest, ARelativeNameAtStartUpIsTakenInTheCurrentDirectory) {
    fs::copy_file(fixture("two_golfers.GLF"), dir / "two_golfers.GLF");
    const InDirectory here(dir.path());
    files.openFromCommandLine("two_golfers.GLF");
    EXPECT_EQ(S.FileName, "two_golfers.GLF");
    EXPECT_EQ(fs::path(S.FilePath), fs::absolute(dir.path()));
    EXPECT_EQ(T.GolferCount, 2);
}

// Open with unsaved changes: the prompt's answers.
TEST_F(FileCommandsTest, OpenWithUnsavedChanges) {
    struct Case {
        char answer;
        bool read;          // the chosen file is read
        bool changedAfter;  // DataChanged afterwards
    };
    for (const Case c : {Case{'n', true, true}, Case{'c', false, true}, Case{'y', true, false}}) {
        SCOPED_TRACE(c.answer);
        TempDir here;
        const fs::path current = here / "current.GLF";
        fs::copy_file(fixture("empty.GLF"), current);
        const fs::path other = here / "other.GLF";
        fs::copy_file(fixture("two_golfers.GLF"), other);
        S.DataChanged = false;
        files.openFromCommandLine(current.string());
        forms.frmOptions.hide();
        forms.frmOptions.txtCourseName.setText("Changed");
        T.TournamentName = "Changed";
        S.DataChanged = true;

        typeInDialog(other.string());
        answer(c.answer);
        files.openExistingFile();
        expectAllKeysUsed();
        EXPECT_EQ(S.DataChanged, c.changedAfter);
        EXPECT_EQ(T.GolferCount, c.read ? 2 : 0);
        EXPECT_EQ(S.FileName, c.read ? "other.GLF" : "current.GLF");
        // The current tournament has no golfers: Cancel shows its setup window.
        EXPECT_EQ(forms.frmGolferLIst.isVisible(), c.read);
        EXPECT_EQ(forms.frmOptions.isVisible(), !c.read);
        if (c.answer == 'y') EXPECT_NE(readBytes(current).find("\"Changed\""), std::string::npos);
        else EXPECT_EQ(readBytes(current), readBytes(fixture("empty.GLF")));
        forms.frmGolferLIst.hide();
        forms.frmOptions.hide();
    }
}

// Negative values read from a file (a plus handicap, a team or a hole
// handicap below zero) are shown with their sign; Done on each window stores
// them back unchanged.
TEST_F(FileCommandsTest, NegativeValuesSurviveDoneOnEveryWindow) {
    core::Tournament written;
    written.GolferCount = 1;
    written.GolferName[1] = "Plus Two";
    written.GolferHdcp[1] = -2;
    written.GolferTeam[1] = -3;
    written.GolferFlight[1] = 1;
    written.SkinsPlayer[1] = 1;
    written.HoleScore[1][0] = 4;
    written.HoleHdcp[0] = -3;
    written.HiddenHole = {-3, 4, -1};
    const fs::path file = dir / "plus.GLF";
    std::ofstream(file, std::ios::binary) << core::formatTournament(written);
    files.openFromCommandLine(file.string());
    ASSERT_EQ(forms.frmScoreSht.txtGlfHdcp.text(), "") << "the sheet is filled only by Edit";
    EXPECT_EQ(forms.frmCourseInfo.txtHdcp[0].text(), "-3");

    forms.frmGolferLIst.cmdEdit.click();
    term.press(tui::key::Escape);  // the score sheet's Done
    run();
    forms.frmCourseInfo.show();
    term.press(tui::key::Escape);
    run();
    forms.frmCallaway.show();
    term.press(tui::key::Escape);
    run();
    EXPECT_EQ(T.GolferHdcp[1], -2);
    EXPECT_EQ(T.GolferTeam[1], -3);
    EXPECT_EQ(T.HoleHdcp[0], -3);
    EXPECT_EQ(T.HiddenHole, (std::array<std::int16_t, 3>{-3, 4, -1}));
}

// ---- The unsaved-changes prompt ----

TEST_F(FileCommandsTest, NoChangesProceedsWithoutAsking) {
    EXPECT_TRUE(files.promptUnsaved());
    EXPECT_EQ(term.presents(), 0) << "nothing was shown";
}

TEST_F(FileCommandsTest, ThePromptNamesTheFileWithoutTrailingBlanks) {
    S.DataChanged = true;
    S.FileName = "EAGLES.GLF  ";
    S.FilePath = dir.path().string();
    capture();
    answer('c');
    EXPECT_FALSE(files.promptUnsaved());
    ASSERT_EQ(screens.size(), 1U);
    EXPECT_TRUE(has(screens[0], "Save EAGLES.GLF?")) << screens[0];
    EXPECT_TRUE(has(screens[0], "Yes"));
    EXPECT_TRUE(has(screens[0], "No"));
    EXPECT_TRUE(has(screens[0], "Cancel"));
}

TEST_F(FileCommandsTest, PromptYesForATournamentWithAFileWritesItWithoutADialog) {
    const fs::path file = openCopy("two_golfers.GLF");
    forms.frmOptions.txtDescFlt[2].setText("Seniors");
    S.DataChanged = true;
    answer('y');
    EXPECT_TRUE(files.promptUnsaved());
    expectAllKeysUsed();
    EXPECT_FALSE(S.DataChanged);
    EXPECT_EQ(S.FileName, "two_golfers.GLF");
    // The writer takes the descriptions from the setup window's boxes.
    EXPECT_NE(readBytes(file).find("\"Seniors\"\r\n"), std::string::npos);
}

TEST_F(FileCommandsTest, PromptYesForANewTournamentRunsSave) {
    S.DataChanged = true;
    answer('y');
    typeInDialog((dir / "EAGLES").string());
    EXPECT_TRUE(files.promptUnsaved());
    expectAllKeysUsed();
    EXPECT_EQ(S.FileName, "EAGLES.GLF");
    EXPECT_EQ(S.FilePath, dir.path().string());
    EXPECT_FALSE(S.DataChanged);
    EXPECT_TRUE(fs::exists(dir / "EAGLES.GLF"));
}

TEST_F(FileCommandsTest, PromptYesThenCancellingTheSaveDialogStops) {
    S.DataChanged = true;
    answer('y');
    term.press(tui::key::Escape);
    EXPECT_FALSE(files.promptUnsaved());
    expectAllKeysUsed();
    EXPECT_EQ(S.FileName, "Untitled");
    EXPECT_TRUE(S.DataChanged);
}

TEST_F(FileCommandsTest, PromptNoAndCancel) {
    S.DataChanged = true;
    answer('n');
    EXPECT_TRUE(files.promptUnsaved());
    EXPECT_TRUE(S.DataChanged) << "No leaves DataChanged to the command";
    answer('c');
    EXPECT_FALSE(files.promptUnsaved());
    EXPECT_TRUE(S.DataChanged);
    expectAllKeysUsed();
}

// A write that fails is no save: the message comes, DataChanged stays true and
// the prompt stops the command.
TEST_F(FileCommandsTest, PromptYesWithAFailedWriteStops) {
    S.DataChanged = true;
    S.FileName = "T.GLF";
    S.FilePath = (dir / "gone").string();
    answer('y');
    capture();
    term.press(tui::key::Enter);  // OK on the failure
    EXPECT_FALSE(files.promptUnsaved());
    expectAllKeysUsed();
    ASSERT_EQ(screens.size(), 1U);
    EXPECT_TRUE(has(screens[0], "Can't save current file.")) << screens[0];
    EXPECT_TRUE(S.DataChanged);
}

// ---- Save ----

TEST_F(FileCommandsTest, SaveAppliesTheExtensionRuleAndWritesTheFile) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Eagles", "Eagles.GLF"}, {"eagles.txt", "eagles.glf"}, {"a.b.c", "a.glf"}, {"x.GLF", "x.glf"}};
    for (const auto& [typed, saved] : cases) {
        SCOPED_TRACE(typed);
        TempDir here;  // each name on its own: Eagles.GLF would be taken for eagles.glf
        S.DataChanged = true;
        typeInDialog((here / typed).string());
        files.save();
        expectAllKeysUsed();
        EXPECT_EQ(S.FileName, saved);
        EXPECT_EQ(S.FilePath, here.path().string());
        EXPECT_FALSE(S.DataChanged);
        EXPECT_EQ(readBytes(here / saved), core::formatTournament(T));
    }
}

TEST_F(FileCommandsTest, ANewTournamentsSaveDialogOffersUntitledInCapitals) {
    const InDirectory here(dir.path());
    capture();
    term.press(tui::key::Enter);  // accept the offered name
    files.save();
    expectAllKeysUsed();
    ASSERT_EQ(screens.size(), 1U);
    EXPECT_TRUE(has(screens[0], "Save As")) << screens[0];
    EXPECT_TRUE(has(screens[0], "UNTITLED")) << screens[0];
    EXPECT_EQ(S.FileName, "UNTITLED.GLF");
    EXPECT_TRUE(fs::exists(dir / "UNTITLED.GLF"));
}

TEST_F(FileCommandsTest, SaveStartsInTheFilesDirectoryAndReplacesItWithoutAsking) {
    const fs::path file = openCopy("two_golfers.GLF");
    T.TournamentName = "Renamed";
    forms.frmOptions.txtSkinAmount.setText("2.50");
    S.DataChanged = true;
    capture();
    term.type("two_golfers\r");  // a plain name: the dialog's directory
    files.save();
    expectAllKeysUsed();
    EXPECT_TRUE(has(screens.at(0), "TWO_GOLFERS.GLF")) << screens[0];
    EXPECT_EQ(S.FileName, "two_golfers.GLF");
    EXPECT_EQ(S.FilePath, dir.path().string());
    EXPECT_FALSE(S.DataChanged);
    EXPECT_EQ(readBytes(file).substr(0, 27), "2,\"Renamed\",\"2.50\"\r\n\"Men\"\r\n");
}

// The dialog offers the current name in capitals and the extension rule makes
// ".glf" of it; accepting it must still replace the file that was opened, not
// start a second file whose name differs only in letter case.
TEST_F(FileCommandsTest, AcceptingTheOfferedNameReplacesTheOpenedFile) {
    const fs::path file = openCopy("two_golfers.GLF");
    T.TournamentName = "Renamed";
    S.DataChanged = true;
    term.press(tui::key::Enter);  // TWO_GOLFERS.GLF as offered
    files.save();
    expectAllKeysUsed();
    EXPECT_EQ(S.FileName, "two_golfers.GLF");
    EXPECT_FALSE(S.DataChanged);
    EXPECT_EQ(readBytes(file).substr(0, 13), "2,\"Renamed\",\"");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"two_golfers.GLF"});
}

// The typed letter case holds: a file whose name differs only in case is
// another file and is left alone. Only the offered name of the tournament's
// own file, accepted unchanged in its directory, maps back to that file.
TEST_F(FileCommandsTest, SaveKeepsTheTypedLetterCase) {
    struct Case {
        std::vector<std::string> existing;
        std::string typed;
        std::string saved;
    };
    const std::vector<Case> cases = {
        {{}, "Eagles", "Eagles.GLF"},
        {{"ABC.GLF"}, "abc", "abc.GLF"},
        {{"spring.glf"}, "Spring.dat", "Spring.glf"},
        {{"eagles.GLF"}, "EAGLES.GLF", "EAGLES.glf"},
        {{"other.GLF"}, "EAGLES", "EAGLES.GLF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + " -> " + c.saved);
        TempDir here;
        for (const std::string& name : c.existing) std::ofstream(here / name) << "x";
        S.DataChanged = true;
        typeInDialog((here / c.typed).string());
        files.save();
        expectAllKeysUsed();
        EXPECT_EQ(S.FileName, c.saved);
        EXPECT_EQ(readBytes(here / c.saved), core::formatTournament(T));
        for (const std::string& name : c.existing) EXPECT_EQ(readBytes(here / name), "x") << name;
    }
}

// The offered capitals typed into another directory name a new file there.
TEST_F(FileCommandsTest, TheOfferedNameInAnotherDirectoryIsANewFile) {
    openCopy("two_golfers.GLF");
    TempDir other;
    S.DataChanged = true;
    typeInDialog((other / "TWO_GOLFERS.GLF").string());
    files.save();
    expectAllKeysUsed();
    EXPECT_EQ(S.FileName, "TWO_GOLFERS.glf");
    EXPECT_EQ(other.names(), std::vector<std::string>{"TWO_GOLFERS.glf"});
    EXPECT_EQ(readBytes(dir / "two_golfers.GLF"), readBytes(fixture("two_golfers.GLF")));
}

TEST_F(FileCommandsTest, CancellingSaveChangesNothing) {
    S.DataChanged = true;
    S.FileName = "keep.GLF";
    S.FilePath = dir.path().string();
    term.type("other");
    term.press(tui::key::Escape);
    files.save();
    expectAllKeysUsed();
    EXPECT_EQ(S.FileName, "keep.GLF");
    EXPECT_EQ(S.FilePath, dir.path().string());
    EXPECT_TRUE(S.DataChanged);
    EXPECT_FALSE(fs::exists(dir / "other.GLF"));
}

// Root may write anywhere, so the failures are made with paths no one can
// write: a directory that does not exist, and a "directory" that is a file.
TEST_F(FileCommandsTest, AFailedSaveShowsTheFailureAndKeepsTheChanges) {
    std::ofstream(dir / "plain") << "x";
    const std::vector<std::pair<fs::path, std::string>> cases = {
        {dir / "missing" / "T", "No such file or directory"},
        {dir / "plain" / "T", "Not a directory"},
    };
    for (const auto& [path, failure] : cases) {
        SCOPED_TRACE(path.string());
        screens.clear();
        S.DataChanged = true;
        typeInDialog(path.string());
        capture();
        term.press(tui::key::Enter);  // OK on the failure
        files.save();
        expectAllKeysUsed();
        ASSERT_EQ(screens.size(), 1U);
        EXPECT_TRUE(has(screens[0], failure)) << screens[0];
        EXPECT_TRUE(has(screens[0], " Can't save current file.")) << screens[0];
        EXPECT_TRUE(S.DataChanged);
        EXPECT_FALSE(fs::exists(path.parent_path() / "T.GLF"));
    }
}

// A small tmpfs, filled up, in a mount namespace of a child process.
TEST_F(FileCommandsTest, SavingOntoAFullDiskKeepsTheChangesAndTheOldFile) {
    const std::string outcome = inChild([this]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0) {
            const uid_t uid = ::geteuid();
            const gid_t gid = ::getegid();
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return "SKIP: no mount namespace";
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=16k") != 0) {
            return std::string("SKIP: cannot mount a tmpfs: ") + std::strerror(errno);
        }
        const std::string old = readBytes(fixture("two_golfers.GLF"));
        std::ofstream(dir / "T.GLF", std::ios::binary) << old;
        {
            std::ofstream fill(dir / "FILL", std::ios::binary);
            const std::string block(4096, 'x');
            while (fill.write(block.data(), static_cast<std::streamsize>(block.size())) && fill.flush()) {
            }
        }
        T.GolferCount = 0;
        S.DataChanged = true;
        typeInDialog((dir / "T").string());
        term.alt('y');  // T.GLF already exists: replace it
        capture();
        term.press(tui::key::Enter);
        files.save();
        std::string report = screens.size() == 1 && has(screens[0], "No space left on device Can't save current file.")
                                 ? "message"
                                 : "no message";
        report += S.DataChanged ? "; changes kept" : "; changes dropped";
        report += readBytes(dir / "T.GLF") == old ? "; old file whole" : "; old file damaged";
        return report;
    });
    if (outcome.rfind("SKIP:", 0) == 0) GTEST_SKIP() << outcome.substr(5);
    EXPECT_EQ(outcome, "message; changes kept; old file whole");
}

// ---- Exit ----

TEST_F(FileCommandsTest, ExitWithoutChangesEnds) {
    files.exitProgram();
    EXPECT_TRUE(app.quitting());
}

TEST_F(FileCommandsTest, ExitNeverSavedYesThenCancelTheDialogDoesNotEnd) {
    S.DataChanged = true;
    answer('y');
    term.press(tui::key::Escape);
    files.exitProgram();
    expectAllKeysUsed();
    EXPECT_FALSE(app.quitting());
    EXPECT_TRUE(S.DataChanged);
}

TEST_F(FileCommandsTest, ExitWithAFileYesRewritesItWithoutADialogAndEnds) {
    const fs::path file = openCopy("two_golfers.GLF");
    T.GolferName[1] = "Alice Sandtrap";
    S.DataChanged = true;
    answer('y');
    files.exitProgram();
    expectAllKeysUsed();
    EXPECT_TRUE(app.quitting());
    EXPECT_NE(readBytes(file).find("\"Alice Sandtrap\""), std::string::npos);
}

TEST_F(FileCommandsTest, ExitWhenTheWriteFailsDoesNotEnd) {
    S.DataChanged = true;
    S.FileName = "T.GLF";
    S.FilePath = (dir / "gone").string();
    answer('y');
    term.press(tui::key::Enter);  // OK on the failure
    files.exitProgram();
    expectAllKeysUsed();
    EXPECT_FALSE(app.quitting());
    EXPECT_TRUE(S.DataChanged);
}

TEST_F(FileCommandsTest, ExitAnswers) {
    S.DataChanged = true;
    answer('c');
    files.exitProgram();
    EXPECT_FALSE(app.quitting());
    answer('n');
    files.exitProgram();
    EXPECT_TRUE(app.quitting());
    expectAllKeysUsed();
}

// ---- Create New File ----

TEST_F(FileCommandsTest, CreateNewFileAfterNoStartsAFreshTournament) {
    openCopy("two_golfers.GLF");
    forms.frmScoreSht.txtGlfName.setText("Carol");
    forms.frmScoreSht.txtScore[4].setText("5");
    forms.frmScoreSht.OptSkin[0].setValue(true);
    forms.frmCallaway.txtHHole[0].setText(" 3");
    T.HiddenHole = {2, 5, 9};
    S.DataChanged = true;
    S.NewTournament = "no";
    forms.frmGolferLIst.hide();

    answer('n');
    bool setupModal = false;
    core::RunningState during;
    term.then([&] {
        setupModal = forms.frmOptions.isVisible() && forms.frmOptions.isModal();
        during = S;
    });
    term.press(tui::key::Escape);  // leave the setup window
    files.createNewFile();
    expectAllKeysUsed();

    EXPECT_TRUE(setupModal);
    EXPECT_EQ(during.FileName, "Untitled");
    EXPECT_EQ(during.FilePath, "");
    EXPECT_FALSE(during.DataChanged);
    EXPECT_EQ(during.NewTournament, "yes");

    EXPECT_EQ(T.GolferCount, 0);
    EXPECT_EQ(T.GolferName[1], "");
    EXPECT_EQ(T.GolferFlight[2], 1);
    EXPECT_EQ(T.SkinsPlayer[1], -1);
    EXPECT_EQ(T.HoleScore[2][0], 0);
    EXPECT_EQ(T.HoleHdcp[0], 0);
    EXPECT_EQ(T.HiddenHole, (std::array<std::int16_t, 3>{-1, -1, -1}));
    EXPECT_EQ(T.SkinAmount, "");
    EXPECT_EQ(forms.frmGolferLIst.NameList.listCount(), 0);
    EXPECT_EQ(forms.frmOptions.txtCourseName.text(), "");
    EXPECT_EQ(forms.frmOptions.txtSkinAmount.text(), "");
    for (const auto& box : forms.frmOptions.txtDescFlt) EXPECT_EQ(box.text(), "");
    for (const auto& box : forms.frmCourseInfo.txtHdcp) EXPECT_EQ(box.text(), "");
    for (const auto& box : forms.frmCallaway.txtHHole) EXPECT_EQ(box.text(), "");
    for (const auto& box : forms.frmScoreSht.txtScore) EXPECT_EQ(box.text(), "");
    EXPECT_EQ(forms.frmScoreSht.txtGlfName.text(), "");
    EXPECT_TRUE(forms.frmScoreSht.OptSkin[1].value());
    // Every report's flight items go, Skins and Teams as well as Low Net.
    for (auto* items : forms.FRMGOLF.flightArrays()) {
        for (std::size_t f = 0; f < 10; ++f) EXPECT_FALSE(items->at(f).visible) << f;
        EXPECT_TRUE(items->at(10).visible);
    }
    EXPECT_FALSE(forms.FRMGOLF.Label1.visible);
    EXPECT_TRUE(forms.FRMGOLF.mnuEdit.visible);
    EXPECT_TRUE(forms.FRMGOLF.mnuFileSaveAs.enabled);
}

TEST_F(FileCommandsTest, CreateNewFileWhileTheSetupWindowIsOpenBesideTheMainWindow) {
    openCopy("empty.GLF");  // a tournament without golfers leaves the setup window open
    ASSERT_TRUE(forms.frmOptions.isVisible());
    ASSERT_FALSE(forms.frmOptions.isModal());
    // It becomes modal: the menus wait for its Done, which leads on to the
    // score sheet.
    bool modal = false;
    term.then([&] { modal = forms.frmOptions.isVisible() && forms.frmOptions.isModal(); });
    term.press(tui::key::Escape);
    files.createNewFile();
    expectAllKeysUsed();
    EXPECT_TRUE(modal);
    EXPECT_FALSE(forms.frmOptions.isVisible());
    EXPECT_TRUE(forms.frmScoreSht.isVisible());
    EXPECT_EQ(forms.frmScoreSht.caption, "Add New Golfers");
    EXPECT_EQ(S.NewTournament, "yes");
}

TEST_F(FileCommandsTest, CreateNewFileCancelledAtThePromptKeepsEverything) {
    openCopy("two_golfers.GLF");
    S.DataChanged = true;
    answer('c');
    files.createNewFile();
    expectAllKeysUsed();
    EXPECT_FALSE(forms.frmOptions.isVisible());
    EXPECT_EQ(T.GolferCount, 2);
    EXPECT_EQ(S.FileName, "two_golfers.GLF");
    EXPECT_TRUE(S.DataChanged);
    EXPECT_EQ(forms.frmGolferLIst.NameList.listCount(), 2);
}

TEST_F(FileCommandsTest, CreateNewFileWhenThePromptsSaveFailsKeepsTheTournament) {
    openCopy("two_golfers.GLF");
    S.DataChanged = true;
    S.FilePath = (dir / "gone").string();
    answer('y');
    term.press(tui::key::Enter);  // OK on the failure
    files.createNewFile();
    expectAllKeysUsed();
    EXPECT_EQ(T.GolferCount, 2);
    EXPECT_TRUE(S.DataChanged);
    EXPECT_FALSE(forms.frmOptions.isVisible());
}

// ---- A card on the score sheet that is not stored ----

class UnstoredCardTest : public FileCommandsTest {
protected:
    FrmScoreSht& sheet = forms.frmScoreSht;
    std::function<void()> command(char which) {
        switch (which) {
        case 'x': return [this] { files.exitProgram(); };
        case 'n': return [this] { files.createNewFile(); };
        default: return [this] { files.openExistingFile(); };
        }
    }
    // A golfer typed into the add-mode sheet of a new tournament, not stored.
    void typeAnAddModeCard() {
        forms.FRMGOLF.show();
        sheet.openForAdding();
        term.type("Cy\r7");
        run();
    }
    bool asked(const std::string& screen) { return has(screen, FrmScoreSht::UnstoredCardQuestion); }
};

// Exit, Create New File and Open ask first; Yes stores the golfer as Done
// would, No drops it, Cancel stops the command. The unsaved-changes prompt
// comes after.
TEST_F(UnstoredCardTest, EachCommandAsksBeforeItDropsTheCard) {
    struct Case {
        char command;  // 'x' Exit, 'n' Create New File, 'o' Open
        char answer;
        bool stored;  // Cy is in the tournament when the unsaved-changes prompt asks
        bool goesOn;  // the command went past the question
    };
    const std::vector<Case> cases = {
        {'x', 'y', true, true}, {'x', 'n', false, true}, {'x', 'c', false, false},
        {'n', 'y', true, true}, {'n', 'n', false, true}, {'n', 'c', false, false},
        {'o', 'y', true, true}, {'o', 'n', false, true}, {'o', 'c', false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.command) + c.answer);
        T = core::Tournament{};
        S = core::RunningState{};
        forms.frmGolferLIst.NameList.clear();
        screens.clear();
        typeAnAddModeCard();
        capture();
        answer(c.answer);
        int golfersAtThePrompt = -1;
        if (c.goesOn) {
            // Then the unsaved-changes prompt (Open: its dialog, which comes
            // first); Cancel keeps the rest out.
            term.then([&] {
                golfersAtThePrompt = T.GolferCount;
                screens.push_back(term.text());
            });
            answer('c');
        }
        S.DataChanged = true;
        command(c.command)();
        expectAllKeysUsed();
        ASSERT_GE(screens.size(), 1U);
        EXPECT_TRUE(asked(screens[0])) << screens[0];
        if (c.goesOn) {
            ASSERT_EQ(screens.size(), 2U);
            EXPECT_TRUE(has(screens[1], c.command == 'o' ? "═ Open ═" : "Save Untitled?")) << screens[1];
            EXPECT_EQ(golfersAtThePrompt, c.stored ? 1 : 0);
        } else {
            EXPECT_EQ(screens.size(), 1U);
            EXPECT_TRUE(sheet.isVisible());
            EXPECT_EQ(sheet.txtGlfName.text(), "Cy");
        }
        EXPECT_EQ(T.GolferCount, c.stored ? 1 : 0);
        EXPECT_FALSE(app.quitting());
        sheet.closeEmpty();
    }
}

TEST_F(UnstoredCardTest, AnUntouchedSheetAsksNothing) {
    for (const char which : {'n', 'x'}) {  // Exit last: it ends the program
        SCOPED_TRACE(which);
        forms.FRMGOLF.show();
        sheet.openForAdding();
        S.DataChanged = false;
        if (which == 'n') term.press(tui::key::Escape);  // the setup window's Done
        command(which)();
        expectAllKeysUsed();
    }
    EXPECT_TRUE(app.quitting());
}

// Edit mode: a change counts, the values the golfer was opened with do not
// (a flight stored as 0 is shown blank and would be stored as 1).
TEST_F(UnstoredCardTest, AnEditedGolferCountsOnlyWhenChanged) {
    openCopy("two_golfers.GLF");
    T.GolferFlight[1] = 0;
    forms.frmGolferLIst.cmdEdit.click();
    EXPECT_FALSE(sheet.holdsUnstoredCard());
    term.type("9");
    run();
    EXPECT_TRUE(sheet.holdsUnstoredCard());

    // Yes writes the change into the golfer's slot before Exit goes on.
    answer('y');
    answer('n');  // the unsaved-changes prompt
    files.exitProgram();
    expectAllKeysUsed();
    EXPECT_EQ(T.HoleScore[1][0], 9);
    EXPECT_EQ(T.GolferCount, 2);
    EXPECT_TRUE(app.quitting());
}

// A card without a name cannot be stored: Yes asks for the name and stops.
TEST_F(UnstoredCardTest, YesWithoutANameKeepsTheSheetForTheName) {
    forms.FRMGOLF.show();
    sheet.openForAdding();
    term.press(tui::key::Enter);  // to the handicap box
    term.type("12");
    run();
    answer('y');
    files.exitProgram();
    expectAllKeysUsed();
    EXPECT_FALSE(app.quitting());
    EXPECT_EQ(T.GolferCount, 0);
    EXPECT_EQ(app.focusedControl(), &sheet.txtGlfName);
    EXPECT_EQ(term.beeps(), 1);
}

// Open and Create New File hide the sheet, so that a card of one tournament
// is never stored into the next.
TEST_F(UnstoredCardTest, OpenAndNewHideTheSheet) {
    const fs::path other = dir / "other.GLF";
    fs::copy_file(fixture("two_golfers.GLF"), other);
    openCopy("reports_golden.GLF");
    forms.frmGolferLIst.cmdEdit.click();
    ASSERT_TRUE(sheet.isVisible());
    typeInDialog(other.string());
    files.openExistingFile();
    expectAllKeysUsed();
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_TRUE(sheet.txtGlfName.enabled);
    EXPECT_EQ(sheet.txtGlfName.text(), "");
    EXPECT_EQ(readBytes(other), readBytes(fixture("two_golfers.GLF")));

    forms.frmGolferLIst.cmdEdit.click();
    ASSERT_TRUE(sheet.isVisible());
    term.press(tui::key::Escape);  // the setup window's Done
    files.createNewFile();
    expectAllKeysUsed();
    // The setup window's Done opened the sheet again, empty and in add mode.
    EXPECT_EQ(sheet.caption, "Add New Golfers");
    EXPECT_EQ(sheet.txtGlfName.text(), "");
}

// ---- Every opener of add mode ----

// Create New File while the sheet edits a golfer, then the setup window's
// Done: the full add-mode state, so a name can be typed.
TEST_F(UnstoredCardTest, CreateNewFileOverAnEditGivesTheFullAddMode) {
    openCopy("two_golfers.GLF");
    forms.frmGolferLIst.cmdEdit.click();
    ASSERT_EQ(S.EntryMode, "EDIT");
    term.press(tui::key::Escape);  // the setup window's Done
    files.createNewFile();
    expectAllKeysUsed();
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(S.EntryMode, "INPUT");
    EXPECT_TRUE(sheet.txtGlfName.enabled);
    EXPECT_TRUE(sheet.cmdNext.visible);
    EXPECT_EQ(sheet.cmdNext.caption, "&Next Golfer");
    EXPECT_EQ(app.focusedControl(), &sheet.txtGlfName);
    term.type("Dee");
    term.alt('d');
    run();
    EXPECT_EQ(T.GolferCount, 1);
    EXPECT_EQ(T.GolferName[1], "Dee");
}

// During the new-tournament walk-through, Edit > Tournament Setup > Done while
// a golfer is being edited: the sheet leaves the edit first and nothing is
// stored twice.
TEST_F(UnstoredCardTest, SetupDoneOverAnEditNeverStoresTheGolferTwice) {
    for (const char edited : {'u', 'y', 'n', 'c'}) {  // untouched, or changed and answered
        SCOPED_TRACE(edited);
        T = core::Tournament{};
        forms.frmGolferLIst.NameList.clear();
        S.NewTournament = "yes";
        forms.FRMGOLF.show();
        sheet.openForAdding();
        term.type("Amy");
        term.alt('n');
        run();
        ASSERT_EQ(T.GolferCount, 1);
        forms.frmGolferLIst.show();
        forms.frmGolferLIst.NameList.setListIndex(0);
        forms.frmGolferLIst.cmdEdit.click();
        if (edited != 'u') {
            term.type("5");
            run();
        }
        term.press(tui::key::Escape);  // the setup window's Done
        if (edited != 'u') answer(edited);
        forms.frmOptions.open(true);
        expectAllKeysUsed();
        EXPECT_EQ(T.HoleScore[1][0], edited == 'y' ? 5 : 0);
        if (edited == 'c') {
            EXPECT_EQ(S.EntryMode, "EDIT") << "the edit goes on";
            sheet.closeEmpty();
            continue;
        }
        EXPECT_EQ(S.EntryMode, "INPUT");
        EXPECT_EQ(sheet.caption, "Add New Golfers");
        EXPECT_EQ(sheet.txtGlfName.text(), "");
        EXPECT_TRUE(sheet.txtGlfName.enabled);
        EXPECT_TRUE(sheet.cmdNext.visible);
        term.alt('d');  // Done on the empty sheet stores nothing
        run();
        EXPECT_EQ(T.GolferCount, 1);
        EXPECT_EQ(forms.frmGolferLIst.NameList.listCount(), 1);
    }
}

// ---- Two programs, one file ----

// Another lock on the file (another Brambleton): Open asks first, with No the
// default; No reads nothing, Yes reads the file.
TEST_F(FileCommandsTest, AFileOpenElsewhereIsReadOnlyWhenAsked) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        TempDir here;
        const fs::path file = here / "TWIN.GLF";
        fs::copy_file(fixture("two_golfers.GLF"), file);
        const os::FileLock elsewhere = os::FileLock::take(file.string());
        T = core::Tournament{};
        S = core::RunningState{};
        screens.clear();
        typeInDialog(file.string());
        capture();
        if (yes) term.alt('y');
        else term.press(tui::key::Enter);  // No is the default
        files.openExistingFile();
        expectAllKeysUsed();
        ASSERT_EQ(screens.size(), 1U);
        const std::string question =
            "TWIN.GLF is open in another Brambleton (process " + std::to_string(::getpid()) + "). Open it anyway?";
        EXPECT_TRUE(has(screens[0], question)) << screens[0];
        EXPECT_EQ(T.GolferCount, yes ? 2 : 0);
        EXPECT_EQ(S.FileName, yes ? "TWIN.GLF" : "Untitled");
        forms.frmGolferLIst.hide();
        forms.frmOptions.hide();
    }
}

// The lock is held while the file is the tournament's, follows it through a
// save, and goes with the next Open or Create New File.
TEST_F(FileCommandsTest, TheLockLastsAsLongAsTheFileIsTheTournaments) {
    const fs::path file = openCopy("two_golfers.GLF");
    const auto heldElsewhere = [&](const fs::path& p) { return os::FileLock{}.otherHolder(p.string()).has_value(); };
    EXPECT_TRUE(heldElsewhere(file));
    S.DataChanged = true;
    answer('y');
    EXPECT_TRUE(files.promptUnsaved());  // written without a dialog
    EXPECT_TRUE(heldElsewhere(file)) << "the new file is locked again";

    const fs::path other = dir / "other.GLF";
    fs::copy_file(fixture("empty.GLF"), other);
    typeInDialog(other.string());
    files.openExistingFile();
    expectAllKeysUsed();
    EXPECT_FALSE(heldElsewhere(file));
    EXPECT_TRUE(heldElsewhere(other));

    term.press(tui::key::Escape);  // the setup window's Done
    files.createNewFile();
    expectAllKeysUsed();
    EXPECT_FALSE(heldElsewhere(other));
}

// The file changed on disk since it was read (another scorer saved it): Save
// and the prompt's Yes ask before they replace it, with No the default; No
// writes nothing and counts as a failed save.
TEST_F(FileCommandsTest, AFileChangedOnDiskIsReplacedOnlyWhenAsked) {
    struct Case {
        const char* name;
        bool viaPrompt;  // the unsaved-changes prompt's Yes, else Save
        bool yes;
    };
    for (const Case c : {Case{"Save, No", false, false}, Case{"Save, Yes", false, true},
                         Case{"prompt, No", true, false}, Case{"prompt, Yes", true, true}}) {
        SCOPED_TRACE(c.name);
        TempDir here;
        const fs::path file = here / "TWIN.GLF";
        fs::copy_file(fixture("two_golfers.GLF"), file);
        S.DataChanged = false;
        files.openFromCommandLine(file.string());
        forms.frmGolferLIst.hide();
        const std::string theirs = readBytes(fixture("reports_golden.GLF"));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << theirs;
        S.DataChanged = true;
        screens.clear();
        if (c.viaPrompt) answer('y');
        else term.press(tui::key::Enter);  // the Save dialog's offer
        capture();
        if (c.yes) term.alt('y');
        else term.press(tui::key::Enter);  // No is the default
        const bool written = c.viaPrompt ? files.promptUnsaved() : (files.save(), !S.DataChanged);
        expectAllKeysUsed();
        ASSERT_EQ(screens.size(), 1U);
        EXPECT_TRUE(has(screens[0], "TWIN.GLF has changed on disk since it was opened. Replace it?")) << screens[0];
        EXPECT_EQ(written, c.yes);
        EXPECT_EQ(S.DataChanged, !c.yes);
        EXPECT_EQ(readBytes(file) == theirs, !c.yes);
        if (c.yes) {
            // Written here, the file is as this program left it: no question.
            S.DataChanged = true;
            answer('y');
            EXPECT_TRUE(files.promptUnsaved());
            expectAllKeysUsed();
        }
    }
}

// Save onto an existing file that is not the tournament's own (last week's
// tournament, or one open in another Brambleton) asks first, with No the
// default; No writes nothing and keeps the tournament's name, Yes replaces it.
TEST_F(FileCommandsTest, SaveOntoAnotherExistingFileAsksFirst) {
    struct Case {
        const char* name;
        bool heldElsewhere;
        bool yes;
    };
    for (const Case c : {Case{"exists, No", false, false}, Case{"exists, Yes", false, true},
                         Case{"held, No", true, false}, Case{"held, Yes", true, true}}) {
        SCOPED_TRACE(c.name);
        TempDir here;
        const fs::path own = here / "O.GLF";
        const fs::path other = here / "F.GLF";
        fs::copy_file(fixture("two_golfers.GLF"), own);
        fs::copy_file(fixture("reports_golden.GLF"), other);
        const std::string before = readBytes(other);
        os::FileLock elsewhere;
        if (c.heldElsewhere) elsewhere = os::FileLock::take(other.string());
        S.DataChanged = false;
        files.openFromCommandLine(own.string());
        forms.frmGolferLIst.hide();
        S.DataChanged = true;
        screens.clear();
        typeInDialog("F");
        capture();
        if (c.yes) term.alt('y');
        else term.press(tui::key::Enter);  // No is the default
        files.save();
        expectAllKeysUsed();
        ASSERT_EQ(screens.size(), 1U);
        const std::string question = c.heldElsewhere ? "F.GLF is open in another Brambleton (process " +
                                                           std::to_string(::getpid()) + "). Replace it?"
                                                     : "F.GLF already exists. Replace it?";
        EXPECT_TRUE(has(screens[0], question)) << screens[0];
        EXPECT_EQ(readBytes(other) == before, !c.yes);
        EXPECT_EQ(S.DataChanged, !c.yes);
        EXPECT_EQ(S.FileName, c.yes ? "F.GLF" : "O.GLF");
        EXPECT_EQ(readBytes(own), readBytes(fixture("two_golfers.GLF")));
    }
}

// The tournament's own file, and a name no file has yet, are saved without a
// new question; a link to the own file counts as the own file.
TEST_F(FileCommandsTest, SaveOntoTheOwnFileOrANewNameAsksNothing) {
    const fs::path file = openCopy("two_golfers.GLF");
    fs::create_symlink(file, dir / "LINK.GLF");
    for (const char* typed : {"two_golfers", "LINK", "NEW"}) {
        SCOPED_TRACE(typed);
        S.DataChanged = true;
        typeInDialog(typed);
        files.save();
        expectAllKeysUsed();
        EXPECT_FALSE(S.DataChanged);
    }
    EXPECT_TRUE(fs::exists(dir / "NEW.GLF"));
}

}  // namespace
}  // namespace brambleton::forms
