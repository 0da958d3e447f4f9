/*
 * Drives the message box, print dialog, about box and file dialogs from a scripted in-memory
 * terminal and checks both what they return and what they draw. A dialog call does not return
 * until the dialog closes, so a test queues its keys and then() callbacks first and makes the call
 * afterwards. The callbacks run in their place between the keys, while the dialog is on the
 * screen. The file dialog tests work in a scratch directory that their fixture fills and removes.
 * A table of file name patterns checks the matching on its own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "harness.h"
#include "tui/file_pattern.h"

namespace brambleton::tui {
namespace {

using testing::cells;
using testing::Harness;
using testing::script;

struct MsgCase {
    MsgButtons buttons;
    const char* keys;
    MsgResult result;
    // Rows that leave this out get the first button as the default, so only the rows about a
    // second default have to name it.
    MsgDefault defaultButton = MsgDefault::First;
};

class MessageBoxButtons : public ::testing::TestWithParam<MsgCase> {};

TEST_P(MessageBoxButtons, KeysGiveTheButtonChosen) {
    const MsgCase& c = GetParam();
    Harness h;
    h.win.show();
    script(h.term, c.keys);
    EXPECT_EQ(h.app.messageBox("Question?", c.buttons, {}, c.defaultButton), c.result) << c.keys;
    // Zero means that the box read the whole script. Had an earlier key closed it, the keys after
    // that one would still be counted here, even with the right result.
    EXPECT_EQ(h.term.pending(), 0u) << c.keys;
    EXPECT_EQ(h.focused(), "first");
    EXPECT_EQ(h.log, (std::vector<std::string>{"got first"}));  // the box does not disturb the focus
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageBoxButtons,
    ::testing::Values(
        MsgCase{MsgButtons::OK, "<Enter>", MsgResult::OK}, MsgCase{MsgButtons::OK, "<Esc>", MsgResult::OK},
        MsgCase{MsgButtons::OKCancel, "<Enter>", MsgResult::OK},
        MsgCase{MsgButtons::OKCancel, "<Esc>", MsgResult::Cancel},
        MsgCase{MsgButtons::OKCancel, "<Tab><Enter>", MsgResult::Cancel},
        MsgCase{MsgButtons::YesNoCancel, "<Enter>", MsgResult::Yes},
        MsgCase{MsgButtons::YesNoCancel, "<A-n>", MsgResult::No}, MsgCase{MsgButtons::YesNoCancel, "n", MsgResult::No},
        MsgCase{MsgButtons::YesNoCancel, "Y", MsgResult::Yes}, MsgCase{MsgButtons::YesNoCancel, "c", MsgResult::Cancel},
        MsgCase{MsgButtons::OKCancel, "<A-c>", MsgResult::Cancel},
        MsgCase{MsgButtons::YesNoCancel, "<Tab><Space>", MsgResult::No},
        MsgCase{MsgButtons::YesNoCancel, "<Esc>", MsgResult::Cancel},
        MsgCase{MsgButtons::YesNoCancel, "<S-Tab><Enter>", MsgResult::Cancel},
        // Yes and No: Esc is No; with No the default, Enter is No.
        MsgCase{MsgButtons::YesNo, "<Enter>", MsgResult::Yes}, MsgCase{MsgButtons::YesNo, "<Esc>", MsgResult::No},
        MsgCase{MsgButtons::YesNo, "y", MsgResult::Yes},
        MsgCase{MsgButtons::YesNo, "<Enter>", MsgResult::No, MsgDefault::Second},
        MsgCase{MsgButtons::YesNo, "<Space>", MsgResult::No, MsgDefault::Second},
        MsgCase{MsgButtons::YesNo, "<Esc>", MsgResult::No, MsgDefault::Second},
        MsgCase{MsgButtons::YesNo, "<A-y>", MsgResult::Yes, MsgDefault::Second},
        MsgCase{MsgButtons::YesNo, "<S-Tab><Enter>", MsgResult::Yes, MsgDefault::Second},
        MsgCase{MsgButtons::YesNoCancel, "<Enter>", MsgResult::No, MsgDefault::Second}));

// The double border marks the button that Enter presses: the first one until
// another button takes the focus, then the focused one.
struct DefaultMarkCase {
    const char* keys;  // typed before the box is looked at
    int markedButton;  // 0 Yes, 1 No, 2 Cancel
};

class MessageBoxDefaultMark : public ::testing::TestWithParam<DefaultMarkCase> {};

// The callback stands between c.keys and the Enter queued below it, so it sees the marks at the
// moment Enter is about to act. The result is then compared with the marked button, which ties the
// drawing to what the key does.
TEST_P(MessageBoxDefaultMark, FollowsTheFocus) {
    const DefaultMarkCase& c = GetParam();
    Harness h;
    h.win.show();
    script(h.term, c.keys);
    h.term.then([&] {
        // The box is centred: three buttons of 10 columns with gaps of 2.
        const std::string top = cells(h.term, 12, 23, 34);
        // Button b starts at column 23 + 12 * b, so the corners are read at columns 23, 35 and 47.
        // The 34 columns of the top row are 3 * 10 for the buttons and 2 * 2 for the gaps.
        for (int b = 0; b < 3; ++b) {
            const std::string corner = cells(h.term, 12, 23 + b * 12, 1);
            EXPECT_EQ(corner, b == c.markedButton ? "╔" : "┌") << c.keys << " button " << b << ": " << top;
        }
    });
    script(h.term, "<Enter>");
    // Indexed by markedButton, so the order must stay that of the numbers in DefaultMarkCase.
    const MsgResult expected[] = {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    EXPECT_EQ(h.app.messageBox("Save SPRING.GLF?", MsgButtons::YesNoCancel), expected[c.markedButton]) << c.keys;
}

// The focus wraps both ways: one Shift+Tab goes from button 0 to 2, and three Tabs come back to 0.
INSTANTIATE_TEST_SUITE_P(Table, MessageBoxDefaultMark,
                         ::testing::Values(DefaultMarkCase{"", 0}, DefaultMarkCase{"<Tab>", 1},
                                           DefaultMarkCase{"<Tab><Tab>", 2}, DefaultMarkCase{"<S-Tab>", 2},
                                           DefaultMarkCase{"<Tab><Tab><Tab>", 0}));

TEST(MessageBox, LinesStartAtCrAndLongTextWrapsAt76Columns) {
    Harness h;
    h.win.show();
    std::string words;
    // Each word takes six columns with its blank, and the digit starts over after ten words.
    for (int i = 0; i < 20; ++i) words += "word" + std::to_string(i % 10) + " ";
    // The text holds both a CR LF and a lone CR; each has to start one new line, with no stray LF
    // on the screen.
    const std::string text = "First  line\r\nSecond\r" + words;
    h.term.then([&] {
        const std::string screen = h.term.text();
        EXPECT_NE(screen.find("║ First  line"), std::string::npos) << screen;  // blanks kept
        EXPECT_NE(screen.find("║ Second "), std::string::npos) << screen;
        // 12 words of 6 characters fill 72 columns; the 13th would pass 76.
        EXPECT_NE(screen.find("║ word0 word1 word2 word3 word4 word5 word6 word7 word8 word9 word0 word1 ║"),
                  std::string::npos)
            << screen;
        // The 13th word has i = 12 and so reads word2; it must open the next line.
        EXPECT_NE(screen.find("║ word2 word3"), std::string::npos) << screen;
        EXPECT_NE(screen.find(" Title "), std::string::npos) << screen;
    });
    h.term.press(key::Enter);
    EXPECT_EQ(h.app.messageBox(text, MsgButtons::OK, "Title"), MsgResult::OK);
}

// There is no window behind the box here, so the expected text is the whole screen. Its rows carry
// no blanks after the last character drawn.
TEST(MessageBox, GoldenScreenOfASmallBox) {
    MemoryTerminal term;
    App app(term);
    term.then([&] {
        EXPECT_EQ(term.text(),
                  "\n\n\n\n\n\n\n\n"
                  "                               ╔═════ Open ═════╗\n"
                  "                               ║                ║\n"
                  "                               ║ File not found ║\n"
                  "                               ║                ║\n"
                  "                               ║   ╔════════╗   ║\n"
                  "                               ║   ║   OK   ║   ║\n"
                  "                               ║   ╚════════╝   ║\n"
                  "                               ╚════════════════╝\n\n\n\n\n\n\n\n\n");
        // Counting from 0, the box fills rows 8 to 15. Row 13 is the caption row of the button and
        // column 40 the K of OK. The style is checked apart because the text cannot show it.
        EXPECT_EQ(term.styleAt(13, 40), Style::ButtonFocus);
    });
    term.press(key::Escape);
    // Esc has no Cancel button to choose here, so it gives OK, the only button.
    EXPECT_EQ(app.messageBox("File not found", MsgButtons::OK, "Open"), MsgResult::OK);
}

struct CopiesCase {
    const char* typed;  // replaces the selected "1"
    int copies;
};

class PrintDialogCopies : public ::testing::TestWithParam<CopiesCase> {};

TEST_P(PrintDialogCopies, TheCopiesBoxIsClamped) {
    const CopiesCase& c = GetParam();
    Harness h;
    h.win.show();
    script(h.term, std::string(c.typed) + "<Enter>");
    const PrintDialogResult r = h.app.printDialog();
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.copies, c.copies) << c.typed;
}

// The result is held between 1 and 99: 0 and -3 rise to 1, and 150 falls to 99. Fractions go to
// the nearest whole number, 2.6 to 3 and 2.4 to 2. An emptied box and the letter x both give 1.
// <End> drops the selection first, so the 2 lands behind the 1 and makes 12.
INSTANTIATE_TEST_SUITE_P(Table, PrintDialogCopies,
                         ::testing::Values(CopiesCase{"0", 1}, CopiesCase{"<BS>", 1}, CopiesCase{"-3", 1},
                                           CopiesCase{"2.6", 3}, CopiesCase{"150", 99}, CopiesCase{"99", 99},
                                           CopiesCase{"2.4", 2}, CopiesCase{"x", 1}, CopiesCase{"<End>2", 12}));

TEST(PrintDialog, OpensWithOneSelectedAndEscCancels) {
    Harness h;
    h.win.show();
    h.term.then([&] {
        EXPECT_NE(h.term.text().find(" Print "), std::string::npos);
        auto* box = dynamic_cast<TextBox*>(h.app.focusedControl());
        // A focused control of another type makes the cast null. ASSERT_NE then returns from the
        // lambda only: it keeps the lines below from reading through null, while the dialog and
        // the test go on.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "1");
        // One character is the whole text, so the first key typed replaces it.
        EXPECT_EQ(box->selLength(), 1);
    });
    script(h.term, "<Esc>");
    EXPECT_TRUE(h.app.printDialog().cancelled);
}

// With destinations: the copies box still has the focus with its text
// selected; the list and the ways are reached by Tab, the arrows and the access
// letters, and Enter is OK wherever the focus is.
struct DestinationCase {
    const char* keys;
    bool cancelled;
    int copies;
    // Position in the list of destinations, counted from 0; -1 when the dialog was cancelled.
    int destination;
    // Position in the list of ways, counted from 0.
    int way;
};

TEST(PrintDialog, DestinationsAndWaysAreChosenWithTheKeys) {
    // The dialog opens on destination 1 and way 0. One Down gives 2, but three Downs also end at
    // 2, the last of the three entries, and two Ups end at 0: the list stops at its ends. <A-l>
    // picks way 1, and <A-d> or Left goes back to 0. The 2 typed after <A-d> leaves the copies at
    // 1, since the copies box no longer has the focus. After Esc the move to destination 2 is
    // dropped.
    const DestinationCase cases[] = {
        {"<Enter>", false, 1, 1, 0},
        {"3<Enter>", false, 3, 1, 0},
        {"<Tab><Down><Enter>", false, 1, 2, 0},
        {"<Tab><Up><Up><Enter>", false, 1, 0, 0},
        {"<A-r><Down><Down><Down><Enter>", false, 1, 2, 0},
        {"<A-l><Enter>", false, 1, 1, 1},
        {"<A-l><A-d>2<Enter>", false, 1, 1, 0},
        {"2<A-l><Left><Enter>", false, 2, 1, 0},
        {"<Tab><Down><Esc>", true, 1, -1, 0},
    };
    for (const DestinationCase& c : cases) {
        // Each row gets its own harness, so keys left over by one case cannot reach the dialog of
        // the next.
        Harness h;
        h.win.show();
        // Queued before the keys, so it sees the dialog as it opens.
        h.term.then([&] {
            EXPECT_NE(h.term.text().find("office   Club house"), std::string::npos);
            EXPECT_NE(h.term.text().find("Line printer (raw text)"), std::string::npos);
            auto* box = dynamic_cast<TextBox*>(h.app.focusedControl());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->selLength(), 1);
        });
        script(h.term, c.keys);
        // The arguments are the destinations, the position chosen at the start, and the ways. The
        // & marks the access letters the cases type: D in PDF and L in Line.
        const PrintDialogResult r = h.app.printDialog(
            {{"label    Pro shop", "office   Club house", "raw"}, 1, {"P&DF document", "&Line printer (raw text)"}});
        EXPECT_EQ(r.cancelled, c.cancelled) << c.keys;
        EXPECT_EQ(r.copies, c.copies) << c.keys;
        EXPECT_EQ(r.destination, c.destination) << c.keys;
        EXPECT_EQ(r.way, c.way) << c.keys;
    }
}

TEST(AboutBox, ShowsTheLinesAndOkClosesIt) {
    Harness h;
    h.win.show();
    h.term.then([&] {
        const std::string screen = h.term.text();
        EXPECT_NE(screen.find(" About "), std::string::npos);
        EXPECT_NE(screen.find("║   Brambleton   ║"), std::string::npos) << screen;
        EXPECT_NE(screen.find("║  Version 2.0   ║"), std::string::npos) << screen;
    });
    script(h.term, "<Esc>");
    // The blanks around the name are kept and count in the centring. The first line is 14 wide and
    // gets one more blank on each side, 16 in all. The second is 11 wide, which leaves 5: two go
    // to the left and three to the right.
    h.app.aboutBox("  Brambleton  \rVersion 2.0");
    EXPECT_EQ(h.term.pending(), 0u);
}

namespace fs = std::filesystem;

// Gives each test a fresh directory and a window already shown. The directory holds two .glf files
// whose names differ in case, a .txt file that the usual pattern leaves out, and a subdirectory
// with one more .glf file.
class FileDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // The name of the test is part of the path, so tests of this fixture that run at the same
        // time do not share a directory.
        dir_ = fs::temp_directory_path() /
               ("tui-dialog-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown leaves its files behind, and they would turn up in the
        // lists.
        fs::remove_all(dir_);
        // This makes dir_ and sub in one call. It has to come before the files, because an
        // ofstream does not create directories.
        fs::create_directories(dir_ / "sub");
        for (const char* name : {"A.GLF", "b.glf", "c.txt", "sub/d.glf"}) std::ofstream(dir_ / name) << "x";
        h_.win.show();
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The values are given by position: the second is the directory the dialog starts in and the
    // third is the pattern.
    FileDialogOptions options(const char* filter = "*.glf") const { return {"", dir_.string(), filter, ""}; }
    // The lines of the dialog on the last frame.
    [[nodiscard]] std::string screen() const { return h_.term.text(); }

    fs::path dir_;
    Harness h_;
};

TEST_F(FileDialogs, OpenListsMatchingFilesWithoutRegardToCaseAndPicksOne) {
    h_.term.then([&] {
        const std::string s = screen();
        EXPECT_NE(s.find(" Open "), std::string::npos);
        EXPECT_NE(s.find("A.GLF"), std::string::npos) << s;
        EXPECT_NE(s.find("b.glf"), std::string::npos) << s;
        EXPECT_EQ(s.find("c.txt"), std::string::npos) << s;
        EXPECT_NE(s.find("sub"), std::string::npos) << s;
        auto* box = dynamic_cast<TextBox*>(h_.app.focusedControl());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "*.glf");
        // Five characters are the whole of *.glf, so the name typed next replaces the pattern
        // instead of being added to it.
        EXPECT_EQ(box->selLength(), 5);
    });
    script(h_.term, "b.glf<Enter>");
    const FileDialogResult r = h_.app.fileOpen(options());
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.fileName, "b.glf");
    EXPECT_EQ(r.directory, dir_.string());
}

TEST_F(FileDialogs, ListsOnlyRegularFilesAndDirectories) {
    // The pipe's name fits the pattern, so only its kind can keep it out of the list.
    ASSERT_EQ(::mkfifo((dir_ / "PIPE.GLF").c_str(), 0600), 0);
    // A relative link target is looked up from the directory of the link, so this one leads to
    // A.GLF in dir_ whatever the working directory is. The next link leads nowhere.
    fs::create_symlink("A.GLF", dir_ / "LINKED.GLF");
    fs::create_symlink("nowhere.glf", dir_ / "DANGLING.GLF");
    h_.term.then([&] {
        const std::string s = screen();
        EXPECT_NE(s.find("A.GLF"), std::string::npos) << s;
        EXPECT_NE(s.find("LINKED.GLF"), std::string::npos) << s;  // a link to a regular file is one
        EXPECT_EQ(s.find("PIPE.GLF"), std::string::npos) << s;
        EXPECT_EQ(s.find("DANGLING.GLF"), std::string::npos) << s;
    });
    script(h_.term, "<Esc>");
    EXPECT_TRUE(h_.app.fileOpen(options()).cancelled);
}

TEST_F(FileDialogs, AWildcardNameOnlyChangesThePattern) {
    // Enter on a name with a wildcard lists the files again and leaves the dialog open. The
    // callback therefore sees the new list, and the Esc below is still needed to close the dialog.
    script(h_.term, "*.TXT<Enter>");
    h_.term.then([&] {
        const std::string s = screen();
        EXPECT_NE(s.find("c.txt"), std::string::npos) << s;
        EXPECT_EQ(s.find("b.glf"), std::string::npos) << s;
    });
    script(h_.term, "<Esc>");
    EXPECT_TRUE(h_.app.fileOpen(options()).cancelled);
}

TEST_F(FileDialogs, OpenRefusesAMissingFileAndStaysOpen) {
    script(h_.term, "nosuch.glf<Enter>");
    h_.term.then([&] {
        const std::string s = screen();
        EXPECT_NE(s.find("File not found"), std::string::npos) << s;
        EXPECT_NE(s.find("═ Open ═"), std::string::npos) << s;
    });
    script(h_.term, "<Enter>");  // closes the message; the dialog is still there
    h_.term.then([&] { EXPECT_EQ(screen().find("File not found"), std::string::npos); });
    script(h_.term, "b.glf<Enter>");  // typing replaces the selected name
    const FileDialogResult r = h_.app.fileOpen(options());
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.fileName, "b.glf");
}

TEST_F(FileDialogs, OpenFindsATypedNameWithoutRegardToCase) {
    script(h_.term, "a.glf<Enter>");
    const FileDialogResult r = h_.app.fileOpen(options());
    EXPECT_FALSE(r.cancelled);
    // The name comes back as it is spelled on the disk, not as it was typed.
    EXPECT_EQ(r.fileName, "A.GLF");
}

TEST_F(FileDialogs, TypedRelativeAndAbsolutePathsAreTakenAsTheyStand) {
    script(h_.term, "sub/d.glf<Enter>");
    FileDialogResult r = h_.app.fileOpen(options());
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.fileName, "d.glf");
    // The relative path counts from the directory in the options, and its own directory part moves
    // into the result's directory.
    EXPECT_EQ(r.directory, (dir_ / "sub").string());
    script(h_.term, (dir_ / "sub" / "new.glf").string() + "<Enter>");
    // new.glf does not exist. Save takes the name all the same, where open would answer with a
    // message and stay. The absolute path alone sets the directory of the result.
    r = h_.app.fileSave(FileDialogOptions{"Untitled", "", "*.GLF", ""});
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.fileName, "new.glf");
    EXPECT_EQ(r.path(), (dir_ / "sub" / "new.glf").string());
}

TEST_F(FileDialogs, SaveShowsTheNameInCapitalsAndAcceptsANewName) {
    h_.term.then([&] {
        EXPECT_NE(screen().find(" Save As "), std::string::npos);
        EXPECT_NE(screen().find("UNTITLED"), std::string::npos);
    });
    script(h_.term, "<Enter>");
    const FileDialogResult r = h_.app.fileSave(FileDialogOptions{"Untitled", dir_.string(), "*.GLF", ""});
    EXPECT_FALSE(r.cancelled);
    // The capitals are in the result too, not only on the screen: Untitled goes in and UNTITLED
    // comes out.
    EXPECT_EQ(r.fileName, "UNTITLED");
    EXPECT_EQ(r.directory, dir_.string());
}

TEST_F(FileDialogs, DirectoriesAreEnteredFromTheListOrByName) {
    // Alt+D to the directory list, Down to "..", Down to "sub", Enter enters it.
    script(h_.term, "<A-d><Down><Down><Enter>");
    // d.glf exists only in sub and b.glf only in dir_, so the two checks together show that the
    // list was filled again and not merely added to.
    h_.term.then([&] {
        EXPECT_NE(screen().find("d.glf"), std::string::npos) << screen();
        EXPECT_EQ(screen().find("b.glf"), std::string::npos) << screen();
    });
    script(h_.term, "<A-n>..<Enter>");  // back up by name
    h_.term.then([&] { EXPECT_NE(screen().find("b.glf"), std::string::npos) << screen(); });
    // With no entry chosen yet, the first Down picks the first entry, A.GLF, so the second entry
    // takes two.
    script(h_.term, "<A-f><Down><Down><Enter>");  // the file list's second entry, b.glf
    const FileDialogResult r = h_.app.fileOpen(options());
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.fileName, "b.glf");
    EXPECT_EQ(r.directory, dir_.string());
}

TEST(FilePattern, MatchesWithoutRegardToCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // A pattern has to cover the whole name, so *.glf does not take a.glf.bak. A ? stands for
    // exactly one character, a semicolon separates alternatives of which one is enough, and *.*
    // also takes a name without a dot.
    for (const Case& c :
         {Case{"*.glf", "A.GLF", true}, Case{"*.glf", "a.glf.bak", false}, Case{"?.glf", "ab.glf", false},
          Case{"a?c*", "ABCdef", true}, Case{"*.txt;*.glf", "x.GLF", true}, Case{"*.*", "README", true},
          Case{"*", "", true}, Case{"*x", "abc", false}}) {
        EXPECT_EQ(matchesPattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
    }
}

}  // namespace
}  // namespace brambleton::tui
