// The tie-break in the ranked reports: places, marks, the closing note and
// the Tie column under countback and shared, and nothing changed under card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixtures.h"

namespace brambleton::reports {
namespace {

using core::TieBreak;
using testing::Card;
using testing::flatCard;
using testing::Golfer;
using testing::linesOf;
using testing::makeTournament;
using testing::withHoles;

// The wording is spelled out in full, so a change to the note in the reports has to be made here
// as well.
constexpr std::string_view Note = "* decided by countback (last 9, 6, 3 and 1 holes)";

// The method must be in the tournament before the build, since the builder reads it from there.
// The report is returned by value and so outlives the outcome; a refusal fails the test and gives
// an empty Report.
Report built(Outcome (*build)(const core::Tournament&, const BoxValues&, Selection), const std::vector<Golfer>& golfers,
             TieBreak method) {
    core::Tournament t = makeTournament(golfers);
    t.TieBreakMethod = method;
    const Outcome outcome = build(t, testing::boxesWith(), AllGolfers);
    EXPECT_FALSE(outcome.refused()) << outcome.refusal;
    return outcome.report.value_or(Report{});
}

// Card 72 with a better back nine than a flat 72.
const Card BetterBack = withHoles(flatCard(4), {{10, 3}, {1, 5}});

// A countback marks both golfers it separates, the loser as well as the winner, and adds a blank
// line and the note. Shared gives both place 1 and moves Cal to 3, without a note.
TEST(TieBreak, LowNetUnderEachMethod) {
    // Ann and Bea net 70 (Bea's back nine better), Cal net 71.
    const std::vector<Golfer> golfers{{"Ann", flatCard(4), 2}, {"Bea", BetterBack, 2}, {"Cal", flatCard(4), 1}};
    struct Case {
        TieBreak method;
        std::vector<std::string> body;
        // The rows for Card hold a place and no second value, as that method adds no Tie column;
        // the second value may be read only under the other two methods.
        std::vector<std::vector<std::string>> placeAndTie;
    };
    const std::vector<Case> cases = {
        {TieBreak::Card,
         {" 1.     Ann                      72    2     70", " 2.     Bea                      72    2     70",
          " 3.     Cal                      72    1     71"},
         {{"1"}, {"2"}, {"3"}}},
        {TieBreak::Countback,
         {" 1.*    Bea                      72    2     70", " 2.*    Ann                      72    2     70",
          " 3.     Cal                      72    1     71", "", std::string(Note)},
         {{"1", "countback"}, {"2", "countback"}, {"3", ""}}},
        {TieBreak::Shared,
         {"T1.     Ann                      72    2     70", "T1.     Bea                      72    2     70",
          " 3.     Cal                      72    1     71"},
         {{"1", "tied"}, {"1", "tied"}, {"3", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        const Report report = built(buildLowNet, golfers, c.method);
        std::vector<std::string> lines = linesOf(report.text);
        lines.erase(lines.begin(), lines.begin() + 2);
        EXPECT_EQ(lines, c.body);
        const bool tie = c.method != TieBreak::Card;
        EXPECT_EQ(report.table.columns.size(), tie ? 6u : 5u);
        if (tie) {
            EXPECT_EQ(report.table.columns.back(), "Tie");
        }
        ASSERT_EQ(report.table.rows.size(), 3u);
        for (std::size_t r = 0; r < 3; ++r) {
            EXPECT_EQ(report.table.rows[r].front(), c.placeAndTie[r][0]);
            if (tie) {
                EXPECT_EQ(report.table.rows[r].back(), c.placeAndTie[r][1]);
            }
        }
    }
}

// The golfers are level on 72. Best has 35 on the back nine against 36, so it takes first place
// alone and the rest share second. The re-ordering and the marks must not move the form feed.
TEST(TieBreak, LowGrossKeepsItsColumnsAndItsPageBreaks) {
    std::vector<Golfer> golfers{{"deleted", flatCard(4)}};
    for (int k = 1; k <= 27; ++k) golfers.push_back({"G" + std::to_string(k), flatCard(4)});
    golfers.push_back({"Best", BetterBack});
    const auto formFeedLine = [](const std::string& text) {
        const std::vector<std::string> lines = linesOf(text);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (lines[k] == "\f") return k;
        }
        // Without a form feed the result is the number of lines, a value no real position can
        // have.
        return lines.size();
    };
    const Report card = built(buildLowGross, golfers, TieBreak::Card);
    const Report countback = built(buildLowGross, golfers, TieBreak::Countback);
    EXPECT_EQ(formFeedLine(countback.text), formFeedLine(card.text));
    const std::vector<std::string> lines = linesOf(countback.text);
    EXPECT_EQ(lines[2].substr(0, 9), " 1.* Best");
    EXPECT_EQ(lines[4].substr(0, 7), "T2.  G1");
    EXPECT_EQ(lines.back(), Note);
    EXPECT_EQ(countback.table.rows.front()[1], "Best");
    EXPECT_EQ(countback.table.rows.front().back(), "countback");
    EXPECT_EQ(countback.table.rows[1].back(), "tied");
    EXPECT_EQ(card.table.columns.back(), "Total");
}

// Team 2 has 36 + 35 = 71 on the back nine against team 1's 72. The first build passes the first
// four golfers only, which keeps team 3 out of the tie.
TEST(TieBreak, TeamsCountBackOnTheirTotals) {
    // Teams 1 and 2 tie on 144 gross; team 2's back nines are better. Team 3
    // ties too but has a total-only card, so it stays tied with both.
    const std::vector<Golfer> golfers{{"A1", flatCard(4), 0, 1}, {"A2", flatCard(4), 0, 1},
                                      {"B1", flatCard(4), 0, 2}, {"B2", BetterBack, 0, 2},
                                      {"C1", flatCard(4), 0, 3}, {"C2", testing::totalOnly(72), 0, 3}};
    const Report countback = built(buildTeamLowGross, {golfers.begin(), golfers.begin() + 4}, TieBreak::Countback);
    std::vector<std::string> lines = linesOf(countback.text);
    EXPECT_EQ(lines[2].substr(0, 12), " 1.*   2    ");
    EXPECT_EQ(lines[4].substr(0, 12), " 2.*   1    ");
    EXPECT_EQ(lines.back(), Note);
    // The table has a row for each golfer, and the second member's row repeats the place, team
    // score and mark that the text prints once per team.
    EXPECT_EQ(countback.table.rows[1], (std::vector<std::string>{"1", "2", "B2", "72", "144", "countback"}));

    // With no holes to compare, team 3 neither beats nor loses to the others, so it shares first
    // place with team 2. Team 1 is placed second, not third, because a place counts the teams that
    // beat it, and team 3 does not.
    const Report open = built(buildTeamLowGross, golfers, TieBreak::Countback);
    lines = linesOf(open.text);
    EXPECT_EQ(lines[2].substr(0, 12), "T1.    2    ");
    EXPECT_EQ(lines[4].substr(0, 12), "T1.    3    ");
    // Team 1 is beaten by team 2 alone: its place is its own, decided by countback.
    EXPECT_EQ(lines[6].substr(0, 12), " 2.*   1    ");
    EXPECT_EQ(lines.back(), Note);
}

// Best Ball counts back on the team's best nets; Team Low Net on its members'
// gross less their handicap fractions.
TEST(TieBreak, BestBallAndTeamLowNet) {
    // Team 1's best ball is A1's card, 72 with 36 on the back nine. Team 2 takes B2's card, also
    // 72 but with a 3 on hole 10, so 35. For Team Low Net the handicaps are 0 and both teams add
    // up to 72 + 90 = 162, which Shared leaves as a tie.
    const std::vector<Golfer> golfers{
        {"A1", flatCard(4), 0, 1}, {"A2", flatCard(5), 0, 1}, {"B1", flatCard(5), 0, 2}, {"B2", BetterBack, 0, 2}};
    const Report ball = built(buildBestBall, golfers, TieBreak::Countback);
    std::vector<std::string> lines = linesOf(ball.text);
    EXPECT_EQ(lines[2].substr(0, 12), " 1.*   2    ");
    EXPECT_EQ(lines.back(), Note);

    const Report net = built(buildTeamLowNet, golfers, TieBreak::Shared);
    lines = linesOf(net.text);
    EXPECT_EQ(lines[2].substr(0, 12), "T1.    1    ");
    EXPECT_EQ(lines[4].substr(0, 12), "T1.    2    ");
    EXPECT_EQ(net.table.rows[3].back(), "tied");
}

}  // namespace
}  // namespace brambleton::reports
