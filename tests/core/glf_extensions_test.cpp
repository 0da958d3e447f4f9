// The extension block after the hidden holes: par and the competition options
// survive a write and a read, unknown records are kept, damage is refused with
// its line, and files without the block read and write exactly as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file_boxes.h"
#include "core/glf_extensions.h"
#include "core/glf_file.h"
#include "core_test_support.h"

namespace brambleton::core::test {
namespace {

std::string twoGolfersFile() { return readBytes(fixture("two_golfers.GLF")); }

constexpr std::string_view ParLine = R"("PAR",4,4,3,5,4,4,3,4,5,4,4,3,5,4,4,3,4,5)";

std::string withBlock(const std::vector<std::string>& block) { return twoGolfersFile() + crlf(block); }

FileResult parse(const std::string& content, Tournament& t) {
    FileBoxes boxes;
    return parseTournament(content, t, boxes);
}

TEST(GlfExtensions, TournamentWithoutExtensionsIsWrittenAsBefore) {
    Tournament t;
    ASSERT_TRUE(parse(twoGolfersFile(), t).ok);
    EXPECT_EQ(formatTournament(t), twoGolfersFile());
    EXPECT_EQ(formatExtensions(t), "");
}

TEST(GlfExtensions, ParAndOptionsSurviveWriteAndRead) {
    Tournament t;
    ASSERT_TRUE(parse(twoGolfersFile(), t).ok);
    t.Par = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5};
    t.TieBreakMethod = TieBreak::Countback;
    t.Fractions = HandicapFractions::Rounded;
    const std::string written = formatTournament(t);
    EXPECT_EQ(written, withBlock({std::string(ExtensionMarker), std::string(ParLine),
                                  R"("TIE BREAK","countback","rounded")", R"("END")"}));
    Tournament back;
    ASSERT_TRUE(parse(written, back).ok);
    EXPECT_EQ(back.Par, t.Par);
    EXPECT_EQ(back.TieBreakMethod, TieBreak::Countback);
    EXPECT_EQ(back.Fractions, HandicapFractions::Rounded);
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
    const std::string file = withBlock(
        {std::string(ExtensionMarker), R"("WIND","north",12)", R"("TIE BREAK","shared","exact")", R"("END")"});
    Tournament t;
    const FileResult r = parse(file, t);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(t.TieBreakMethod, TieBreak::Shared);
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
        EXPECT_EQ(r.error.substr(0, c.error.size()), c.error) << r.error;
    }
}

// Only the marker line itself opens the block; any other extra lines are
// ignored as they always were, and leave every extension at its default.
TEST(GlfExtensions, OtherExtraLinesAreIgnored) {
    const std::string par(ParLine);
    for (const std::vector<std::string>& extra : std::vector<std::vector<std::string>>{
             {"some notes", par, "\"END\""},
             {"\"BRAMBLETON EXTENSIONS\",2", par, "\"END\""},
             {" \"BRAMBLETON EXTENSIONS\",1", par},
             {"", std::string(ExtensionMarker), par, "\"END\""},
         }) {
        SCOPED_TRACE(extra.front());
        Tournament t;
        t.Par.fill(5);
        t.TieBreakMethod = TieBreak::Shared;
        const FileResult r = parse(withBlock(extra), t);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_FALSE(t.hasPar());
        EXPECT_EQ(t.TieBreakMethod, TieBreak::Card);
        EXPECT_EQ(formatTournament(t), twoGolfersFile());
    }
}

// The best N counts and allowance: written only when they differ from the
// defaults, after the tie-break and before the kept unknown records.
TEST(GlfExtensions, BestNRecordIsWrittenOnlyWhenUsedAndReadBack) {
    const std::string file =
        withBlock({std::string(ExtensionMarker), R"("TIE BREAK","countback","exact")",
                   R"("BEST N",90,1,1,1,1,1,1,2,2,2,2,2,2,3,3,3,0,0,4)", R"("WIND","north",12)", R"("END")"});
    Tournament t;
    const FileResult r = parse(file, t);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(t.BestN.Allowance, 90);
    EXPECT_EQ(t.BestN.Count[0], 1);
    EXPECT_EQ(t.BestN.Count[16], 0);
    EXPECT_EQ(t.BestN.countOn(16), 2) << "a blank box counts two";
    EXPECT_EQ(t.BestN.countOn(17), 4);
    EXPECT_EQ(formatTournament(t), file);

    Tournament blank;
    blank.BestN.Allowance = 85;
    EXPECT_EQ(formatExtensions(blank), "") << "85 and eighteen blanks are the defaults";
    blank.BestN.Count[6] = 2;
    EXPECT_EQ(formatExtensions(blank),
              crlf({std::string(ExtensionMarker), R"("BEST N",85,0,0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,0)", R"("END")"}))
        << "a box holding 2 is not a blank one";
    blank.BestN.Count[6] = 0;
    blank.BestN.Allowance = 0;
    EXPECT_EQ(formatExtensions(blank),
              crlf({std::string(ExtensionMarker), R"("BEST N",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0)", R"("END")"}));

    Tournament defaults;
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
    const std::string zeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";  // 17 of them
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
    const std::string good = R"("BEST N",85,1,)" + zeros;
    Tournament t;
    const FileResult r =
        parse(withBlock({std::string(ExtensionMarker), good, std::string(ParLine), good, R"("END")"}), t);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.substr(0, 34), "line 74: a second BEST N record") << r.error;
}

TEST(GlfExtensions, CreateNewFileResetsThem) {
    Tournament t;
    t.Par.fill(4);
    t.TieBreakMethod = TieBreak::Countback;
    t.Fractions = HandicapFractions::Rounded;
    t.BestN.Count.fill(3);
    t.BestN.Allowance = 100;
    t.OtherExtensionRecords.emplace_back(R"("WIND","north")");
    t.reset();
    EXPECT_EQ(formatExtensions(t), "");
}

}  // namespace
}  // namespace brambleton::core::test
