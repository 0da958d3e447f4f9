// The reader: its effects on the windows and their order, what a failure
// leaves behind, the line ends and blanks it accepts and the damage it refuses.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/glf_file.h"
#include "core_test_support.h"
#include "os/unique_fd.h"

namespace brambleton::core::test {
namespace {

// Checks how a tournament file is read into a Tournament and shown through the windows.
// parseTournament works on text in memory; readTournamentFile opens the file, clears the golfer
// list and brackets the read with the busy state. Inputs are mostly the two-golfer file with one
// line replaced or its end cut off. Tests of failures start from stale(), so its 77s and "stale"
// texts mark what the reader never reached. RecordingWindows supplies the order of window calls
// where that matters.
std::string twoGolfersFile() { return readBytes(fixture("two_golfers.GLF")); }

// The two-golfer file with its line n (1-based) replaced.
std::string withLine(int n, const std::string& text) {
    std::vector<std::string> lines = crlfLines(twoGolfersFile());
    // at() throws for a number outside the file, 0 included, so a wrong line number cannot go
    // unnoticed. The text goes in as it is; one that holds a CR LF moves the later lines down.
    lines.at(static_cast<std::size_t>(n - 1)) = text;
    return crlf(lines);
}

// The first n lines of the two-golfer file.
std::string firstLines(std::size_t n) {
    std::vector<std::string> lines = crlfLines(twoGolfersFile());
    // For n up to 70 this cuts the file. A larger n would add empty lines instead.
    lines.resize(n);
    return crlf(lines);
}

// A tournament whose every variable holds a value no file gives, to see what a read overwrote.
Tournament stale() {
    Tournament t;
    t.TournamentName = t.SkinAmount = "stale";
    t.FlightDesc.fill("stale");
    t.HoleHdcp.fill(77);
    t.HiddenHole.fill(77);
    // A valid count that differs from the file's 2, so a later 3 means the reader never stored
    // one.
    t.GolferCount = 3;
    // Slots run from 1 to MaxGolfers inclusive.
    for (std::size_t g = 1; g <= MaxGolfers; ++g) {
        t.GolferName[g] = "stale";
        t.GolferHdcp[g] = t.GolferTeam[g] = t.GolferFlight[g] = t.SkinsPlayer[g] = 77;
        t.HoleScore[g].fill(77);
    }
    return t;
}

TEST(GlfRead, EffectsOnTheWindowsInOrder) {
    TempDir dir;
    const std::string path = (dir / "TWO.GLF").string();
    writeBytes(path, twoGolfersFile());
    Tournament t;
    RecordingWindows w;
    const FileResult r = readTournamentFile(path, t, w);
    ASSERT_TRUE(r.ok) << r.error;

    // The list is cleared and the busy state set before the first item is shown, and busy ends
    // only after the last one. Name, amount and flights come in file order.
    std::string expected =
        "clearGolferList\n"
        "setBusy on\n"
        "setTournamentNameBox [Brambleton Spring Open]\n"
        "setSkinAmountBox [     5.00]\n"
        "setFlightDescBox 0 [Men]\n"
        "setFlightDescBox 1 [Ladies]\n";
    for (int f = 2; f < 10; ++f) expected += "setFlightDescBox " + std::to_string(f) + " []\n";
    // The fixture's handicaps for holes 1 to 18. All are positive, so each box text gets a leading
    // blank, as in " 7".
    const int hdcp[] = {7, 15, 3, 11, 1, 17, 9, 13, 5, 8, 16, 4, 12, 2, 18, 10, 14, 6};
    for (int h = 0; h < 18; ++h)
        expected += "setHoleHdcpBox " + std::to_string(h) + " [ " + std::to_string(hdcp[h]) + "]\n";
    // A hidden hole is stored counting from 0 but shown counting from 1: the stored 6 appears as "
    // 7", and -1 as an empty box.
    expected +=
        "addGolferToList [Alice Fairway]\n"
        "addGolferToList [Bob Bunker]\n"
        "setHiddenHoleBox 0 [ 7]\n"
        "setHiddenHoleBox 1 []\n"
        "setHiddenHoleBox 2 []\n"
        "setBusy off\n";
    // Comparing the whole log at once also catches extra, missing or swapped calls.
    EXPECT_EQ(w.joined(), expected);

    EXPECT_EQ(t.GolferCount, 2);
    EXPECT_EQ(t.GolferName[2], "Bob Bunker");
    // The 999 in Bob's line is this constant.
    EXPECT_EQ(t.GolferHdcp[2], CallawayHandicap);
    EXPECT_EQ(t.GolferFlight[1], 2);
    EXPECT_EQ(t.HoleScore[1][17], 5);
    EXPECT_EQ(t.HiddenHole, (std::array<std::int16_t, 3>{6, -1, -1}));
}

TEST(GlfRead, BoxTextsForHoleHandicapsAndHiddenHoles) {
    struct Case {
        const char* item;
        const char* hdcpBox;    // the item read as hole 1's handicap
        const char* hiddenBox;  // the item read as the first hidden hole
    };
    // A handicap box is empty for 0, shows a negative number as it is and puts a blank before a
    // positive one. A hidden-hole box adds 1 first and then follows the same rule: -1 becomes 0
    // and so empty, -2 becomes "-1". For 32767 the sum is 32768, so it must be formed in a type
    // wider than 16 bits.
    for (const Case& c : {Case{"0", "", " 1"}, Case{"-1", "-1", ""}, Case{"7", " 7", " 8"}, Case{"17", " 17", " 18"},
                          Case{"-2", "-2", "-1"}, Case{"32767", " 32767", " 32768"}}) {
        SCOPED_TRACE(c.item);
        Tournament t;
        FileBoxes boxes;
        ASSERT_TRUE(parseTournament(withLine(68, c.item), t, boxes).ok);
        EXPECT_EQ(boxes.hiddenHole[0], c.hiddenBox);
        ASSERT_TRUE(parseTournament(withLine(12, c.item), t, boxes).ok);
        EXPECT_EQ(boxes.holeHdcp[0], c.hdcpBox);
    }
}

// A file that ends in the middle of the second golfer's scores: everything
// before the failure stays read and shown, nothing after it is touched.
TEST(GlfRead, TruncatedFileKeepsWhatWasReadBeforeTheEnd) {
    TempDir dir;
    const std::string path = (dir / "CUT.GLF").string();
    writeBytes(path, firstLines(55));  // golfer 2's line is 49, its first six scores 50..55
    Tournament t = stale();
    RecordingWindows w;
    const FileResult r = readTournamentFile(path, t, w);

    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "line 56: ended before the last item (Input past end of file)");
    EXPECT_EQ(readFailureMessage(r.error),
              "Can't open specified file.\r\rline 56: ended before the last item (Input past end of file)");
    EXPECT_EQ(t.GolferCount, 2);
    EXPECT_EQ(t.GolferName[1], "Alice Fairway");
    EXPECT_EQ(t.HoleScore[1][17], 5);
    EXPECT_EQ(t.GolferName[2], "Bob Bunker");
    EXPECT_EQ(t.HoleScore[2][5], 3);
    EXPECT_EQ(t.HoleScore[2][6], 77) << "scores after the end keep their old values";
    EXPECT_EQ(t.GolferName[3], "stale") << "slots above GolferCount are not touched";
    EXPECT_EQ(t.HiddenHole[0], 77);
    // Guards the index below, since size() - 2 would wrap around on a shorter log.
    ASSERT_GE(w.log.size(), 3u);
    // A golfer enters the list as soon as his own line is read, before his scores. Bob is
    // therefore listed although most of his scores are missing.
    EXPECT_EQ(w.log[w.log.size() - 2], "addGolferToList [Bob Bunker]");
    // The busy state must end on failure too, or the window would stay busy after the error.
    EXPECT_EQ(w.log.back(), "setBusy off");
}

TEST(GlfRead, FailureInTheFlightsLeavesTheSetupBoxesUntouched) {
    Tournament t = stale();
    RecordingWindows w;
    const FileResult r = parseTournament(firstLines(4), t, w);
    EXPECT_EQ(r.error, "line 5: ended before the last item (Input past end of file)");
    // The setup boxes are filled only once all ten flights are read.
    EXPECT_EQ(w.log.size(), 0u) << w.joined();
    EXPECT_EQ(t.FlightDesc[2], "");
    EXPECT_EQ(t.FlightDesc[3], "stale");
    EXPECT_EQ(t.HoleHdcp[0], 77);
}

TEST(GlfRead, FileThatCannotBeOpened) {
    TempDir dir;
    Tournament t = stale();
    RecordingWindows w;
    const FileResult r = readTournamentFile((dir / "MISSING.GLF").string(), t, w);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "No such file or directory");
    // A failed open still clears the list and ends the busy state, but the Tournament keeps its
    // old values.
    EXPECT_EQ(w.joined(), "clearGolferList\nsetBusy on\nsetBusy off\n");
    EXPECT_EQ(t.GolferCount, 3);

    // A directory has a message of its own, different from the one for FIFOs and devices.
    EXPECT_EQ(readTournamentFile(dir.path().string(), t, w).error, "Is a directory");
}

// Only regular files are read. A FIFO without a writer, or with one that never
// writes, and a device are refused at once instead of blocking the program.
TEST(GlfRead, WhatIsNotARegularFileIsRefusedWithoutBlocking) {
    TempDir dir;
    const std::string fifo = (dir / "PIPE.GLF").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string fifoWithWriter = (dir / "WRITER.GLF").string();
    ASSERT_EQ(::mkfifo(fifoWithWriter.c_str(), 0600), 0);
    // The reading end must be opened first: a non-blocking open for writing fails on a FIFO that
    // has no reader. Both ends stay open to the end of the test, so the FIFO has a writer that
    // never sends anything.
    const os::UniqueFd reader(::open(fifoWithWriter.c_str(), O_RDONLY | O_NONBLOCK));
    const os::UniqueFd writer(::open(fifoWithWriter.c_str(), O_WRONLY | O_NONBLOCK));
    ASSERT_TRUE(writer.valid());
    // /dev/zero would never end and /dev/null would look like an empty file. Expecting the same
    // message for all four shows that the kind of file decides, not its content.
    for (const std::string& path : {fifo, fifoWithWriter, std::string("/dev/zero"), std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        Tournament t = stale();
        RecordingWindows w;
        const FileResult r = readTournamentFile(path, t, w);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, "Not a regular file");
        EXPECT_EQ(t.GolferCount, 3);
        EXPECT_EQ(w.joined(), "clearGolferList\nsetBusy on\nsetBusy off\n");
    }
}

// A file far larger than any tournament (a sparse terabyte; an endless device
// is not a regular file and refused) is read only up to a size limit: the read fails with a message instead of
// exhausting memory.
TEST(GlfRead, HugeFilesFailWithoutExhaustingMemory) {
    TempDir dir;
    const std::string sparse = (dir / "HUGE.GLF").string();
    // truncate does not create a file, so an empty one has to exist first.
    writeBytes(sparse, "");
    // The shift is done in off_t because 1 << 40 does not fit an int. A file system that refuses
    // this size skips the test.
    if (::truncate(sparse.c_str(), off_t{1} << 40) != 0) GTEST_SKIP() << "no sparse terabyte file here";
    for (const std::string& path : {sparse}) {
        SCOPED_TRACE(path);
        Tournament t = stale();
        RecordingWindows w;
        const FileResult r = readTournamentFile(path, t, w);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, "line 1: the file is larger than " + std::to_string(detail::MaxFileBytes) +
                               " bytes; reading stopped there");
        EXPECT_EQ(t.GolferCount, 3);
        EXPECT_EQ(w.log.back(), "setBusy off");
    }
}

// Reading stops at the size limit: what lies beyond it is never read, and a
// tournament that goes on past it fails there, even in the middle of an item.
TEST(GlfRead, ReadingStopsAtTheSizeLimit) {
    TempDir dir;
    const std::string path = (dir / "LONG.GLF").string();
    const std::string original = twoGolfersFile();
    writeBytes(path, original + "junk after the hidden holes\r\n");
    Tournament t;
    RecordingWindows w;
    // The limit equals the original's length, so the junk lies just beyond it. A file longer than
    // the limit is no error in itself; it fails only if the tournament is not complete by then.
    const FileResult whole = detail::readTournamentFile(path, t, w, original.size());
    ASSERT_TRUE(whole.ok) << whole.error;
    EXPECT_EQ(formatTournament(t), original);

    // Cut after the "1" of hole 2's handicap "15".
    const std::size_t cut = firstLines(12).size() + 1;
    // Fresh stale values, since the first read filled hole 2's handicap with 15 and would hide
    // what this one does.
    t = stale();
    const FileResult r = detail::readTournamentFile(path, t, w, cut);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "line 13: the file is larger than " + std::to_string(cut) + " bytes; reading stopped there");
    EXPECT_EQ(t.HoleHdcp[0], 7);
    EXPECT_EQ(t.HoleHdcp[1], 77) << "a number cut by the limit is not taken";
    EXPECT_EQ(w.log.back(), "setBusy off");

    // Cut inside a quoted text.
    EXPECT_EQ(detail::readTournamentFile(path, t, w, 20).error,
              "line 1: the file is larger than 20 bytes; reading stopped there");
}

TEST(GlfRead, RefusesDamage) {
    struct Case {
        std::string content;
        // The full message. It quotes the offending item, cut to 24 characters plus "..." if it is
        // longer, with a control character shown as "?".
        const char* error;
        std::int16_t countAfter;  // GolferCount afterwards (3 = never set)
    };
    const std::vector<Case> cases = {
        {"", "line 1: ended before the last item (Input past end of file)", 3},
        {"   \r\n", "line 1: expected a number, found nothing", 3},
        {"2,\"Open\"", "line 1: ended before the last item (Input past end of file)", 2},
        {firstLines(1), "line 2: ended before the last item (Input past end of file)", 2},
        {"abc,\"Open\",\"\"\r\n", "line 1: expected a number, found \"abc\"", 3},
        {"205,\"Open\",\"\"\r\n", "line 1: 205 golfers; a tournament holds at most 200", 3},
        {"201,\"Open\",\"\"\r\n", "line 1: 201 golfers; a tournament holds at most 200", 3},
        {"-1,\"Open\",\"\"\r\n", "line 1: -1 golfers; a golfer count cannot be below 0", 3},
        {"99999,\"Open\",\"\"\r\n", "line 1: 99999 does not fit a 16-bit number (-32768 to 32767)", 3},
        {withLine(12, "40000"), "line 12: 40000 does not fit a 16-bit number (-32768 to 32767)", 2},
        {withLine(12, "-32769"), "line 12: -32769 does not fit a 16-bit number (-32768 to 32767)", 2},
        {withLine(12, "123456789012345678901234567890"),
         "line 12: 123456789012345678901234... does not fit a 16-bit number (-32768 to 32767)", 2},
        {withLine(12, ""), "line 12: expected a number, found nothing", 2},
        {withLine(12, "5.5"), "line 12: expected a number, found \"5.5\"", 2},
        {withLine(12, "+-5"), "line 12: expected a number, found \"+-5\"", 2},
        {withLine(12, "-"), "line 12: expected a number, found \"-\"", 2},
        {withLine(12, "5 6"), "line 12: expected a number, found \"5 6\"", 2},
        {withLine(12, "\"5\""), "line 12: expected a number, found \"\"5\"\"", 2},
        {withLine(12, "7\x01"), "line 12: expected a number, found \"7?\"", 2},
        {withLine(31, "abc"), "line 31: expected a number, found \"abc\"", 2},
        {withLine(30, "\"Alice Fairway\",12,1,2"), "line 49: expected a number, found \"\"Bob Bunker\"\"", 2},
        {withLine(2, "\"Men\"x"), "line 2: expected a comma or line end after the closing quote, found \"x\"", 2},
        {"2,\"Open\",\"5.00\r\n\"Men\"\r\n\"Ladies",
         "line 2: expected a comma or line end after the closing quote, found \"Men\"\"", 2},
        {firstLines(9) + "\"Seniors\r\n", "line 10: the text has no closing quote (Input past end of file)", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.substr(0, 60));
        Tournament t = stale();
        FileBoxes boxes;
        const FileResult r = parseTournament(c.content, t, boxes);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.error);
        // The count is stored once it has passed its range check and before the rest of the header
        // is read. So 201 leaves the old 3, while a file that ends after the name already has 2.
        EXPECT_EQ(t.GolferCount, c.countAfter);
    }
}

// Files that other programs or editors touched: other line ends, blanks,
// unquoted texts, lines after the end. All read as the original.
TEST(GlfRead, AcceptsWhatEditorsMakeOfTheFile) {
    const std::string original = twoGolfersFile();
    auto replaceAll = [](std::string s, const std::string& from, const std::string& to) {
        // The search goes on behind the inserted text. Otherwise replacing "Men" by the same word
        // with blanks around it would match itself forever. An empty search text would never
        // finish.
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
        return s;
    };
    struct Case {
        const char* what;
        std::string content;
    };
    // Each replacement needs its full match, line ends included. The file ends in two lines of -1
    // that share a CR LF, so only the first of them gets blanks. In the last case the unclosed
    // quote and 40000 would be errors inside a tournament, but reading stops after the third
    // hidden hole.
    const std::vector<Case> cases = {
        {"LF line ends", replaceAll(original, "\r\n", "\n")},
        {"CR line ends", replaceAll(original, "\r\n", "\r")},
        {"no line end after the last line", original.substr(0, original.size() - 2)},
        {"blanks around numbers", replaceAll(replaceAll(original, "\r\n-1\r\n", "\r\n  -1\t\r\n"), ",999,", ", 999 ,")},
        {"a plus sign", replaceAll(original, "\r\n7\r\n", "\r\n+7\r\n")},
        {"blanks around quoted texts", replaceAll(original, "\"Men\"", "  \"Men\" ")},
        {"unquoted texts", replaceAll(replaceAll(original, "\"Men\"", "Men"), "\"Bob Bunker\"", " Bob Bunker ")},
        {"lines after the hidden holes", original + "trailing, junk\r\n\"unclosed\r\n40000\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tournament t;
        FileBoxes boxes;
        const FileResult r = parseTournament(c.content, t, boxes);
        ASSERT_TRUE(r.ok) << r.error;
        // Writing the result out removes differences of form, so equal bytes mean that every value
        // was read as in the original.
        EXPECT_EQ(formatTournament(t), original);
    }
}

TEST(GlfRead, NumbersAtTheEdgesOf16Bits) {
    struct Case {
        const char* item;
        // An int, because the marker 99999 lies outside the 16-bit range and so cannot be mistaken
        // for an accepted value.
        int value;  // 99999 = refused
    };
    // Size is judged by value and not by length: twelve digits with leading zeros give 12, but
    // 32768 is refused. One sign may stand before the digits, none after them.
    for (const Case& c : {Case{"-32768", -32768}, Case{"32767", 32767}, Case{"007", 7}, Case{"-0", 0},
                          Case{" +12 ", 12}, Case{"000000000012", 12}, Case{"32768", 99999}, Case{"-32769", 99999},
                          Case{"123456", 99999}, Case{"-", 99999}, Case{"1-", 99999}}) {
        SCOPED_TRACE(c.item);
        Tournament t;
        FileBoxes boxes;
        const FileResult r = parseTournament(withLine(12, c.item), t, boxes);
        if (c.value == 99999) {
            EXPECT_FALSE(r.ok);
            // Only the line prefix is compared, because the cases fail for two reasons, out of
            // range and not a number.
            EXPECT_EQ(r.error.rfind("line 12: ", 0), 0u) << r.error;
        } else {
            ASSERT_TRUE(r.ok) << r.error;
            EXPECT_EQ(t.HoleHdcp[0], c.value);
        }
    }
}

TEST(GlfRead, TextRunsToItsClosingQuote) {
    Tournament t;
    FileBoxes boxes;
    // The comma inside the quotes belongs to the name and does not start the next item.
    ASSERT_TRUE(parseTournament(withLine(30, "\"Fairway, Alice\",12,1,2,0"), t, boxes).ok);
    EXPECT_EQ(t.GolferName[1], "Fairway, Alice");

    // A quoted text may hold a line end; the lines after it are still counted.
    const std::string twoLineText = withLine(2, "\"Men\r\nand boys\"");
    ASSERT_TRUE(parseTournament(twoLineText, t, boxes).ok);
    EXPECT_EQ(t.FlightDesc[0], "Men\r\nand boys");
    std::vector<std::string> lines = crlfLines(twoLineText);
    lines[12] = "x";  // hole 1's handicap, one line further down now
    EXPECT_EQ(parseTournament(crlf(lines), t, boxes).error, "line 13: expected a number, found \"x\"");
}

TEST(GlfRead, DeletedGolfersStayInTheirSlotsButNotInTheList) {
    struct Case {
        const char* name;
        bool listed;
    };
    // A golfer counts as deleted if the name starts with "deleted" in lower case, whatever
    // follows. A capital letter, a shorter word or a leading blank keeps the golfer in the list.
    for (const Case& c : {Case{"deleted", false}, Case{"deletedSmith", false}, Case{"deleted Bob", false},
                          Case{"Deleted", true}, Case{"delete", true}, Case{" deleted", true}}) {
        SCOPED_TRACE(c.name);
        Tournament t;
        RecordingWindows w;
        // Each case has team 199, the deleted team, yet some are still listed, so the name alone
        // decides.
        ASSERT_TRUE(parseTournament(withLine(49, std::string("\"") + c.name + "\",999,199,1,0"), t, w).ok);
        EXPECT_EQ(t.GolferName[2], c.name);
        EXPECT_EQ(t.GolferTeam[2], DeletedTeam);
        const std::vector<std::string> expected =
            c.listed ? std::vector<std::string>{"Alice Fairway", c.name} : std::vector<std::string>{"Alice Fairway"};
        EXPECT_EQ(w.golferList, expected);
    }
}

TEST(GlfRead, NoGolfers) {
    Tournament t = stale();
    RecordingWindows w;
    ASSERT_TRUE(parseTournament(readBytes(fixture("empty.GLF")), t, w).ok);
    EXPECT_EQ(t.GolferCount, 0);
    EXPECT_TRUE(w.golferList.empty());
    // With a count of 0 no slot is written, so old golfers remain in memory. Only GolferCount
    // tells which slots are valid.
    EXPECT_EQ(t.GolferName[1], "stale");
    EXPECT_EQ(t.HiddenHole, (std::array<std::int16_t, 3>{-1, -1, -1}));
}

}  // namespace
}  // namespace brambleton::core::test
