// The roster import and export: small CSV files against a small tournament,
// and the round trip of a full one.

#include "core/roster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/big_tournament.h"
#include "core/file_boxes.h"
#include "core/glf_file.h"
#include "core/handicap.h"

namespace brambleton::core {
namespace {

// Four slots: Amy Adams, a deleted golfer, and two golfers named Bob Baker.
Tournament baseTournament() {
    // Slot 0 stays unused: the count is raised before it serves as the index, so the first golfer
    // lands in slot 1 and GolferCount is also the number of the last slot in use. Tests that walk
    // the slots therefore run from 1 up to and including GolferCount.
    Tournament t;
    t.TournamentName = "Spring Open";
    // Appends one golfer to t, captured by reference, so the order of the calls below fixes the
    // slot numbers that the tests rely on: Amy Adams 1, the deleted golfer 2, the two Bob Bakers 3
    // and 4. A golfer imported as new goes into slot 5.
    const auto golfer = [&t](const char* name, std::int16_t hdcp, std::int16_t team, std::int16_t flight,
                             std::int16_t skins, std::int16_t score) {
        const auto g = static_cast<std::size_t>(++t.GolferCount);
        t.GolferName[g] = name;
        t.GolferHdcp[g] = hdcp;
        t.GolferTeam[g] = team;
        t.GolferFlight[g] = flight;
        t.SkinsPlayer[g] = skins;
        // One score serves all 18 holes, so Amy's 4 gives a total of 72 in the export, and 0
        // leaves a golfer without scores.
        t.HoleScore[g].fill(score);
    };
    golfer("Amy Adams", 10, 1, 2, 0, 4);
    // The deleted golfer keeps a slot and counts in GolferCount. An import must not match it by
    // name, and an export must leave it out.
    golfer("deleted", 5, DeletedTeam, 1, 1, 0);
    // The two golfers share a name but differ in handicap and team. A row named Bob Baker fits
    // both, so the import has to add a new golfer instead of choosing one, and a change to the
    // wrong slot shows up in the comparison.
    golfer("Bob Baker", 20, 2, 1, 1, 0);
    golfer("Bob Baker", 8, 3, 1, 1, 0);
    return t;
}

// A slot as one line: name|handicap|team|flight|skins|scores up to the last
// one that is not 0.
std::string record(const Tournament& t, int g) {
    const auto s = static_cast<std::size_t>(g);
    std::string scores;
    // Zeros are trimmed from the end only. Scores of 5, 0, 3 and then zeros give "5,0,3", and a
    // card with no scores gives an empty text after the last bar. Testing last before reading hole
    // last - 1 keeps the unsigned index from wrapping below 0.
    std::size_t last = HoleCount;
    while (last > 0 && t.HoleScore[s][last - 1] == 0) --last;
    for (std::size_t h = 0; h < last; ++h) scores += (h ? "," : "") + std::to_string(t.HoleScore[s][h]);
    return t.GolferName[s] + "|" + std::to_string(t.GolferHdcp[s]) + "|" + std::to_string(t.GolferTeam[s]) + "|" +
           std::to_string(t.GolferFlight[s]) + "|" + std::to_string(t.SkinsPlayer[s]) + "|" + scores;
}

// The range includes both ends, and the result is empty when from is above GolferCount. That is
// what an import that only updates golfers gives for slots 5 on.
std::vector<std::string> records(const Tournament& t, int from) {
    std::vector<std::string> out;
    for (int g = from; g <= t.GolferCount; ++g) out.push_back(record(t, g));
    return out;
}

// Has to agree with the first golfer in baseTournament. Cases use it as their first slot to show
// that the import left Amy alone.
const std::string AmyAsBefore = "Amy Adams|10|1|2|0|4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4";

// One type serves two kinds of case, told apart by whether summary is empty. An accepted case must
// therefore list at least one summary line, or the loop takes it for a refusal and compares its
// slots with the problems.
struct ImportCase {
    const char* name;
    std::string csv;
    std::vector<std::string> summary;  // empty: the import is refused
    std::vector<std::string> slots;    // accepted: slot 1 and slots 5 on; refused: the problems
};

// Each case goes through both steps of an import: planRosterImport reads the text and reports
// without touching the tournament, and applyRosterImport carries out the plan. Line numbers in the
// problems count the lines of the file, so a row after a quoted cell with a line end in it moves
// down by one.
TEST(RosterImport, SmallFiles) {
    // A new golfer gets team 0, flight 1 and skins 1 where the file gives nothing, hence the
    // recurring "|0|1|1|"; a Skins cell of YES is stored as 0. Halves round up: 12.4 gives 12 and
    // 12.5 gives 13, while 0.0 is whole already and is not counted as rounded. A plus handicap is
    // stored as a negative number, so both -2 and +2 become -2. With hole columns 5 and blank,
    // hole 1 becomes 5, the other 17 holes become 0, and the Total of 99 is not used.
    const std::vector<ImportCase> cases = {
        {"quotes, commas and line ends inside fields",
         "Name,Handicap,Notes\r\n\"Smith, John\",12,\"likes\r\ntea\"\r\n\"Al \"\"Ace\"\" Jones\",3,x\r\n",
         {"2 golfers added, 0 updated", "2 double quotes in names became apostrophes.", "Columns ignored: Notes."},
         {AmyAsBefore, "Smith, John|12|0|1|1|", "Al 'Ace' Jones|3|0|1|1|"}},
        {"a semicolon file with a decimal comma",
         "Name;Hdcp;Team\r\nCarl Cole;12,4;5\r\n",
         {"1 golfer added, 0 updated", "1 handicap was rounded to a whole number."},
         {AmyAsBefore, "Carl Cole|12|5|1|1|"}},
        {"a tab file",
         "Name\tHCP\tFlight\tPlays Skins\nDee Dunn\t7\t3\tYES\n",
         {"1 golfer added, 0 updated"},
         {AmyAsBefore, "Dee Dunn|7|0|3|0|"}},
        {"a byte-order mark",
         "\xEF\xBB\xBFGolfer,Team\r\nM\xC3\xBCller,4\r\n",
         {"1 golfer added, 0 updated"},
         {AmyAsBefore, "M\x81ller|0|4|1|1|"}},
        {"Windows-1252",
         "Name,Team\r\nM\xFCller,4\r\n",
         {"1 golfer added, 0 updated"},
         {AmyAsBefore, "M\x81ller|0|4|1|1|"}},
        {"First Name + Last Name",
         "First Name,Last Name,Handicap\r\n Eve , Evans ,3\r\nCher,,4\r\n",
         {"2 golfers added, 0 updated"},
         {AmyAsBefore, "Eve Evans|3|0|1|1|", "Cher|4|0|1|1|"}},
        {"decimal handicaps",
         "Name,Handicap\nA1,12.4\nA2,12.5\nA3,0.0\nA4,998.4\n",
         {"4 golfers added, 0 updated", "3 handicaps were rounded to a whole number."},
         {AmyAsBefore, "A1|12|0|1|1|", "A2|13|0|1|1|", "A3|0|0|1|1|", "A4|998|0|1|1|"}},
        {"a plus handicap, written with either sign",
         "Name,Handicap\nP1,-2\nP2,+2\nP3,-10\nP4,+10\n",
         {"4 golfers added, 0 updated"},
         {AmyAsBefore, "P1|-2|0|1|1|", "P2|-2|0|1|1|", "P3|-10|0|1|1|", "P4|-10|0|1|1|"}},
        {"the apostrophe a spreadsheet keeps a formula-like text with",
         "Name,Handicap\n'=1+1,'-2\n'Tis,1\n''Twas,2\n",
         {"3 golfers added, 0 updated"},
         {AmyAsBefore, "=1+1|-2|0|1|1|", "'Tis|1|0|1|1|", "'Twas|2|0|1|1|"}},
        {"999 asks for a Callaway handicap",
         "Name,Handicap\nCal,999\n",
         {"1 golfer added, 0 updated"},
         {AmyAsBefore, "Cal|999|0|1|1|"}},
        {"blank cells, and a blank row skipped",
         "Name,Handicap,Team,Flight,Skins,Hole 1,Hole 2,Total\n  Bo Blank  ,,,,,,,\n,,,,,,,\n  ,\n",
         {"1 golfer added, 0 updated"},
         {AmyAsBefore, "Bo Blank|0|0|1|1|"}},
        {"an update changes only the columns the file has",
         "name,HANDICAP\n amy adams ,15\n",
         {"0 golfers added, 1 updated"},
         {"Amy Adams|15|1|2|0|4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4"}},
        {"hole columns replace all 18 scores",
         "Name,H1,Hole 3,Total\nAmy Adams,5,,99\n",
         {"0 golfers added, 1 updated"},
         {"Amy Adams|10|1|2|0|5"}},
        {"a total alone goes into hole 1",
         "Name,Gross,Flight\nAmy Adams,85,0\n",
         {"0 golfers added, 1 updated"},
         {"Amy Adams|10|1|0|0|85"}},
        {"a deleted golfer's name is not matched",
         "Name\nDeleted\n",
         {"1 golfer added, 0 updated"},
         {AmyAsBefore, "Deleted|0|0|1|1|"}},
        {"repeated names are added and named",
         "Name,Handicap\nZed,1\nzed,2\nBob Baker,3\nAmy Adams,4\nAMY ADAMS,5\n",
         {"5 golfers added, 0 updated",
          "Added as new golfers, since the name is in the file more than once or matches several golfers: Zed, Bob "
          "Baker, Amy Adams."},
         {AmyAsBefore, "Zed|1|0|1|1|", "zed|2|0|1|1|", "Bob Baker|3|0|1|1|", "Amy Adams|4|0|1|1|",
          "AMY ADAMS|5|0|1|1|"}},
        {"a name with a character outside code page 437",
         "Name\n\xE5\xAD\x97 Li\n",
         {},
         {"line 2: the name \"? Li\" holds a character (U+5B57) that code page 437 cannot hold"}},
        {"a missing Name column",
         "Golfer Name,Handicap\nAmy,3\n",
         {},
         {"line 1: there is no Name column (Name, Golfer, or First Name and Last Name)"}},
        {"an empty file", "", {}, {"line 1: there is no Name column (Name, Golfer, or First Name and Last Name)"}},
        {"bad values, at the lines where their rows start",
         "Name,Team,Handicap,Flight,Skins,Hole 1,Hole 2\n"
         "\"Al\",\"two\nlines\",998.5,11,maybe,1000,100\n"
         "\"\",3\n"
         "deleted Dan\n"
         "Thirty-one characters long name\n"
         "Ted,199,-11\n"
         "Tab\tbed\n"
         "Pat,,+11\n"
         "Pip,,-0\n"
         "\"unclosed",
         {},
         {"line 2: Handicap \"998.5\" rounds to 999 or more; 999, which asks for a Callaway handicap, is given as a "
          "whole number",
          "line 2: Team \"two?lines\" is not a whole number from -32768 to 32767",
          "line 2: Flight \"11\" is not a whole number from 0 to 10", "line 2: Skins \"maybe\" is not Yes or No",
          "line 2: Hole 1 \"1000\" is not a whole number from 0 to 999",
          "line 2: Hole 2 \"100\" is not a whole number from 0 to 99", "line 4: the golfer has no name",
          "line 5: the name \"deleted Dan\" starts with \"deleted\", which marks a deleted golfer",
          "line 6: the name \"Thirty-one characters lo...\" is longer than 30 characters",
          "line 7: Handicap \"-11\" is not a number from 0 to 999, or a plus handicap from +1 to +10",
          "line 7: Team 199 marks deleted golfers",
          "line 8: the name \"Tab?bed\" holds a line end, tab or other control character",
          "line 9: Handicap \"+11\" is not a number from 0 to 999, or a plus handicap from +1 to +10",
          "line 10: Handicap \"-0\" is not a number from 0 to 999, or a plus handicap from +1 to +10",
          "line 11: a quoted cell is not closed before the end of the file"}},
        {"a column given twice",
         "Name,Hdcp,Handicap\nAmy,1,2\n",
         {},
         {"line 1: the column \"Handicap\" is given twice"}},
    };
    // A case starts from its own copy of the base tournament, so golfers added by one case cannot
    // be matched by the next.
    for (const ImportCase& c : cases) {
        // The case's name is added to each failure message inside this pass of the loop; without
        // it a failed comparison would not tell which file it came from.
        SCOPED_TRACE(c.name);
        Tournament t = baseTournament();
        const RosterImport plan = planRosterImport(t, c.csv);
        if (c.summary.empty()) {
            EXPECT_EQ(plan.problems, c.slots);
            // The whole tournament is compared in its file form, not just the golfers, so a change
            // to any field that the file holds would be noticed.
            const std::string before = formatTournament(t);
            // Applying a refused plan has to be harmless: the import is all or nothing, even when
            // only one row in the file is bad.
            applyRosterImport(plan, t);
            EXPECT_EQ(formatTournament(t), before) << "a refused import changed the tournament";
            continue;
        }
        // A failed ASSERT leaves the whole test, not just this case, so the cases after it do not
        // run. Comparing with an empty list, instead of asking for a flag, prints the problems
        // themselves.
        ASSERT_EQ(plan.problems, std::vector<std::string>{});
        EXPECT_EQ(summaryLines(plan.summary), c.summary);
        applyRosterImport(plan, t);
        // Slot 1 is the golfer that updates aim at and slots 5 on are the new ones, so the
        // expected lists skip 2 to 4. When a file only updates, the list holds a single line.
        std::vector<std::string> slots{record(t, 1)};
        const std::vector<std::string> added = records(t, 5);
        slots.insert(slots.end(), added.begin(), added.end());
        EXPECT_EQ(slots, c.slots);
        // Checked after all accepted cases, but it matters most for the file with a Bob Baker row
        // of handicap 3: slot 3 must still have its 20.
        EXPECT_EQ(record(t, 3), "Bob Baker|20|2|1|1|") << "a golfer of a repeated name was changed";
    }
}

// Names match without regard to case for the accented letters of code page
// 437 too, as spreadsheets from handicap systems write surnames in capitals;
// the accent itself still tells two names apart.
TEST(RosterImport, AccentedCapitalsMatchTheirSmallLetters) {
    Tournament t = baseTournament();
    // The tournament holds names in code page 437, where \x81 is the small u with two dots; the
    // file below spells the same letter as two UTF-8 bytes. A hex escape runs on for as long as
    // hex digits follow, so these names work only because r and l are not hex digits.
    t.GolferName[1] = "J\x81rgen M\x81ller";  // Jürgen Müller
    // The first row differs from slot 1 in capitals alone and updates it to handicap 7. The second
    // has plain u letters, so it counts as another person and is added.
    const RosterImport plan = planRosterImport(t, "Name,Handicap\nJ\xC3\xBCrgen M\xC3\x9CLLER,7\nJurgen Muller,9\n");
    // The message after << is evaluated only when the assertion fails, so problems.front() is not
    // called on the empty list of an accepted plan.
    ASSERT_FALSE(plan.refused()) << plan.problems.front();
    EXPECT_EQ(plan.summary.updated, 1);
    EXPECT_EQ(plan.summary.added, 1);
    applyRosterImport(plan, t);
    EXPECT_EQ(t.GolferHdcp[1], 7);

    // Neither name is in the empty tournament, so this checks the matching of rows against each
    // other. The capital and the small accented e make the two rows one repeated name, which is
    // listed once and not once per row.
    const RosterImport twice = planRosterImport(Tournament{}, "Name\n\xC3\x89mile\n\xC3\xA9MILE\n");
    EXPECT_EQ(twice.summary.repeatedNames.size(), 1U);
}

TEST(RosterImport, TheTwoHundredAndFirstGolferRefusesTheWholeFile) {
    Tournament t = baseTournament();
    // Raising the count alone is enough to bring the tournament near its limit of 200; slots 5 to
    // 198 are simply blank golfers. Two more fit exactly.
    t.GolferCount = 198;
    // This plan is never applied, so t still has 198 golfers when the next one is made.
    const RosterImport fits = planRosterImport(t, "Name\nA\nB\n");
    EXPECT_FALSE(fits.refused());
    const RosterImport plan = planRosterImport(t, "Name\nA\n\nB\nC\nD\n");
    EXPECT_EQ(plan.problems, std::vector<std::string>{
                                 "line 5: the tournament holds at most 200 golfers, deleted ones included: 2 more "
                                 "golfers fit"});
    const std::string before = formatTournament(t);
    applyRosterImport(plan, t);
    EXPECT_EQ(formatTournament(t), before);
}

TEST(RosterImport, ARefusalShowsTheFirstTenProblems) {
    std::string csv = "Name,Team\n";
    for (int i = 0; i < 12; ++i) csv += "G" + std::to_string(i) + ",x\n";
    const RosterImport plan = planRosterImport(Tournament{}, csv);
    // The plan keeps all the problems; cutting the list to ten is left to refusalLines.
    ASSERT_EQ(plan.problems.size(), 12U);
    const std::vector<std::string> lines = refusalLines(plan.problems);
    // The 12 here is not the 12 problems above: it is one heading, ten problems and one closing
    // line for the remaining two.
    ASSERT_EQ(lines.size(), 12U);
    EXPECT_EQ(lines.front(), "Nothing was imported; the file has these problems:");
    EXPECT_EQ(lines[1], "line 2: Team \"x\" is not a whole number from -32768 to 32767");
    // Index 0 is the heading, so index 10 is the tenth problem and the last one shown in full.
    EXPECT_EQ(lines[10], "line 11: Team \"x\" is not a whole number from -32768 to 32767");
    EXPECT_EQ(lines.back(), "... and 2 more problems.");
}

TEST(RosterExport, WritesEveryGolferThatIsNotDeleted) {
    Tournament t = baseTournament();
    // The \x81 must come out as the UTF-8 bytes C3 BC, and the two blanks at the end must be
    // dropped.
    t.GolferName[3] = "Bob \x81 Baker  ";
    const std::string holes =
        "Hole 1,Hole 2,Hole 3,Hole 4,Hole 5,Hole 6,Hole 7,Hole 8,Hole 9,Hole 10,Hole 11,"
        "Hole 12,Hole 13,Hole 14,Hole 15,Hole 16,Hole 17,Hole 18";
    // The text starts with a byte-order mark, and slot 2 leaves no row. Skins is written in words,
    // with 0 as Yes and 1 as No. Holes without a score are written as 0, not left blank, and Total
    // is the sum of the 18 holes, 72 for Amy.
    EXPECT_EQ(exportRoster(t), "\xEF\xBB\xBFName,Handicap,Team,Flight,Skins," + holes +
                                   ",Total\r\n"
                                   "Amy Adams,10,1,2,Yes,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,72\r\n"
                                   "Bob \xC3\xBC Baker,20,2,1,No,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
                                   "Bob Baker,8,3,1,No,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
}

// Names a spreadsheet would run as formulas are written as text, behind an
// apostrophe; numbers the program writes (a plus handicap's -2) stay numbers.
// Imported back, both give the same golfers.
TEST(RosterExport, TypedTextThatASpreadsheetWouldRunComesBackUnchanged) {
    Tournament t = baseTournament();
    // This name also holds a comma, so its cell needs quotes as well. With 27 characters it stays
    // below the limit of 30 that the import sets for names.
    t.GolferName[1] = "=HYPERLINK('http://x/','y')";
    t.GolferHdcp[1] = -2;
    t.GolferName[3] = "@SUM(1+1)";
    // A name that really begins with an apostrophe gets a second one in the export. The import
    // then takes one away, as it does in front of a formula sign, and the golfer keeps his own.
    t.GolferName[4] = "'Tis";
    const std::string csv = exportRoster(t);
    // The search starts at the line end, which pins the name to the first cell of its row. The
    // apostrophe goes inside the quotes, and the -2 next to it has none.
    EXPECT_NE(csv.find("\r\n\"'=HYPERLINK('http://x/','y')\",-2,1,2,Yes,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n'@SUM(1+1),20,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n''Tis,8,"), std::string::npos) << csv;

    // Starting from an empty tournament, every row is added and none can match by name, so the
    // records below come from the file alone.
    Tournament back;
    const RosterImport plan = planRosterImport(back, csv);
    ASSERT_FALSE(plan.refused()) << plan.problems.front();
    applyRosterImport(plan, back);
    // The deleted golfer is not in the file, so the others close up: old slots 3 and 4 come back
    // as 2 and 3. It has to be an ASSERT, since the records below are read by slot.
    ASSERT_EQ(back.GolferCount, 3);
    EXPECT_EQ(record(back, 1), "=HYPERLINK('http://x/','y')|-2|1|2|0|4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4");
    EXPECT_EQ(record(back, 2), "@SUM(1+1)|20|2|1|1|");
    EXPECT_EQ(record(back, 3), "'Tis|8|3|1|1|");
}

// The spreadsheet round trip of one tournament: its export, edited and
// imported back, updates the golfers it came from, whatever blanks the score
// sheet kept around their names.
TEST(RosterExport, ImportedBackIntoItsOwnTournamentUpdatesEveryGolfer) {
    Tournament t = baseTournament();
    t.GolferName[1] = "Amy Adams  ";
    // Renaming slot 4 leaves only one Bob Baker. With two of them the rows would match several
    // golfers and be added instead of updated.
    t.GolferName[4] = " Cy Cole";
    std::string csv = exportRoster(t);
    const std::size_t amy = csv.find("Amy Adams,10,");
    ASSERT_NE(amy, std::string::npos);
    // The 13 is the length of "Amy Adams,10,", the text being replaced. Finding it at all shows
    // that the export dropped the blanks after her name.
    csv.replace(amy, 13, "Amy Adams,11,");
    const RosterImport plan = planRosterImport(t, csv);
    ASSERT_FALSE(plan.refused()) << plan.problems.front();
    EXPECT_EQ(plan.summary.added, 0);
    // The three updates are slots 1, 3 and 4; the deleted slot 2 was not exported.
    EXPECT_EQ(plan.summary.updated, 3);
    applyRosterImport(plan, t);
    EXPECT_EQ(t.GolferCount, 4);
    // The handicap went from 10 to 11, yet the two blanks after the name are still there: a match
    // ignores them and an update does not rewrite the name.
    EXPECT_EQ(record(t, 1), "Amy Adams  |11|1|2|0|4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4");
}

// An export of a full tournament imported into an empty one gives the same
// golfer records, in the same order.
TEST(RosterExport, RoundTripOfTwoHundredGolfers) {
    Tournament full = fixtures::makeBigTournament();
    // The comma forces quotes around the cell, and \x94 has to survive the way from code page 437
    // to UTF-8 and back.
    full.GolferName[3] = "O'Neill, \x94sten";  // a comma and an accented letter
    Tournament empty;
    const RosterImport plan = planRosterImport(empty, exportRoster(full));
    ASSERT_FALSE(plan.refused()) << plan.problems.front();
    applyRosterImport(plan, empty);

    // Reduces a tournament to the lines of its golfers. The rest has to be cut away because a
    // roster carries no tournament name, flights or hidden holes, so those parts would differ
    // between the two tournaments.
    const auto golferRecords = [](const Tournament& t) {
        const std::string file = formatTournament(t);
        std::vector<std::string> lines;
        std::size_t start = 0;
        // Only text that ends in a line end becomes a line; anything after the last one would be
        // dropped.
        for (std::size_t end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2) {
            lines.push_back(file.substr(start, end - start));
        }
        // Golfer records and their scores: after the 29 lines of header, flights and
        // hole handicaps, before the 3 hidden holes.
        std::vector<std::string> golfers(lines.begin() + 29, lines.end() - 3);
        std::vector<std::string> kept;
        // A golfer takes 19 lines, the record itself and then 18 scores, so i stands on a record
        // line at each step.
        for (std::size_t i = 0; i < golfers.size(); i += 19) {
            // Deleted golfers are in the full tournament's file but not in the export, so they
            // must be skipped here or the two lists could not be equal.
            if (golfers[i].starts_with("\"deleted\"")) continue;
            kept.insert(kept.end(), golfers.begin() + static_cast<std::ptrdiff_t>(i),
                        golfers.begin() + static_cast<std::ptrdiff_t>(i + 19));
        }
        return kept;
    };
    // This is the number of rows the export wrote, one for each golfer not deleted, which is why
    // it is below the 200 of the test's name.
    EXPECT_EQ(empty.GolferCount, 192);
    EXPECT_EQ(golferRecords(empty), golferRecords(full));
}

}  // namespace
}  // namespace brambleton::core

namespace brambleton::core {
namespace {

// baseTournament with tee sets White (1, usable: CR 72.0 = par, Slope 113,
// so CH = Index) and Red (2, no rating yet); Amy Adams carries member 111.
Tournament withTeeSets() {
    Tournament t = baseTournament();
    // A par on every hole is one of the things that make a tee set usable. Eighteen fours give 72,
    // the same as White's rating, so the difference between rating and par adds nothing.
    t.Par.fill(4);
    t.TeeSets[0].Name = "White";
    // Ratings are held in tenths: 720 is 72.0.
    t.TeeSets[0].Rating = 720;
    t.TeeSets[0].Slope = 113;
    // Red has a name and a slope, which lets a row refer to it, but an Index cannot be worked out
    // from it. The refusal of row A5 depends on that.
    t.TeeSets[1].Name = "Red";
    t.TeeSets[1].Slope = 113;
    t.GolferMember[1] = "111";
    return t;
}

// slot as "index/tee/member|handicap".
std::string indexRecord(const Tournament& t, int g) {
    const auto s = static_cast<std::size_t>(g);
    // An Index is held in tenths and may be absent, which shows as "-". A plus index is negative,
    // so -24 is printed as "+2.4". Tee 0 means no tee set; tee 1 is TeeSets[0].
    return (t.GolferIndex[s] ? plusTenthsText(*t.GolferIndex[s]) : "-") + "/" + std::to_string(t.GolferTee[s]) + "/" +
           t.GolferMember[s] + "|" + std::to_string(t.GolferHdcp[s]);
}

TEST(RosterImport, IndexTeeAndMemberColumns) {
    // The refused flag is needed here because one refusal case leaves slots empty; it asks only
    // that the import be refused, whatever the problems say.
    struct Case {
        const char* name;
        std::string csv;
        std::vector<std::string> slots;  // accepted: slot 1 and slots 5 on; refused: the problems
        bool refused = false;
    };
    const std::vector<Case> cases = {
        {"an Index sets the handicap to the Course Handicap, the Handicap cell ignored",
         "Name,Handicap,HI,Tee\nNed New,5,12.4,white\nPat Plus,x,+2.4,1\n",
         {"-/0/111|10", "12.4/1/|12", "+2.4/1/|-2"}},
        {"a decimal comma in a semicolon file, the other headers",
         "Golfer;Handicap Index;Tee;Member Number\nNed New;12,6;White;222\n",
         {"-/0/111|10", "12.6/1/222|13"}},
        {"a member number updates its golfer whatever the name, and nothing else",
         "Name,Member ID,Index,Tee\nAMY A. ADAMS,111,7.9,White\n",
         {"7.9/1/111|8"}},
        {"a new member number matches by name only a golfer without one",
         "Name,Member,Index,Tee\nAmy Adams,999,3.0,1\n",
         {"-/0/111|10", "3.0/1/999|3"}},
        {"the golfer's own tee serves a row without one", "Name,Index\nAmy Adams,5.0\n", {}, true},
        {"refusals, each with its line",
         "Name,Index,Tee,Member\nA1,-2.4,1,\nA2,54.1,1,\nA3,12.45,1,\nA4,10,Blue,\nA5,10,Red,\nA6,,White,\n"
         "A7,10,1,12345678901234567\nA8,1,1,5\nA9,2,1,5\n",
         {"line 2: Index \"-2.4\": write a plus index as +2.4",
          "line 3: Index \"54.1\": an Index is from +10.0 to 54.0, with at most one decimal",
          "line 4: Index \"12.45\": an Index is from +10.0 to 54.0, with at most one decimal",
          "line 5: Tee \"Blue\" names no tee set",
          "line 6: the Index needs a usable tee set (a name, a rating, a slope and a par on every hole): give one "
          "in the Tee column, or complete it in Tee Sets",
          "line 7: a Tee is given to a golfer without an Index",
          "line 8: Member \"12345678901234567\" is longer than 16 characters",
          "line 10: Member \"5\" is given to more than one row"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Amy starts each case with a member number but no Index and no tee, so a row that gives
        // her an Index without a Tee has nothing to fall back on.
        Tournament t = withTeeSets();
        const RosterImport plan = planRosterImport(t, c.csv);
        if (c.refused) {
            // An empty list means the problems are not compared, only the refusal itself.
            if (!c.slots.empty()) {
                EXPECT_EQ(plan.problems, c.slots);
            }
            EXPECT_TRUE(plan.refused());
            continue;
        }
        ASSERT_EQ(plan.problems, std::vector<std::string>{});
        applyRosterImport(plan, t);
        std::vector<std::string> slots{indexRecord(t, 1)};
        for (int g = 5; g <= t.GolferCount; ++g) slots.push_back(indexRecord(t, g));
        EXPECT_EQ(slots, c.slots);
        // None of these files names Bob Baker, so his record has to come through untouched.
        EXPECT_EQ(record(t, 3), "Bob Baker|20|2|1|1|");
    }
    // With Amy on White, a row without a Tee keeps it.
    Tournament t = withTeeSets();
    // Index 10.0 in tenths, on tee set 1. The row then changes only the Index: 5.0 gives handicap
    // 5, while tee 1 and member 111 stay.
    t.GolferIndex[1] = 100;
    t.GolferTee[1] = 1;
    const RosterImport plan = planRosterImport(t, "Name,Index\nAmy Adams,5.0\n");
    ASSERT_FALSE(plan.refused()) << plan.problems.front();
    applyRosterImport(plan, t);
    EXPECT_EQ(indexRecord(t, 1), "5.0/1/111|5");
}

TEST(RosterExport, TheIndexColumnsComeAfterTotalWhenAGolferHasOne) {
    Tournament t = withTeeSets();
    // Without a golfer who has an Index the columns are left out altogether, header included.
    EXPECT_EQ(exportRoster(baseTournament()).find(",Index"), std::string::npos);
    t.GolferIndex[4] = -24;
    t.GolferTee[4] = 1;
    const std::string csv = exportRoster(t);
    EXPECT_NE(csv.find(",Hole 18,Total,Index,Tee,Member\r\n"), std::string::npos) << csv;
    // Amy has neither Index nor tee, so two empty cells follow her total of 72 before the member
    // number. Leaving them out would shift 111 under Index.
    EXPECT_NE(csv.find(",72,,,111\r\n"), std::string::npos) << csv;
    // The tee is written by its name, not as 1, and the row ends in a comma because this golfer
    // has no member number.
    EXPECT_NE(csv.find(",0,+2.4,White,\r\n"), std::string::npos) << csv;
}

}  // namespace
}  // namespace brambleton::core
