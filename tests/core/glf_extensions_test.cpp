// The extension block after the hidden holes: par and the competition options
// survive a write and a read, unknown records are kept, damage is refused with
// its line, and files without the block read and write exactly as before.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file_boxes.h"
#include "core/glf_extensions.h"
#include "core/glf_file.h"
#include "core_test_support.h"

namespace brambleton::core::test {
namespace {

// The file ends with a complete line, so a block can be appended directly and starts on a line of
// its own.
std::string twoGolfersFile() { return readBytes(fixture("two_golfers.GLF")); }

// The same eighteen numbers as the Par arrays set in the tests below; change them together, or the
// comparisons of written text fail.
constexpr std::string_view ParLine = R"("PAR",4,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5)";

std::string withBlock(const std::vector<std::string>& block) { return twoGolfersFile() + crlf(block); }

// The reader also fills the window boxes, which are thrown away here since these tests look only
// at the tournament and the result.
FileResult parse(const std::string& content, Tournament& t) {
    FileBoxes boxes;
    return parseTournament(content, t, boxes);
}

TEST(GlfExtensions, TournamentWithoutExtensionsIsWrittenAsBefore) {
    Tournament t;
    ASSERT_TRUE(parse(twoGolfersFile(), t).ok);
    EXPECT_EQ(formatTournament(t), twoGolfersFile());
    // With every extension at its default not even the marker or END is written, which is what
    // keeps older files unchanged.
    EXPECT_EQ(formatExtensions(t), "");
}

TEST(GlfExtensions, ParAndOptionsSurviveWriteAndRead) {
    Tournament t;
    ASSERT_TRUE(parse(twoGolfersFile(), t).ok);
    t.Par = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5};
    t.TieBreakMethod = TieBreak::Countback;
    t.Fractions = HandicapFractions::Rounded;
    const std::string written = formatTournament(t);
    // Compares the whole file, so it fixes the order inside the block as well: marker, PAR, TIE
    // BREAK, END.
    EXPECT_EQ(written, withBlock({std::string(ExtensionMarker), std::string(ParLine),
                                  R"("TIE BREAK","countback","rounded")", R"("END")"}));
    Tournament back;
    ASSERT_TRUE(parse(written, back).ok);
    EXPECT_EQ(back.Par, t.Par);
    EXPECT_EQ(back.TieBreakMethod, TieBreak::Countback);
    EXPECT_EQ(back.Fractions, HandicapFractions::Rounded);
    // Writing what was read must give the same bytes, which catches a value that is read but
    // stored differently.
    EXPECT_EQ(formatTournament(back), written);
}

// A record whose values are all defaults is left out of the block.
TEST(GlfExtensions, OnlyRecordsThatDifferFromDefaultsAreWritten) {
    struct Case {
        const char* name;
        bool par;
        TieBreak method;
        HandicapFractions fractions;
        std::vector<std::string> expected;
    };
    // The tie-break method and the fractions share one record, so a change to either writes both.
    // In the last case "card" is a default and still appears, because "rounded" is not.
    const std::vector<Case> cases = {
        {"par only",
         true,
         TieBreak::Card,
         HandicapFractions::Exact,
         {std::string(ExtensionMarker), std::string(ParLine), R"("END")"}},
        {"shared only",
         false,
         TieBreak::Shared,
         HandicapFractions::Exact,
         {std::string(ExtensionMarker), R"("TIE BREAK","shared","exact")", R"("END")"}},
        {"rounded fractions with card",
         false,
         TieBreak::Card,
         HandicapFractions::Rounded,
         {std::string(ExtensionMarker), R"("TIE BREAK","card","rounded")", R"("END")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tournament t;
        if (c.par) t.Par = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5};
        t.TieBreakMethod = c.method;
        t.Fractions = c.fractions;
        EXPECT_EQ(formatExtensions(t), crlf(c.expected));
    }
}

TEST(GlfExtensions, UnknownRecordSurvivesASave) {
    // The unknown record stands before the tie-break here, but the writer puts kept records last,
    // just before END. The first save may therefore move it; from then on the text no longer
    // changes, as the last check shows.
    const std::string file = withBlock(
        {std::string(ExtensionMarker), R"("WIND","north",12)", R"("TIE BREAK","shared","exact")", R"("END")"});
    Tournament t;
    const FileResult r = parse(file, t);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(t.TieBreakMethod, TieBreak::Shared);
    // The line is kept whole, with its quotes and commas, because a record that isn't understood
    // can't be rebuilt from its items.
    EXPECT_EQ(t.OtherExtensionRecords, std::vector<std::string>{R"("WIND","north",12)"});
    const std::string written = formatTournament(t);
    EXPECT_NE(written.find("\r\n\"WIND\",\"north\",12\r\n\"END\"\r\n"), std::string::npos);
    Tournament again;
    ASSERT_TRUE(parse(written, again).ok);
    EXPECT_EQ(formatTournament(again), written);
}

// Lines 71 on follow the two-golfer file's 70 lines.
TEST(GlfExtensions, DamagedBlockIsRefusedWithItsLine) {
    struct Case {
        const char* name;
        std::vector<std::string> block;
        std::string error;
    };
    const std::string marker(ExtensionMarker);
    const std::vector<Case> cases = {
        {"bad par number",
         {marker, R"("PAR",4,4,x,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5)", R"("END")"},
         "line 72: expected a number, found \"x\""},
        {"too few pars",
         {marker, R"("PAR",4,4,3)", R"("END")"},
         "line 72: the PAR record needs 18 items after its keyword, found 3"},
        {"too many pars",
         {marker, std::string(ParLine) + ",4", R"("END")"},
         "line 72: the PAR record needs 18 items after its keyword, found 19"},
        {"par too big",
         {marker, R"("PAR",4,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,99999)", R"("END")"},
         "line 72: 99999 does not fit a 16-bit number (-32768 to 32767)"},
        {"unknown method",
         {marker, R"("TIE BREAK","coin toss","exact")", R"("END")"},
         "line 72: unknown tie-break method \"coin toss\""},
        {"unknown fractions",
         {marker, R"("TIE BREAK","card","halves")", R"("END")"},
         "line 72: unknown handicap fractions \"halves\""},
        {"no END", {marker, std::string(ParLine)}, "line 73: the extension block has no \"END\" record"},
        {"not a record",
         {marker, std::string(ParLine), "PAR", R"("END")"},
         "line 73: expected a quoted record keyword"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tournament t;
        const FileResult r = parse(withBlock(c.block), t);
        EXPECT_FALSE(r.ok);
        // Compares only as many characters as the case gives, so a message may go on after the
        // part that matters.
        EXPECT_EQ(r.error.substr(0, c.error.size()), c.error) << r.error;
    }
}

// Only the marker line itself opens the block; any other extra lines are
// ignored as they always were, and leave every extension at its default.
TEST(GlfExtensions, OtherExtraLinesAreIgnored) {
    const std::string par(ParLine);
    // The near misses are another number after the marker text, a space before it, and a line that
    // comes ahead of the real marker. In the last case the marker is right but is not the first
    // extra line, so it opens nothing.
    for (const std::vector<std::string>& extra : std::vector<std::vector<std::string>>{
             {"some notes", par, "\"END\""},
             {"\"BRAMBLETON EXTENSIONS\",2", par, "\"END\""},
             {" \"BRAMBLETON EXTENSIONS\",1", par},
             {"", std::string(ExtensionMarker), par, "\"END\""},
         }) {
        SCOPED_TRACE(extra.front());
        Tournament t;
        // Starts from values that are not defaults, so the checks below prove that reading resets
        // the extensions and does not merely leave them alone.
        t.Par.fill(5);
        t.TieBreakMethod = TieBreak::Shared;
        const FileResult r = parse(withBlock(extra), t);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_FALSE(t.hasPar());
        EXPECT_EQ(t.TieBreakMethod, TieBreak::Card);
        // The ignored lines are not kept: saving gives the plain file back without them.
        EXPECT_EQ(formatTournament(t), twoGolfersFile());
    }
}

// The tee, index and member records, as the writer writes them.
const std::string FourFours = "4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4";
// Stroke indexes by hole, each of 1 to 18 exactly once, as the reader demands when any are given.
const std::string Permutation = "7,15,3,11,1,17,9,13,5,8,16,4,12,2,18,10,14,6";
// Stands for eighteen values not entered, for pars as well as for stroke indexes.
const std::string Zeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

// The records are in the order the writer uses, with the unknown one last, so a file with this
// block can be compared byte for byte after a save. Other tests replace entries by position, so a
// new record shifts their indexes.
std::vector<std::string> handicapBlock() {
    return {std::string(ExtensionMarker),
            R"("TIE BREAK","countback","exact")",
            R"("ALLOWANCE",90,100,85,95,100,"course first")",
            R"("TEE",1,"White",720,113,)" + FourFours + "," + Permutation,
            R"("TEE",3,"Red - Ladies",0,0,)" + Zeros + "," + Zeros,
            R"("INDEX",1,124,1)",
            R"("INDEX",2,-24,3)",
            R"("MEMBER",2,"1234567")",
            R"("WIND","north",12)",
            R"("END")"};
}

TEST(GlfExtensions, HandicapRecordsAreReadAndWrittenBackByteForByte) {
    const std::string file = withBlock(handicapBlock());
    Tournament t;
    const FileResult r = parse(file, t);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(t.Allowance, (std::array<std::int16_t, NetFamilyCount>{90, 100, 85, 95, 100}));
    EXPECT_EQ(t.Rounding, CourseHandicapRounding::CourseFirst);
    // Tee numbers in the file start at 1 and the array at 0, so TEE 1 is TeeSets[0] and TEE 3 is
    // TeeSets[2]. Golfers are numbered from 1 in both places.
    EXPECT_EQ(t.TeeSets[0].Name, "White");
    // Ratings and indexes are stored as whole tenths: 720 is 72.0, 124 is 12.4, and -24 is -2.4.
    EXPECT_EQ(t.TeeSets[0].Rating, 720);
    EXPECT_EQ(t.TeeSets[0].Slope, 113);
    // Holes count from 0 here, so this is the sixth hole, whose entry in Permutation is 17.
    EXPECT_EQ(t.TeeSets[0].StrokeIndex[5], 17);
    EXPECT_EQ(t.TeeSets[2].Name, "Red - Ladies");
    EXPECT_FALSE(t.TeeSets[1].isEntered());
    EXPECT_EQ(t.GolferIndex[1], 124);
    EXPECT_EQ(t.GolferTee[1], 1);
    EXPECT_EQ(t.GolferIndex[2], -24);
    EXPECT_EQ(t.GolferMember[2], "1234567");
    EXPECT_EQ(t.GolferMember[1], "");
    EXPECT_EQ(t.OtherExtensionRecords, std::vector<std::string>{R"("WIND","north",12)"});
    // Alice's 12 is her rounded Course Handicap on White; Bob's Red tee has no
    // rating, so his 999 stays as read.
    EXPECT_EQ(formatTournament(t), file);
}

TEST(GlfExtensions, TheHandicapItemOfAnIndexGolferIsWrittenAsTheRoundedCourseHandicap) {
    std::vector<std::string> block = handicapBlock();
    // Index -2.4 at slope 113 is -2.4 * 113 / 113, and rating 72.0 less par 72 adds nothing. That
    // rounds to -2, the handicap expected in Bob's line below; Alice's 12.4 gives 12 the same way.
    block[6] = R"("INDEX",2,-24,1)";  // Bob on White: Course Handicap -2.4
    Tournament t;
    ASSERT_TRUE(parse(withBlock(block), t).ok);
    // The handicap is worked out on writing, not on reading, so the value from the file remains in
    // memory until a save.
    EXPECT_EQ(t.GolferHdcp[2], 999) << "reading keeps the item as read";
    const std::string written = formatTournament(t);
    EXPECT_NE(written.find("\"Bob Bunker\",-2,1,1,0\r\n"), std::string::npos);
    EXPECT_NE(written.find("\"Alice Fairway\",12,1,2,0\r\n"), std::string::npos);
}

TEST(GlfExtensions, HandicapRecordsAreWrittenOnlyWhenUsed) {
    Tournament t;
    ASSERT_TRUE(parse(twoGolfersFile(), t).ok);
    t.TeeSets[4].Name = "";  // nothing entered
    t.GolferTee[1] = 5;      // a tee without an index is no record
    EXPECT_EQ(formatTournament(t), twoGolfersFile());
    t.GolferTee[1] = 0;
    // One allowance that differs writes all five and the rounding, so the record always has the
    // same number of items.
    t.Allowance[4] = 90;
    EXPECT_EQ(formatExtensions(t),
              crlf({std::string(ExtensionMarker), R"("ALLOWANCE",95,100,85,95,90,"once")", R"("END")"}));
    t.Allowance = DefaultAllowances;
    t.TeeSets[4].StrokeIndex[0] = 0;
    t.TeeSets[4].Slope = 120;
    // Text items are wrapped in double quotes, so a quote inside one is written as an apostrophe;
    // otherwise it would end the item early.
    t.GolferMember[2] = "A\"7";
    EXPECT_EQ(formatExtensions(t), crlf({std::string(ExtensionMarker), R"("TEE",5,"",0,120,)" + Zeros + "," + Zeros,
                                         R"("MEMBER",2,"A'7")", R"("END")"}));
    // A golfer's index keeps its tee's record even when the tee was emptied.
    t.TeeSets[4] = TeeSet{};
    t.GolferMember[2].clear();
    // The reader refuses an INDEX whose tee has no TEE record. The writer must therefore write the
    // record of tee 5 although it is empty, or the saved file could not be opened again.
    t.GolferIndex[1] = 100;
    t.GolferTee[1] = 5;
    EXPECT_EQ(formatExtensions(t), crlf({std::string(ExtensionMarker), R"("TEE",5,"",0,0,)" + Zeros + "," + Zeros,
                                         R"("INDEX",1,100,5)", R"("END")"}));
    t.reset();
    EXPECT_EQ(formatExtensions(t), "");
}

// Every file the tests hold, with or without the block, is written back as read.
TEST(GlfExtensions, FixtureFilesAreWrittenBackUnchanged) {
    // Goes through the directory instead of a list, so a new fixture is covered as soon as it is
    // added.
    for (const auto& entry : std::filesystem::directory_iterator(BRAMBLETON_FIXTURES)) {
        if (entry.path().extension() != ".GLF") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const std::string content = readBytes(entry.path().string());
        Tournament t;
        // A file the reader refuses has no tournament to write back, so it is passed over.
        if (!parse(content, t).ok) continue;  // the damaged ones
        EXPECT_EQ(formatTournament(t), content);
    }
}

// Lines 72 on are the block's records after the marker.
TEST(GlfExtensions, DamagedHandicapRecordsAreRefusedWithTheirLine) {
    struct Case {
        const char* name;
        std::vector<std::string> records;
        std::string error;
    };
    const std::string tee1 = R"("TEE",1,"White",720,113,)" + FourFours + "," + Permutation;
    // Most cases sit one step past a limit: 541 and -101 for an index, 499 for a rating, 156 for a
    // slope, 17 characters for a name. In "par 7", dropping the first two characters of Zeros
    // removes one item, so the record still has the right length and only the value is at fault.
    // An INDEX without its tee is reported on its own line.
    const std::vector<Case> cases = {
        {"index of a slot beyond the count", {tee1, R"("INDEX",3,124,1)"}, "line 73: the INDEX record's golfer 3"},
        {"member of slot 0", {R"("MEMBER",0,"7")"}, "line 72: the MEMBER record's golfer 0"},
        {"tee with no record", {R"("INDEX",1,124,2)", tee1}, "line 72: tee 2 has no TEE record"},
        {"index too high", {tee1, R"("INDEX",1,541,1)"}, "line 73: the index in tenths 541 is not from -100 to 540"},
        {"index too low", {tee1, R"("INDEX",1,-101,1)"}, "line 73: the index in tenths -101"},
        {"tee number 11", {R"("TEE",11,"X",0,0,)" + Zeros + "," + Zeros}, "line 72: the tee number 11"},
        {"rating too low",
         {R"("TEE",1,"X",499,0,)" + Zeros + "," + Zeros},
         "line 72: the Course Rating 499 is neither 0 nor from 500 to 900"},
        {"slope too high", {R"("TEE",1,"X",0,156,)" + Zeros + "," + Zeros}, "line 72: the Slope Rating 156"},
        {"par 7", {R"("TEE",1,"X",0,0,7,)" + Zeros.substr(2) + "," + Zeros}, "line 72: a par 7"},
        {"name too long",
         {R"("TEE",1,"Seventeen letters",0,0,)" + Zeros + "," + Zeros},
         "line 72: the tee's name is longer than 16 characters"},
        {"stroke index twice",
         {R"("TEE",1,"X",0,0,)" + Zeros + ",7,7,3,11,1,17,9,13,5,8,16,4,12,2,18,10,14,6"},
         "line 72: the stroke indexes of tee 1 are neither all 0 nor each of 1 to 18 once (hole 2)"},
        {"stroke index blank among given",
         {R"("TEE",1,"X",0,0,)" + Zeros + ",7,15,3,11,1,17,9,13,5,8,16,4,12,2,18,10,14,0"},
         "(hole 18)"},
        {"second tee record", {tee1, R"("WIND")", tee1}, "line 74: a second TEE record for tee 1"},
        {"second index for a slot",
         {tee1, R"("INDEX",1,124,1)", R"("INDEX",1,100,1)"},
         "line 74: a second INDEX record for golfer 1"},
        {"second member for a slot", {R"("MEMBER",2,"1")", R"("MEMBER",2,"1")"}, "line 73: a second MEMBER record"},
        {"member too long", {R"("MEMBER",2,"12345678901234567")"}, "line 72: the member number is longer than 16"},
        {"allowance over 100", {R"("ALLOWANCE",95,101,85,95,100,"once")"}, "line 72: an allowance 101"},
        {"unknown rounding", {R"("ALLOWANCE",95,100,85,95,100,"twice")"}, "line 72: unknown rounding \"twice\""},
        {"short allowance", {R"("ALLOWANCE",95,100,"once")"}, "line 72: the ALLOWANCE record needs 6 items"},
        {"short index", {R"("INDEX",1,124)"}, "line 72: the INDEX record needs 3 items"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> block{std::string(ExtensionMarker)};
        block.insert(block.end(), c.records.begin(), c.records.end());
        block.emplace_back(R"("END")");
        Tournament t;
        const FileResult r = parse(withBlock(block), t);
        EXPECT_FALSE(r.ok);
        // Cases that give only a fragment, such as "(hole 18)", are looked for anywhere in the
        // message; the others must match from its start.
        if (c.error.starts_with("line")) {
            EXPECT_EQ(r.error.substr(0, c.error.size()), c.error) << r.error;
        } else {
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        }
    }
}

// The best N counts and allowance: written only when they differ from the
// defaults, after the tie-break and before the kept unknown records.
TEST(GlfExtensions, BestNRecordIsWrittenOnlyWhenUsedAndReadBack) {
    // The first number is the allowance and the eighteen after it are the counts by hole. The
    // record sits between the tie-break and the unknown one because that is where the writer puts
    // it, which the comparison with the file relies on.
    const std::string file =
        withBlock({std::string(ExtensionMarker), R"("TIE BREAK","countback","exact")",
                   R"("BEST N",90,1,1,1,1,1,1,2,2,2,2,2,2,3,3,3,0,0,4)", R"("WIND","north",12)", R"("END")"});
    Tournament t;
    const FileResult r = parse(file, t);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(t.BestN.Allowance, 90);
    EXPECT_EQ(t.BestN.Count[0], 1);
    EXPECT_EQ(t.BestN.Count[16], 0);
    // Count holds the box as entered and countOn gives the number to use: 0 in the box at index 16
    // becomes 2, while the 4 at index 17 stays 4.
    EXPECT_EQ(t.BestN.countOn(16), 2) << "a blank box counts two";
    EXPECT_EQ(t.BestN.countOn(17), 4);
    EXPECT_EQ(formatTournament(t), file);

    Tournament blank;
    blank.BestN.Allowance = 85;
    EXPECT_EQ(formatExtensions(blank), "") << "85 and eighteen blanks are the defaults";
    // An entered 2 counts the same as a blank, yet the two are stored apart, so this must be
    // written or the box would come back empty.
    blank.BestN.Count[6] = 2;
    EXPECT_EQ(formatExtensions(blank),
              crlf({std::string(ExtensionMarker), R"("BEST N",85,0,0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,0)", R"("END")"}))
        << "a box holding 2 is not a blank one";
    blank.BestN.Count[6] = 0;
    // Zero is a real allowance and differs from the default of 85, so the record is written even
    // though all its numbers are 0.
    blank.BestN.Allowance = 0;
    EXPECT_EQ(formatExtensions(blank),
              crlf({std::string(ExtensionMarker), R"("BEST N",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0)", R"("END")"}));

    Tournament defaults;
    // Reading accepts a record that holds nothing but defaults; the next save leaves it out, and
    // with it the whole block.
    ASSERT_TRUE(parse(withBlock({std::string(ExtensionMarker), R"("BEST N",85,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0)",
                                 R"("END")"}),
                      defaults)
                    .ok);
    EXPECT_EQ(formatTournament(defaults), twoGolfersFile()) << "a record of defaults is not written back";
}

TEST(GlfExtensions, DamagedBestNRecordIsRefusedWithItsLine) {
    struct Case {
        const char* name;
        std::string record;
        std::string error;
    };
    // One short of the eighteen holes, so each case adds the count it wants to test and still has
    // the right number of items.
    const std::string zeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";  // 17 of them
    // The items are the allowance and the counts together: 1 + 17 = 18 is one too few, and 1 + 2 +
    // 17 = 20 is one too many.
    const std::vector<Case> cases = {
        {"count 5", R"("BEST N",85,5,)" + zeros, "line 72: a best N count 5 is not from 0 to 4"},
        {"count -1", R"("BEST N",85,)" + zeros + ",-1", "line 72: a best N count -1 is not from 0 to 4"},
        {"allowance 101", R"("BEST N",101,0,)" + zeros, "line 72: the best N allowance 101 is not from 0 to 100"},
        {"allowance -1", R"("BEST N",-1,0,)" + zeros, "line 72: the best N allowance -1 is not from 0 to 100"},
        {"17 counts", R"("BEST N",85,)" + zeros,
         "line 72: the BEST N record needs 19 items after its keyword, found 18"},
        {"19 counts", R"("BEST N",85,0,0,)" + zeros,
         "line 72: the BEST N record needs 19 items after its keyword, found 20"},
        {"a text", R"("BEST N","85",0,)" + zeros, "line 72: expected a number, found \"85\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tournament t;
        const FileResult r = parse(withBlock({std::string(ExtensionMarker), c.record, R"("END")"}), t);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error.substr(0, c.error.size()), c.error) << r.error;
    }
    // Valid by itself, so the refusal below can only come from its being repeated. The PAR between
    // the two shows that they need not be neighbours, and the error names the second one: marker
    // 71, first 72, PAR 73, second 74.
    const std::string good = R"("BEST N",85,1,)" + zeros;
    Tournament t;
    const FileResult r =
        parse(withBlock({std::string(ExtensionMarker), good, std::string(ParLine), good, R"("END")"}), t);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.substr(0, 34), "line 74: a second BEST N record") << r.error;
}

TEST(GlfExtensions, CreateNewFileResetsThem) {
    Tournament t;
    // Gives the extension fields values that would each cause a record to be written, so a field
    // that reset misses shows up as text in the check at the end. A new extension should be set
    // here too.
    t.Par.fill(4);
    t.TieBreakMethod = TieBreak::Countback;
    t.Fractions = HandicapFractions::Rounded;
    t.BestN.Count.fill(3);
    t.BestN.Allowance = 100;
    t.OtherExtensionRecords.emplace_back(R"("WIND","north")");
    // Golfer 1 has to be within the count for an index and a member number to belong to a golfer
    // at all.
    t.GolferCount = 1;
    t.TeeSets[0].Name = "White";
    t.Allowance[1] = 50;
    t.GolferIndex[1] = 10;
    t.GolferMember[1] = "7";
    t.reset();
    EXPECT_EQ(formatExtensions(t), "");
}

}  // namespace
}  // namespace brambleton::core::test
