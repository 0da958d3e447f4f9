// Groups, start holes and start times: the GROUP and CARD STROKES records of
// the file, the import's columns and the export's, and the rule that a group
// holds four golfers at most, in the file, at import and in the tournament.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file_boxes.h"
#include "core/glf_extensions.h"
#include "core/glf_file.h"
#include "core/groups.h"
#include "core/roster.h"
#include "core_test_support.h"

namespace brambleton::core::test {
namespace {

// Six golfers, Ann to Flo, as written without any extension.
Tournament sixGolfers() {
    // Golfers are numbered from 1: the count is raised before it is used as the index, so Ann is
    // golfer 1, Flo is golfer 6 and slot 0 stays unused. The tests below rely on these numbers in
    // their records and expected lists.
    Tournament t;
    t.TournamentName = "Open";
    t.HiddenHole = {NoHiddenHole, NoHiddenHole, NoHiddenHole};
    for (const char* name : {"Ann", "Bob", "Cy", "Di", "Ed", "Flo"}) {
        ++t.GolferCount;
        t.GolferName[static_cast<std::size_t>(t.GolferCount)] = name;
        t.GolferFlight[static_cast<std::size_t>(t.GolferCount)] = 1;
    }
    return t;
}

// Appends the records unchecked between the marker and the END record, so a test can put damaged
// lines in front of the parser while the rest of the file stays well formed.
std::string withBlock(const std::vector<std::string>& records) {
    std::vector<std::string> block{std::string(ExtensionMarker)};
    block.insert(block.end(), records.begin(), records.end());
    block.emplace_back(R"("END")");
    return formatTournament(sixGolfers()) + crlf(block);
}

FileResult parse(const std::string& content, Tournament& t) {
    FileBoxes boxes;
    return parseTournament(content, t, boxes);
}

// The line of the block's first record.
int firstRecordLine() { return static_cast<int>(crlfLines(formatTournament(sixGolfers())).size()) + 2; }

TEST(GroupRecords, AreReadAndWrittenBackByteForByte) {
    // In the block's order: the records before GROUP, then CARD STROKES, then one it does not know.
    const std::string zeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    const std::string file = withBlock({R"("TEE",1,"White",0,0,)" + zeros + "," + zeros, R"("INDEX",3,124,1)",
                                        R"("BEST N",75,1,1,1,1,1,1,2,2,2,2,2,2,3,3,3,3,3,4)",
                                        R"("GROUP",1,3,10,"08:30")", R"("GROUP",2,3,0,"")", R"("GROUP",5,0,0,"13:05")",
                                        R"("CARD STROKES","best-ball")", R"("WIND","north")"});
    Tournament t;
    const FileResult r = parse(file, t);
    // The assertion stops the test here, since the values below mean nothing after a failed read.
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(t.GolferGroup[1], 3);
    EXPECT_EQ(t.GolferStart[1], 10);
    // Times are kept as minutes since midnight: "08:30" becomes 510 and "13:05" becomes 785.
    EXPECT_EQ(t.GolferTime[1], 8 * 60 + 30);
    EXPECT_EQ(t.GolferGroup[2], 3);
    // An empty time text reads as NoTime, the same value golfer 3 has below without any GROUP
    // record.
    EXPECT_EQ(t.GolferTime[2], NoTime);
    // Golfer 5 has group 0 and start 0 but a time, so a time can stand without a group.
    EXPECT_EQ(t.GolferTime[5], 13 * 60 + 5);
    EXPECT_EQ(t.GolferGroup[3], 0);
    EXPECT_EQ(t.GolferTime[3], NoTime);
    EXPECT_EQ(t.CardStrokesFor, CardStrokes::BestBall);
    // Comparing the whole text also checks the order of the records, the leading zero in "08:30"
    // and that the unknown WIND record survives a read and a write.
    EXPECT_EQ(formatTournament(t), file);
}

TEST(GroupRecords, AreWrittenOnlyWhenUsed) {
    Tournament t = sixGolfers();
    EXPECT_EQ(formatExtensions(t), "");
    t.CardStrokesFor = CardStrokes::LowNet;
    EXPECT_EQ(formatExtensions(t), "") << "Low Net is the default";
    // One value that is not the default is enough for a GROUP record. The unset group is written
    // as 0 and the unset time as an empty text, and the other five golfers get no record.
    t.GolferStart[6] = 18;
    EXPECT_EQ(formatExtensions(t), crlf({std::string(ExtensionMarker), R"("GROUP",6,0,18,"")", R"("END")"}));
    // Putting the start hole back to 0 makes golfer 6's record disappear again, so the next text
    // holds the CARD STROKES record alone.
    t.GolferStart[6] = 0;
    t.CardStrokesFor = CardStrokes::NetSkins;
    EXPECT_EQ(formatExtensions(t), crlf({std::string(ExtensionMarker), R"("CARD STROKES","net-skins")", R"("END")"}));
    t.reset();
    EXPECT_EQ(formatExtensions(t), "") << "Create New File clears them";
}

TEST(GroupRecords, DamageIsRefusedWithItsLine) {
    const int first = firstRecordLine();
    // The offset k counts records from the first one in the block. The marker takes the line
    // before it, which is why firstRecordLine adds 2 to the line count of the plain file.
    const auto line = [first](int k) { return "line " + std::to_string(first + k) + ": "; };
    // Each case pairs the records with the start of the expected error. Where the fault needs
    // earlier records, the line is that of the record that breaks the rule: the second one for
    // golfer 1 gives line(1), and golfer 6, the fifth in group 4, gives line(4).
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{R"("GROUP",7,1,0,"")"}, line(0) + "the GROUP record's golfer 7 is not one of the file's 6 golfers"},
        {{R"("GROUP",1,100,0,"")"}, line(0) + "the group 100 is not from 0 to 99"},
        {{R"("GROUP",1,1,19,"")"}, line(0) + "the start hole 19 is not from 0 to 18"},
        {{R"("GROUP",1,1,0,"24:00")"}, line(0) + "the start time \"24:00\" is not HH:MM"},
        {{R"("GROUP",1,1,0,"8.30")"}, line(0) + "the start time \"8.30\" is not HH:MM"},
        {{R"("GROUP",1,1,0,"")", R"("GROUP",1,2,0,"")"}, line(1) + "a second GROUP record for golfer 1"},
        {{R"("GROUP",1,1,0)"}, line(0) + "the GROUP record needs 4 items"},
        {{R"("GROUP",1,4,0,"")", R"("GROUP",2,4,0,"")", R"("GROUP",3,4,0,"")", R"("GROUP",4,4,0,"")",
          R"("GROUP",6,4,0,"")"},
         line(4) + "a fifth golfer in group 4"},
        {{R"("CARD STROKES","skins")"}, line(0) + "unknown format for the scorecards' strokes \"skins\""},
    };
    for (const auto& [records, error] : cases) {
        SCOPED_TRACE(records.back());
        Tournament t;
        const FileResult r = parse(withBlock(records), t);
        EXPECT_FALSE(r.ok);
        // Only the beginning is compared, so the message may go on after the expected text.
        EXPECT_EQ(r.error.substr(0, error.size()), error) << r.error;
    }
}

// A deleted golfer belongs to no group: five records, one of them deleted, read.
TEST(GroupRecords, ADeletedGolferHoldsNoPlace) {
    // withBlock always starts from the six undeleted golfers, so this file is put together by
    // hand. Golfer 3 has to be marked as deleted in the roster part, before the GROUP records are
    // read.
    Tournament six = sixGolfers();
    six.GolferName[3] = "deleted";
    std::string file =
        formatTournament(six) + crlf({std::string(ExtensionMarker), R"("GROUP",1,4,0,"")", R"("GROUP",2,4,0,"")",
                                      R"("GROUP",3,4,0,"")", R"("GROUP",4,4,0,"")", R"("GROUP",5,4,0,"")", R"("END")"});
    Tournament t;
    const FileResult r = parse(file, t);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(groupGolfers(t, 4), (std::vector<int>{1, 2, 4, 5}));
    // Golfer 0 is nobody in the roster, as numbering starts at 1, so none of the four counts as
    // the one asking and the group is full. Golfer 2 below is one of the four and is let in.
    EXPECT_EQ(fullGroupRefusal(t, 0, 4), "Group 4 already holds four golfers: Ann, Bob, Di and Ed.");
    EXPECT_EQ(fullGroupRefusal(t, 2, 4), std::nullopt) << "a golfer of the group stays in it";
}

TEST(GroupImport, TakesTheColumnsAndTheirOtherNames) {
    for (const std::string& header :
         {std::string("Name,Group,Start,Time"), std::string("Name,Group,Start Hole,Tee Time"),
          std::string("Name,group,HOLE,tee time")}) {
        SCOPED_TRACE(header);
        Tournament t;
        // Bob's empty cells must give the same values as a golfer who never had a group. "8:05"
        // shows that the hour may have one digit here; it becomes 485 minutes.
        const RosterImport plan = planRosterImport(t, header + "\nAnn,3,10,8:05\nBob,,,\n");
        ASSERT_FALSE(plan.refused()) << plan.problems.front();
        // Planning and applying are separate steps: the plan collects the problems, and the
        // tournament gets its golfers only here.
        applyRosterImport(plan, t);
        EXPECT_EQ(t.GolferGroup[1], 3);
        EXPECT_EQ(t.GolferStart[1], 10);
        EXPECT_EQ(t.GolferTime[1], 8 * 60 + 5);
        EXPECT_EQ(t.GolferGroup[2], 0);
        EXPECT_EQ(t.GolferStart[2], 0);
        EXPECT_EQ(t.GolferTime[2], NoTime);
    }
    const RosterImport bad =
        planRosterImport(Tournament{}, "Name,Group,Start,Time\nAnn,100,1,\nBob,1,19,\nCy,1,1,8h30\n");
    ASSERT_EQ(bad.problems.size(), 3U);
    EXPECT_EQ(bad.problems[0], "line 2: Group \"100\" is not a whole number from 1 to 99");
    EXPECT_EQ(bad.problems[1], "line 3: Start \"19\" is not a whole number from 1 to 18");
    EXPECT_EQ(bad.problems[2], "line 4: Time \"8h30\" is not a time from 00:00 to 23:59 (HH:MM)");
}

// A row that would make a group of five refuses the whole import, with its
// line; golfers already in the group count, deleted ones do not.
TEST(GroupImport, AFifthGolferInAGroupRefusesTheImport) {
    Tournament t = sixGolfers();
    t.GolferName[6] = "deleted";
    // Ann, Bob and the deleted Flo are put in group 5, so two places are really taken.
    for (const std::size_t g : {1U, 2U, 6U}) t.GolferGroup[g] = 5;
    const RosterImport plan = planRosterImport(t, "Name,Group\nCy,5\nDi,5\nEd,5\n");
    ASSERT_EQ(plan.problems.size(), 1U);
    EXPECT_EQ(plan.problems[0], "line 4: group 5 would hold more than four golfers: Ann, Bob, Cy, Di and Ed");
    EXPECT_TRUE(plan.refused());
    // The plan above was never applied, so the group again starts with Ann and Bob. Cy, Ed and Di
    // come in and Ann goes to group 2, which leaves Bob, Cy, Di and Ed: exactly four.
    const RosterImport moved = planRosterImport(t, "Name,Group\nCy,5\nAnn,2\nEd,5\nDi,5\n");
    EXPECT_FALSE(moved.refused()) << "Ann leaves the group in the same file";
}

TEST(GroupExport, WritesTheColumnsOnlyWhenAnyGolferHasOne) {
    Tournament t = sixGolfers();
    const std::string plain = exportRoster(t);
    EXPECT_EQ(plain.find("Group"), std::string::npos);
    // One time for one golfer brings in all three columns for the whole roster.
    t.GolferTime[2] = 9 * 60;
    const std::vector<std::string> lines = crlfLines(exportRoster(t));
    ASSERT_GE(lines.size(), 3U);
    EXPECT_TRUE(lines[0].ends_with("Total,Group,Start,Time")) << lines[0] << "|" << lines.size();
    EXPECT_TRUE(lines[2].ends_with(",0,,,09:00")) << lines[2];
    EXPECT_TRUE(lines[1].ends_with(",0,,,")) << lines[1];
    // A member number alone brings in the Index and Tee columns too, and the three group columns
    // must stay last.
    t.GolferMember[1] = "77";
    EXPECT_TRUE(crlfLines(exportRoster(t))[0].ends_with("Total,Index,Tee,Member,Group,Start,Time"))
        << "after the Index, Tee and Member";
}

}  // namespace
}  // namespace brambleton::core::test
