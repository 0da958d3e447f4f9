// Team Best N (gross and net) and Team Handicaps: the published team
// handicaps, hand-worked best N teams, teams not ranked, total-only cards,
// Index and typed handicaps in one team, and a countback on the last nine.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixtures.h"
#include "reports/ranking.h"

namespace brambleton::reports {
namespace {

using testing::Card;
using testing::flatCard;
using testing::Golfer;
using testing::linesOf;
using testing::makeTournament;
using testing::withHoles;

// Tee set 1: all pars 4 (72), the given rating in tenths and slope.
void addTee(core::Tournament& t, int ratingTenths, int slope) {
    // Entry 0 of TeeSets is the set a golfer refers to as tee 1, which is the number giveIndex
    // stores. A second call overwrites it, so golfers already on tee 1 then play off the new
    // rating and slope.
    core::TeeSet& tee = t.TeeSets[0];
    tee.Name = "White";
    tee.Rating = static_cast<std::int16_t>(ratingTenths);
    tee.Slope = static_cast<std::int16_t>(slope);
    tee.Par.fill(4);
}

// Slots count from 1 in the order the golfers were passed to makeTournament, and the Index is in
// tenths: 84 is 8.4. The tee is set along with it because a Course Handicap needs a rating and a
// slope as well as an Index.
void giveIndex(core::Tournament& t, int slot, int tenths) {
    t.GolferIndex.at(static_cast<std::size_t>(slot)) = static_cast<std::int16_t>(tenths);
    t.GolferTee.at(static_cast<std::size_t>(slot)) = 1;
}

std::vector<Golfer> teamOf(const std::vector<int>& handicaps, int team = 1) {
    std::vector<Golfer> golfers;
    for (std::size_t k = 0; k < handicaps.size(); ++k) {
        golfers.push_back({"G" + std::to_string(k + 1), flatCard(4), handicaps[k], team});
    }
    return golfers;
}

// The reference points into the outcome's own table, so the caller must pass a named outcome that
// outlives it; with a temporary the reference would dangle.
const std::vector<std::string>& onlyRow(const Outcome& outcome) {
    EXPECT_FALSE(outcome.refused()) << outcome.refusal;
    EXPECT_EQ(outcome.report->table.rows.size(), 1U);
    return outcome.report->table.rows.at(0);
}

// The published figures, each rounded once at the end with floor(x + 1/2).
TEST(TeamHandicaps, PublishedCases) {
    struct Case {
        const char* what;
        std::vector<int> handicaps;
        // A team handicap below zero is written with a plus sign. For -3 and 2 the scramble sum is
        // -1.05 + 0.30 = -0.75, and floor(-0.25) is -1, shown as +1; the foursomes sum of -0.5
        // gives floor(0) = 0.
        std::string scramble, foursomes, chapman;  // the table's figures
        std::string text;                          // the exact sum beside the rounded figure
    };
    // Shares run from the lowest handicap up. Four players take 25, 20, 15 and 10%: for 30, 25,
    // 20, 15 that is 3 + 3.75 + 4 + 3.75 = 14.50. Three take 30, 20 and 10%: 4.5 + 4 + 2.5 = 11. A
    // pair takes 35 and 15% in a scramble, half the sum in foursomes, and 60 and 40% in Chapman,
    // so 5 and 10 give 3.25, 7.5 and 7.
    const std::vector<Case> cases{
        {"scramble of four", {30, 25, 20, 15}, "15", "", "", "14.50 -> 15"},
        {"scramble sorted low to high", {8, 12, 20, 16}, "9", "", "", "8.80 -> 9"},
        {"scramble of four low", {10, 8, 6, 4}, "4", "", "", "4.40 -> 4"},
        {"scramble of three", {15, 20, 25}, "11", "", "", "11.00 -> 11"},
        {"chapman of 5 and 10", {5, 10}, "3", "8", "7", "7.00 -> 7"},
        {"chapman of 14 and 17", {17, 14}, "7", "16", "15", "15.20 -> 15"},
        {"foursomes of 11 and 20", {11, 20}, "7", "16", "15", "15.50 -> 16"},
        {"plus handicaps", {-3, 2}, "+1", "0", "+1", "+0.75 -> +1"},
        {"a team of one", {12}, "", "", "", ""},
        {"a team of five", {1, 2, 3, 4, 5}, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome =
            buildTeamHandicaps(makeTournament(teamOf(c.handicaps)), testing::boxesWith(), AllGolfers);
        const std::vector<std::string>& row = onlyRow(outcome);
        EXPECT_EQ(row[3], c.scramble);
        EXPECT_EQ(row[4], c.foursomes);
        EXPECT_EQ(row[5], c.chapman);
        if (!c.text.empty()) {
            EXPECT_NE(outcome.report->text.find(c.text), std::string::npos) << outcome.report->text;
        }
    }
}

// The typed handicaps are 0, so the figures can come only from the Indexes. G1 has 8.4 x 135 / 113
// + (72.3 - 72) = 10.335. The weighted sum 2.58 + 3.07 + 4.24 + 3.76 = 13.65 is rounded once, at
// the end.
TEST(TeamHandicaps, IndexGolfersPlayOffTheUnroundedCourseHandicap) {
    // CR 72.3, Slope 135, par 72: Course Handicaps 10.34, 15.35, 28.26, 37.57; 13.65 -> 14.
    core::Tournament t = makeTournament(teamOf({0, 0, 0, 0}));
    addTee(t, 723, 135);
    // The first element has to name std::pair: it fixes the element type of the list, which could
    // not be deduced from the bare braces that follow.
    for (const auto& [slot, index] : {std::pair{1, 84}, {2, 126}, {3, 234}, {4, 312}}) giveIndex(t, slot, index);
    Outcome outcome = buildTeamHandicaps(t, testing::boxesWith(), AllGolfers);
    EXPECT_EQ(onlyRow(outcome),
              (std::vector<std::string>{"1", "G1 / G2 / G3 / G4", "10.3 / 15.4 / 28.3 / 37.6", "14", "", ""}));
    EXPECT_NE(outcome.report->text.find("13.65 -> 14"), std::string::npos);

    // Four Indexes of 2.4 on CR = par, Slope 113: 70% of 2.4 is 1.68 -> 2, where
    // rounding each Course Handicap first would give 1.
    addTee(t, 720, 113);
    // The tee stays assigned and the old Indexes are replaced. Rounded first, each 2.4 would be 2,
    // and 70% of 2 is 1.4, which rounds to 1.
    for (int slot = 1; slot <= 4; ++slot) giveIndex(t, slot, 24);
    outcome = buildTeamHandicaps(t, testing::boxesWith(), AllGolfers);
    EXPECT_EQ(onlyRow(outcome)[2], "2.4 / 2.4 / 2.4 / 2.4");
    EXPECT_EQ(onlyRow(outcome)[3], "2");
    EXPECT_NE(outcome.report->text.find("1.68 -> 2"), std::string::npos);
}

// One 999 prints Callaway in the three formats for its whole team, while Ann still shows her own
// 10. The golfer in team 0 and the deleted golfer are left out, so team 1 is scored as a pair.
// Teams are listed by number although team 2 is entered first.
TEST(TeamHandicaps, CallawayTeamZeroDeletedGolfersAndTheText) {
    const Outcome outcome = buildTeamHandicaps(makeTournament({{"Ann Archer", flatCard(4), 10, 2},
                                                               {"Cal", flatCard(4), 999, 2},
                                                               {"No Team", flatCard(4), 5, 0},
                                                               {"deleted", flatCard(4), 5, 1},
                                                               {"Dan", flatCard(4), -2, 1},
                                                               {"Eve", flatCard(4), 7, 1}}),
                                               testing::boxesWith(), AllGolfers);
    ASSERT_FALSE(outcome.refused());
    // Dan's -2 is the lower handicap and takes the larger share: scramble -0.70 + 1.05 = 0.35,
    // foursomes 5 / 2 = 2.50, Chapman -1.20 + 2.80 = 1.60.
    const std::vector<std::string> expected{
        "Team  Golfer                 Handicap  Scramble    Foursomes   Chapman",
        std::string(70, '-'),
        " 1    Dan                          +2  0.35 -> 0   2.50 -> 3   1.60 -> 2",
        "      Eve                           7",
        " 2    Ann Archer                   10  Callaway    Callaway    Callaway",
        "      Cal                    Callaway",
    };
    EXPECT_EQ(linesOf(outcome.report->text), expected);
    EXPECT_EQ(outcome.report->table.columns,
              (std::vector<std::string>{"Team", "Members", "Handicaps", "Scramble", "Foursomes", "Chapman"}));
    EXPECT_EQ(outcome.report->table.rows.at(0), (std::vector<std::string>{"1", "Dan / Eve", "+2 / 7", "0", "3", "2"}));
    EXPECT_EQ(outcome.report->title, " Team Handicaps");
    // A tournament with no golfers still gives a titled report. The flight name goes in front of
    // the title; with AllGolfers there is no name, but the blank before the title stays.
    EXPECT_EQ(buildTeamHandicaps(makeTournament({}), testing::boxesWith(), Selection::flight(0)).report->title,
              "Men - Team Handicaps");
}

// ---- Best N ----

// Counts of 1 on holes 1-6, 2 on 7-12 and 3 on 13-18.
core::Tournament withPattern(const std::vector<Golfer>& golfers) {
    core::Tournament t = makeTournament(golfers);
    // h counts from 0, so the integer division steps up at hole 7 (6 / 6 = 1, count 2) and at hole
    // 13 (12 / 6 = 2, count 3).
    for (std::size_t h = 0; h < core::HoleCount; ++h) t.BestN.Count[h] = static_cast<std::int16_t>(1 + h / 6);
    return t;
}

// Teams that cannot be ranked follow the ranked ones, with the first hole that falls short. Team 3
// has two scores on each hole, enough up to hole 12 and one too few from hole 13. X's total of 80
// is still printed.
TEST(TeamBestN, HandWorkedTeamsNotRankedAndTotalOnlyCards) {
    const core::Tournament t = withPattern({
        // Team 1: hole 1 counts D's 3; holes 2-6 A's 4; 7-12 A + B = 9; 13-18 A + B + C = 15:
        // 3 + 20 + 54 + 90 = 167.
        {"A", flatCard(4), 0, 1},
        {"B", flatCard(5), 0, 1},
        {"C", flatCard(6), 0, 1},
        {"D", withHoles(flatCard(7), {{1, 3}}), 0, 1},
        // Team 2: one score on hole 7, where two count.
        {"E", flatCard(4), 0, 2},
        {"F", withHoles(flatCard(4), {{7, 0}}), 0, 2},
        // Team 3: a card of only its total gives no score on any hole: 2 scores where 3 count.
        {"X", testing::totalOnly(80), 0, 3},
        {"Y", flatCard(4), 0, 3},
        {"Z", flatCard(5), 0, 3},
    });
    const Outcome outcome = buildTeamBestNGross(t, testing::boxesWith(), AllGolfers);
    ASSERT_FALSE(outcome.refused()) << outcome.refusal;
    const std::vector<std::string> expected{
        "Place Team  Golfer                 Gross                Team Score",
        std::string(65, '-'),
        " 1.    1    A                       72                     167",
        "            B                       90",
        "            C                       108",
        "            D                       122",
        "",
        "Not ranked:",
        "       2    E                       72",
        "            F                       68",
        "            hole 7: 1 score, 2 needed",
        "       3    X                       80",
        "            Y                       72",
        "            Z                       90",
        "            hole 13: 2 scores, 3 needed",
    };
    EXPECT_EQ(linesOf(outcome.report->text), expected);
    const Table& table = outcome.report->table;
    // Six columns (place, team, members, the two nines and the total) come before the 18 holes, so
    // hole h is in column h + 5: hole 7 in column 12.
    ASSERT_EQ(table.columns.size(), 24U);
    EXPECT_EQ(table.columns[5], "Total");
    EXPECT_EQ(table.columns[23], "18");
    ASSERT_EQ(table.rows.size(), 3U);
    const std::vector<std::string> first(table.rows[0].begin(), table.rows[0].begin() + 9);
    EXPECT_EQ(first, (std::vector<std::string>{"1", "1", "A / B / C / D", "50", "117", "167", "3", "4", "4"}));
    EXPECT_EQ(table.rows[0][12], "9");
    EXPECT_EQ(table.rows[0][23], "15");
    const std::vector<std::string> second(table.rows[1].begin(), table.rows[1].begin() + 13);
    // A team that is not ranked has no place and no nines, and NR as its total, but keeps the
    // holes it could score. Hole 7 is left blank, and hole 8 goes on with 4 + 4 = 8.
    EXPECT_EQ(second, (std::vector<std::string>{"", "2", "E / F", "", "", "NR", "4", "4", "4", "4", "4", "4", ""}));
    EXPECT_EQ(table.rows[1][13], "8");
}

TEST(TeamBestN, NetWithAnIndexGolferAndATypedHandicapInOneTeam) {
    // Hole handicaps 1..18. A's typed 18 gives a stroke on every hole; B's
    // Index 10.0 on CR = par, Slope 113 is a Course Handicap of 10.0, at 85%
    // 8.5 -> 9, a stroke on stroke indexes 1..9. Two count on every hole.
    core::Tournament t = makeTournament({{"A", flatCard(5), 18, 1}, {"B", flatCard(5), 999, 1}});
    addTee(t, 720, 113);
    giveIndex(t, 2, 100);
    const Outcome outcome = buildTeamBestNNet(t, testing::boxesWith(), AllGolfers);
    ASSERT_FALSE(outcome.refused()) << outcome.refusal << " (an Index overrides the 999)";
    // Net is 90 - 18 = 72 for A and 90 - 9 = 81 for B, together 153. The typed 18 is used as it
    // stands; the 85% applies to B's Course Handicap alone.
    const std::vector<std::string> expected{
        "Place Team  Golfer                 Gross  Hdcp  Net    Team Score",
        std::string(65, '-'),
        " 1.    1    A                       90    18    72         153",
        "            B                       90    9     81",
    };
    EXPECT_EQ(linesOf(outcome.report->text), expected);
    EXPECT_EQ(outcome.report->title, " Team Best N Net");

    t.BestN.Allowance = 100;  // 10.0 -> 10: hole 10 gets a stroke too
    EXPECT_EQ(buildTeamBestNNet(t, testing::boxesWith(), AllGolfers).report->table.rows[0][5], "152");
}

// Cal has no Index here to replace the 999. When the hole handicaps are made incomplete as well,
// the message changes, so that check comes ahead of the one for 999. The gross report goes through
// in both states.
TEST(TeamBestN, NetRefusals) {
    BoxValues boxes = testing::boxesWith();
    const core::Tournament t = makeTournament({{"Ok", flatCard(4), 5, 1}, {"Cal Smith", flatCard(4), 999, 1}});
    EXPECT_EQ(buildTeamBestNNet(t, boxes, AllGolfers).refusal,
              "The Best N Report cannot be generated if any\r\nof the golfers has a computer generated handicap.\r\n"
              ">> Handicap of '999' entered for- Cal Smith");
    EXPECT_FALSE(buildTeamBestNGross(t, boxes, AllGolfers).refused());
    boxes.holeHdcpComplete = false;
    EXPECT_NE(buildTeamBestNNet(t, boxes, AllGolfers).refusal.find("Teams-Best N"), std::string::npos);
    EXPECT_FALSE(buildTeamBestNGross(t, boxes, AllGolfers).refused());
}

// Two teams level on 144: team 2's back nine (54) beats team 1's (72).
TEST(TeamBestN, CountbackOverTheTeamsHoleTotals) {
    // 9 x 5 + 9 x 3 = 72, the same total as a flat card of 4s, so the teams can be separated only
    // by where the strokes fall.
    const Card frontFivesBackThrees = {5, 5, 5, 5, 5, 5, 5, 5, 5, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    core::Tournament t = makeTournament({{"A", flatCard(4), 0, 1},
                                         {"B", flatCard(4), 0, 1},
                                         {"C", frontFivesBackThrees, 0, 2},
                                         {"D", frontFivesBackThrees, 0, 2},
                                         {"E", testing::totalOnly(70), 0, 2}});
    // The lambda changes t itself and leaves the last method set in it, so a later build must set
    // its own. An entry is the place and then the team number: "1 2" is first place for team 2.
    const auto placesOf = [&](core::TieBreak method) {
        t.TieBreakMethod = method;
        std::vector<std::string> places;
        const Outcome outcome = buildTeamBestNGross(t, testing::boxesWith(), AllGolfers);
        for (const auto& row : outcome.report->table.rows) places.push_back(row[0] + " " + row[1]);
        return places;
    };
    EXPECT_EQ(placesOf(core::TieBreak::Card), (std::vector<std::string>{"1 1", "2 2"})) << "team number order";
    EXPECT_EQ(placesOf(core::TieBreak::Countback), (std::vector<std::string>{"1 2", "2 1"}))
        << "a member's total-only card does not stop the team's countback";
    EXPECT_EQ(placesOf(core::TieBreak::Shared), (std::vector<std::string>{"1 1", "1 2"}));
    t.TieBreakMethod = core::TieBreak::Countback;
    const std::string text = buildTeamBestNGross(t, testing::boxesWith(), AllGolfers).report->text;
    EXPECT_EQ(linesOf(text).at(2).substr(0, 12), " 1.*   2    ");
    EXPECT_NE(text.find(std::string(CountbackNote)), std::string::npos);
}

}  // namespace
}  // namespace brambleton::reports
