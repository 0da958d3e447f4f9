// Each report's table: the columns, and one row per body line of the text in
// its order, with whole names and whole numbers.

#include <gtest/gtest.h>

#include <string>

#include "report_fixtures.h"

namespace brambleton::reports {
namespace {

// The golden tournament's golfers (ties, a deleted golfer with the lowest
// gross, a Callaway golfer, a name longer than every column, two flights),
// one name stored with trailing blanks.
core::Tournament tableTournament() {
    core::Tournament t = testing::goldenTournament();
    // Slots count from 1, so this is Dan Dunn. The expected tables show his name without the
    // blanks, so the reports have to trim it.
    t.GolferName.at(5) += "  ";
    return t;
}

// The table as lines of cells joined by "|", the columns first.
std::string flat(const Table& table) {
    std::string out;
    const auto line = [&out](const std::vector<std::string>& cells) {
        // Cells are joined without any escaping, so a name containing "|" would make the expected
        // text ambiguous.
        for (std::size_t i = 0; i < cells.size(); ++i) out += (i == 0 ? "" : "|") + cells[i];
        out += '\n';
    };
    line(table.columns);
    for (const auto& row : table.rows) line(row);
    return out;
}

// One report to build and the exact table expected from it. The name becomes part of the test's
// name, and GoogleTest accepts only letters, digits and underscores there, with no duplicates.
struct TableCase {
    const char* name;
    Kind kind;
    Selection index;
    const char* skinAmount;
    const char* expected;
};

class ReportTables : public ::testing::TestWithParam<TableCase> {};

TEST_P(ReportTables, FollowTheTextRowForRow) {
    const TableCase& c = GetParam();
    const Outcome outcome = build(c.kind, tableTournament(), testing::boxesWith(c.skinAmount), c.index);
    // Stops here on a refusal, since the lines below reach into outcome.report.
    ASSERT_FALSE(outcome.refused()) << outcome.refusal;
    EXPECT_EQ(flat(outcome.report->table), c.expected);
    // Every row needs a cell for each column, even where a team's place or score repeats on the
    // rows of its members.
    for (const auto& row : outcome.report->table.rows) EXPECT_EQ(row.size(), outcome.report->table.columns.size());
}

// The deleted golfer's gross of 54 would lead each list but is in none. Bob's 999 comes out as a
// handicap of 12, so his net is 93 - 12 = 81. Fay and Dan tie on a net of 74, and Fay comes first
// despite her higher slot. In best ball Fay's team scores 72, not her net 74: a negative handicap
// adds nothing there. Fixed skins have six players, so 6 x 1000 / 4 = 1500.00. In the carryover
// case a hole is worth 3 x 250000, and hole 11 collects four of them.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReportTables,
    ::testing::Values(
        TableCase{"low_gross_flight2", Kind::LowGross, Selection::flight(1), "5.00",
                  "Place|Golfer|Hole 1|Hole 2|Hole 3|Hole 4|Hole 5|Hole 6|Hole 7|Hole 8|Hole 9|Hole 10|Hole 11|Hole 12|"
                  "Hole 13|Hole 14|Hole 15|Hole 16|Hole 17|Hole 18|Total\n"
                  "1|Fay Fox|4|4|3|4|5|4|3|4|5|4|4|3|5|4|4|3|4|5|72\n"
                  "2|Carla Castellanos-Whitfield|5|6|4|5|6|5|4|5|6|5|5|4|6|5|5|4|5|3|88\n"
                  "3|Eve Evans|6|6|5|5|7|6|5|5|6|6|5|2|7|5|6|5|6|6|99\n"},
        TableCase{"low_net_all", Kind::LowNet, AllGolfers, "5.00",
                  "Place|Golfer|Gross|Handicap|Net\n"
                  "1|Ann Archer|73|10|63\n"
                  "2|Gus Grant|82|15|67\n"
                  "3|Carla Castellanos-Whitfield|88|18|70\n"
                  "4|Fay Fox|72|-2|74\n"
                  "5|Dan Dunn|74|0|74\n"
                  "6|Eve Evans|99|22|77\n"
                  "7|Bob Baker|93|12|81\n"},
        TableCase{"team_low_gross_all", Kind::TeamLowGross, AllGolfers, "5.00",
                  "Place|Team|Golfer|Gross|Team Score\n"
                  "1|0|Dan Dunn|74|74\n"
                  "2|3|Fay Fox|72|154\n"
                  "2|3|Gus Grant|82|154\n"
                  "3|1|Ann Archer|73|166\n"
                  "3|1|Bob Baker|93|166\n"
                  "4|2|Carla Castellanos-Whitfield|88|187\n"
                  "4|2|Eve Evans|99|187\n"},
        TableCase{"team_low_net_flight1", Kind::TeamLowNet, Selection::flight(0), "5.00",
                  "Place|Team|Golfer|Gross|Handicap|Team Score\n"
                  "1|3|Gus Grant|82|15|67\n"
                  "2|0|Dan Dunn|74|0|74\n"
                  "3|1|Bob Baker|93|12|144\n"
                  "3|1|Ann Archer|73|10|144\n"},
        TableCase{"best_ball_flight2", Kind::BestBall, Selection::flight(1), "5.00",
                  "Place|Team|Golfer|Gross|Handicap|Net|Team Score\n"
                  "1|2|Carla Castellanos-Whitfield|88|18|70|66\n"
                  "1|2|Eve Evans|99|22|77|66\n"
                  "2|3|Fay Fox|72|-2|74|72\n"},
        TableCase{"skins_fixed_all", Kind::SkinsFixedPot, AllGolfers, "1000",
                  "Hole|Score|Winner|Payout\n"
                  "2|4|Fay Fox|1500.00\n"
                  "7|2|Gus Grant|1500.00\n"
                  "12|2|Eve Evans|1500.00\n"
                  "18|3|Carla Castellanos-Whitfield|1500.00\n"},
        TableCase{"skins_carryover_flight1", Kind::SkinsCarryover, Selection::flight(0), "250000",
                  "Hole|Score|Winner|Payout\n"
                  "1|4|Ann Archer|750000.00\n"
                  "3|3|Ann Archer|1500000.00\n"
                  "5|5|Ann Archer|1500000.00\n"
                  "6|4|Ann Archer|750000.00\n"
                  "7|2|Gus Grant|750000.00\n"
                  "11|4|Ann Archer|3000000.00\n"
                  "12|3|Ann Archer|750000.00\n"
                  "14|4|Ann Archer|1500000.00\n"
                  "15|4|Ann Archer|750000.00\n"
                  "16|3|Ann Archer|750000.00\n"
                  "17|4|Ann Archer|750000.00\n"}),
    [](const ::testing::TestParamInfo<TableCase>& param) { return std::string(param.param.name); });

TEST(ReportTables, RefusedReportHasNoTable) {
    // The same report for flight 2 alone is built above. Taking in flight 1 as well, with its 999
    // handicap and its golfer on team 0, makes it refuse.
    const Outcome outcome = build(Kind::BestBall, tableTournament(), testing::boxesWith("5.00"), AllGolfers);
    EXPECT_TRUE(outcome.refused());
}

// Past a page break the text repeats the headings and the team's full line;
// the table keeps one row per member with the block's place.
TEST(ReportTables, PageBreaksAddNoRows) {
    // Integer division splits the golfers: 1 to 29 score 4s on team 7, 30 to 59 score 5s on team
    // 8, and golfer 60 scores 6s alone on team 9. Whether the one-man team is listed first, by
    // total, or last, by best ball, positions 50 and 51 both fall inside team 8.
    std::vector<testing::Golfer> golfers;
    for (int i = 1; i <= 60; ++i) {
        golfers.push_back({"Golfer " + std::to_string(i), testing::flatCard(4 + i / 30), 0, 7 + i / 30, 1, 0});
    }
    const core::Tournament t = testing::makeTournament(golfers);
    for (Kind kind : {Kind::LowNet, Kind::LowGross, Kind::TeamLowGross, Kind::TeamLowNet, Kind::BestBall}) {
        const Outcome outcome = build(kind, t, testing::boxesWith("5.00"), AllGolfers);
        ASSERT_FALSE(outcome.refused());
        // Without a form feed in the text there was no page break, and the row count below would
        // prove nothing.
        ASSERT_NE(outcome.report->text.find('\f'), std::string::npos);
        const Table& table = outcome.report->table;
        // One row per golfer: repeated headings or team lines on the second page would push the
        // count past 60.
        ASSERT_EQ(table.rows.size(), 60U);
        if (kind == Kind::TeamLowGross || kind == Kind::TeamLowNet || kind == Kind::BestBall) {
            // Position 51 opens the second page in the middle of a team's block.
            EXPECT_EQ(table.rows[50][0], table.rows[49][0]);
            // Columns 0 and 1 are the place and the team in these three reports, so the rows on
            // either side of the break must agree in both.
            EXPECT_EQ(table.rows[50][1], table.rows[49][1]);
        }
    }
}

}  // namespace
}  // namespace brambleton::reports
