// The writer: the file's layout line by line, the texts it cannot hold, the
// boxes it takes its values from, and the round trip through the reader.
#include <gtest/gtest.h>

#include <string>

#include "../support/big_tournament.h"
#include "core/file_boxes.h"
#include "core/glf_file.h"
#include "core_test_support.h"

namespace brambleton::core::test {
namespace {

// Checks the text that formatTournament and writeTournamentFile produce from a Tournament. The
// layout tests split that text into lines and compare single lines by index, while the round-trip
// tests feed it back through parseTournament and expect the same bytes again. The write tests go
// through real files in a temporary directory and show that the boxes take precedence over the
// Tournament for the skins amount and flight descriptions. Two small tests at the end cover path
// joining and failure messages.
Tournament twoGolfers() {
    Tournament t;
    FileBoxes boxes;
    const FileResult r = parseTournament(readBytes(fixture("two_golfers.GLF")), t, boxes);
    EXPECT_TRUE(r.ok) << r.error;
    return t;
}

TEST(GlfFormat, TwoGolfersLayout) {
    const std::string content = formatTournament(twoGolfers());
    const std::vector<std::string> lines = crlfLines(content);
    // One header line, 10 flights, 18 hole handicaps, 19 lines per golfer and 3 hidden holes: 1 +
    // 10 + 18 + 2 * 19 + 3 = 70. The indexes below follow from this sum, so golfer g's own line is
    // at 29 + 19 * (g - 1).
    ASSERT_EQ(lines.size(), 70u);
    // crlfLines accepts a last line without a line end, but crlf always adds one, so a missing
    // final CR LF shows up as a difference.
    EXPECT_EQ(crlf(lines), content) << "every line ends with CR LF and nothing else breaks a line";
    EXPECT_EQ(lines[0], R"(2,"Brambleton Spring Open","     5.00")");
    EXPECT_EQ(lines[1], R"("Men")");
    EXPECT_EQ(lines[10], R"("")");
    EXPECT_EQ(lines[11], "7");  // hole 1's handicap
    EXPECT_EQ(lines[28], "6");  // hole 18's
    EXPECT_EQ(lines[29], R"("Alice Fairway",12,1,2,0)");
    EXPECT_EQ(lines[30], "5");  // her hole 1
    EXPECT_EQ(lines[47], "5");  // her hole 18
    EXPECT_EQ(lines[48], R"("Bob Bunker",999,1,1,0)");
    EXPECT_EQ(lines[67], "6");
    EXPECT_EQ(lines[68], "-1");
    EXPECT_EQ(lines[69], "-1");
}

TEST(GlfFormat, NoGolfersWritesThirtyTwoLines) {
    Tournament t;
    // The writer puts out the hidden holes as they stand, so the -1 expected in the last line has
    // to be set here.
    t.HiddenHole.fill(NoHiddenHole);
    const std::string content = formatTournament(t);
    const std::vector<std::string> lines = crlfLines(content);
    // Without golfers the sum is 1 + 10 + 18 + 3 = 32.
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[0], R"(0,"","")");
    EXPECT_EQ(lines[11], "0");
    EXPECT_EQ(lines[31], "-1");
}

// What was written reads back and writes out byte for byte the same.
TEST(GlfFormat, RoundTripIsByteForByte) {
    for (const char* name : {"two_golfers.GLF", "empty.GLF"}) {
        SCOPED_TRACE(name);
        const std::string original = readBytes(fixture(name));
        Tournament t;
        FileBoxes boxes;
        ASSERT_TRUE(parseTournament(original, t, boxes).ok);
        EXPECT_EQ(formatTournament(t), original);
    }
    const std::string big = formatTournament(fixtures::makeBigTournament());
    // 32 fixed lines plus a golfer line and 18 scores for each of 200 golfers, 3832 in all. This
    // is the largest count the reader accepts.
    EXPECT_EQ(crlfLines(big).size(), 32u + 19u * 200u);
    Tournament back;
    FileBoxes boxes;
    ASSERT_TRUE(parseTournament(big, back, boxes).ok);
    EXPECT_EQ(formatTournament(back), big);
}

TEST(GlfFormat, TextsSurviveCommasAndQuotesBecomeApostrophes) {
    Tournament t;
    // A double quote inside a text would end it early when read, so the writer replaces it with an
    // apostrophe. That change is permanent: the text read back has apostrophes too.
    t.TournamentName = R"(The "Big" Open, 2024)";
    t.GolferCount = 1;
    // Golfer slots start at 1, so a GolferCount of 1 means that slot 1 is written.
    t.GolferName[1] = "Smith, John";
    const std::string content = formatTournament(t);
    EXPECT_EQ(crlfLines(content)[0], R"(1,"The 'Big' Open, 2024","")");

    Tournament back;
    FileBoxes boxes;
    ASSERT_TRUE(parseTournament(content, back, boxes).ok);
    EXPECT_EQ(back.TournamentName, "The 'Big' Open, 2024");
    EXPECT_EQ(back.GolferName[1], "Smith, John");
    EXPECT_EQ(boxes.golferList, std::vector<std::string>{"Smith, John"});
}

TEST(GlfFormat, NegativeAndExtremeIntegers) {
    Tournament t;
    // Both ends of the 16-bit range. With no golfers, the hidden holes follow the 18 handicaps
    // directly, at indexes 29 to 31.
    t.HoleHdcp[0] = -32768;
    t.HoleHdcp[1] = 32767;
    t.HiddenHole = {-1, 0, 17};
    const std::vector<std::string> lines = crlfLines(formatTournament(t));
    EXPECT_EQ(lines[11], "-32768");
    EXPECT_EQ(lines[12], "32767");
    EXPECT_EQ(lines[29], "-1");
    EXPECT_EQ(lines[30], "0");
    EXPECT_EQ(lines[31], "17");
}

// The file carries what the setup window shows: the skins amount and the
// descriptions come from its boxes, an emptied box as an empty item.
TEST(GlfWrite, TakesSkinsAndDescriptionsFromTheBoxes) {
    TempDir dir;
    Tournament t = twoGolfers();
    // The Tournament and its box disagree from here on, so the file shows which of them the writer
    // trusts.
    t.FlightDesc[2] = "Seniors (old text)";
    FileBoxes boxes(t);
    boxes.skinAmount = "    12.50";
    boxes.flightDesc[1] = "";  // Ladies emptied in the setup window
    boxes.flightDesc[2] = "";
    boxes.flightDesc[9] = "Juniors";

    const std::string path = (dir / "T.GLF").string();
    const FileResult r = writeTournamentFile(path, t, boxes);
    ASSERT_TRUE(r.ok) << r.error;

    // Writing also copies the box values into the Tournament, which is why it is not const and why
    // formatTournament gives the file's exact bytes afterwards.
    EXPECT_EQ(t.SkinAmount, "    12.50");
    EXPECT_EQ(t.FlightDesc[1], "");
    EXPECT_EQ(t.FlightDesc[2], "");
    const std::vector<std::string> lines = crlfLines(readBytes(path));
    ASSERT_EQ(lines.size(), 70u);
    EXPECT_EQ(lines[0], R"(2,"Brambleton Spring Open","    12.50")");
    EXPECT_EQ(lines[1], R"("Men")");
    EXPECT_EQ(lines[2], R"("")");
    EXPECT_EQ(lines[3], R"("")");
    EXPECT_EQ(lines[10], R"("Juniors")");
    EXPECT_EQ(readBytes(path), formatTournament(t));
}

TEST(GlfWrite, WrittenFileReadsBack) {
    TempDir dir;
    Tournament t = fixtures::makeBigTournament();
    const std::string path = (dir / "BIG.GLF").string();
    // The boxes are built from the same Tournament, because the write replaces its skins amount
    // and descriptions with theirs.
    ASSERT_TRUE(writeTournamentFile(path, t, FileBoxes(t)).ok);

    Tournament back;
    RecordingWindows windows;
    const FileResult r = readTournamentFile(path, back, windows);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(formatTournament(back), readBytes(path));
    // 200 / 25 = 8 deleted golfers are missing from the list, yet the byte comparison above shows
    // that their slots are still in the file.
    EXPECT_EQ(windows.golferList.size(), 192u) << "200 golfers, every 25th deleted";
}

TEST(GlfFile, FullPath) {
    struct Case {
        const char* directory;
        const char* name;
        const char* path;
    };
    // A slash is added only if the directory does not already end in one, so the root directory
    // gives "/A.GLF" and not "//A.GLF".
    for (const Case& c : {Case{"/home/pro/golf", "SPRING.GLF", "/home/pro/golf/SPRING.GLF"},
                          Case{"/home/pro/golf/", "SPRING.GLF", "/home/pro/golf/SPRING.GLF"},
                          Case{"/", "A.GLF", "/A.GLF"}, Case{"golf", "A.GLF", "golf/A.GLF"}}) {
        EXPECT_EQ(fullPath(c.directory, c.name), c.path);
    }
}

TEST(GlfFile, FailureMessages) {
    // The two messages are built differently: a failed read puts the reason after two carriage
    // returns, a failed write puts it first.
    EXPECT_EQ(readFailureMessage("Input past end of file"), "Can't open specified file.\r\rInput past end of file");
    EXPECT_EQ(writeFailureMessage("No space left on device"), "No space left on device Can't save current file.");
}

}  // namespace
}  // namespace brambleton::core::test
