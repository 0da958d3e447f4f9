// The reports with Handicap Index golfers: the Playing Handicap in the Hdcp
// column, the net, the team sums and the strokes per hole; Stableford against
// the tee's par; the Index and Tee table columns; the refusal of an unusable
// tee by the reports that use a handicap, and by no other.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "report_fixtures.h"

namespace brambleton::reports {
namespace {

using testing::defineTee;
using testing::flatCard;
using testing::giveIndex;
using testing::Golfer;
using testing::makeTournament;
using Rows = std::vector<std::vector<std::string>>;

// Par 4 on the course; White is par 72 and Red par 74 (par 5 on holes 1
// and 2), each rated at its par on Slope 113, so an Index of 10.0 is a Course
// Handicap of exactly 10 on both. Ann (White) and Bea (Red) have that Index,
// Cal the typed handicap 11; all three score 5 on every hole.
core::Tournament mixedPar(std::vector<Golfer> more = {}) {
    std::vector<Golfer> golfers{{"Ann", flatCard(5), 0, 1}, {"Bea", flatCard(5), 0, 1}, {"Cal", flatCard(5), 11, 2}};
    golfers.insert(golfers.end(), more.begin(), more.end());
    core::Tournament t = makeTournament(golfers);
    t.Par.fill(4);
    defineTee(t, 1, "White", 720, 113);
    defineTee(t, 2, "Red", 740, 113, 2);
    giveIndex(t, 1, 100, 1);
    giveIndex(t, 2, 100, 2);
    return t;
}

Report built(const Outcome& outcome) {
    EXPECT_FALSE(outcome.refused()) << outcome.refusal;
    return outcome.report.value_or(Report{});
}

// Low Net at 95%: Ann 9.5 -> 10, Bea 10 + 2 over the par-72 tee = 12.
TEST(IndexReports, LowNetUsesThePlayingHandicapWithMixedPar) {
    const Report report = built(buildLowNet(mixedPar(), testing::boxesWith(), AllGolfers));
    EXPECT_EQ(report.table.columns,
              (std::vector<std::string>{"Place", "Golfer", "Gross", "Handicap", "Net", "Index", "Tee"}));
    EXPECT_EQ(report.table.rows, (Rows{{"1", "Bea", "90", "12", "78", "10.0", "Red"},
                                       {"2", "Cal", "90", "11", "79", "", ""},
                                       {"3", "Ann", "90", "10", "80", "10.0", "White"}}));
    EXPECT_NE(report.text.find(" 1.     Bea" + std::string(22, ' ') + "90    12    78"), std::string::npos)
        << report.text;
}

// Stableford at 95% adds no mixed par: both Index golfers play off 10, Bea
// against par 5 on holes 1 and 2 of her tee: 3 + 3 + 7 x 2 out, 2 + 8 x 1 in.
TEST(IndexReports, StablefordCountsAgainstTheTeesParWithoutMixedPar) {
    const Report report = built(buildStableford(mixedPar(), testing::boxesWith(), AllGolfers));
    EXPECT_EQ(report.table.columns,
              (std::vector<std::string>{"Place", "Golfer", "Handicap", "Out", "In", "Points", "Index", "Tee"}));
    EXPECT_EQ(report.table.rows, (Rows{{"1", "Bea", "10", "20", "10", "30", "10.0", "Red"},
                                       {"2", "Cal", "11", "18", "11", "29", "", ""},
                                       {"3", "Ann", "10", "18", "10", "28", "10.0", "White"}}));
}

// The Index columns come after Tie.
TEST(IndexReports, TheIndexColumnsComeAfterTie) {
    core::Tournament t = mixedPar();
    t.TieBreakMethod = core::TieBreak::Shared;
    const Report report = built(buildLowGross(t, testing::boxesWith(), AllGolfers));
    const std::vector<std::string>& columns = report.table.columns;
    ASSERT_GE(columns.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(columns.end() - 3, columns.end())),
              (std::vector<std::string>{"Tie", "Index", "Tee"}));
    EXPECT_EQ(report.table.rows.front().back(), "White");
    EXPECT_EQ(report.table.rows.front().at(columns.size() - 3), "tied");
}

// Team Low Net at 100%: Ann 10, Bea 12; the team sum is of the nets.
TEST(IndexReports, TeamLowNetSumsTheNetsOfThePlayingHandicaps) {
    const Report report = built(buildTeamLowNet(mixedPar(), testing::boxesWith(), AllGolfers));
    EXPECT_EQ(report.table.columns,
              (std::vector<std::string>{"Place", "Team", "Golfer", "Gross", "Handicap", "Team Score", "Index", "Tee"}));
    EXPECT_EQ(report.table.rows, (Rows{{"1", "2", "Cal", "90", "11", "79", "", ""},
                                       {"2", "1", "Bea", "90", "12", "158", "10.0", "Red"},
                                       {"2", "1", "Ann", "90", "10", "158", "10.0", "White"}}));
}

// A plus Playing Handicap gives strokes back from stroke index 18 upward:
// Pro, +1.8 on a tee rated at its par, plays off -2 at 85% (-1.53 -> -2) and
// scores 4 everywhere: 5 net on holes 17 and 18, so the team's 74.
TEST(IndexReports, BestBallGivesStrokesBackForAPlusHandicap) {
    core::Tournament t = makeTournament({{"Pro", flatCard(4), 0, 1}});
    defineTee(t, 1, "Level", 720, 113);
    giveIndex(t, 1, -18, 1);
    const Report report = built(buildBestBall(t, testing::boxesWith(), AllGolfers));
    EXPECT_EQ(report.table.rows, (Rows{{"1", "1", "Pro", "72", "-2", "74", "74", "+1.8", "Level"}}));
}

// The net skins decide holes on the tee's strokes; the Index columns come
// only with a skins player who has an Index, and show the winner's.
TEST(IndexReports, NetSkinsShowTheWinnersIndexWhenASkinsPlayerHasOne) {
    core::Tournament t = makeTournament({{"Ann", flatCard(4), 0, 1, 1, 0}, {"Bob", flatCard(4), 0, 1, 1, 0}});
    defineTee(t, 1, "White", 720, 113);
    giveIndex(t, 1, 10, 1);  // CH 1: one stroke on hole 1
    const Report net = built(buildNetSkinsFixedPot(t, testing::boxesWith("10"), AllGolfers));
    EXPECT_EQ(net.table.columns,
              (std::vector<std::string>{"Hole", "Net", "Gross", "Winner", "Payout", "Index", "Tee"}));
    EXPECT_EQ(net.table.rows, (Rows{{"1", "3", "4", "Ann", "20.00", "1.0", "White"}}));
    t.SkinsPlayer[1] = 1;
    const Report without = built(buildNetSkinsCarryover(t, testing::boxesWith("10"), AllGolfers));
    EXPECT_EQ(without.table.columns, (std::vector<std::string>{"Hole", "Net", "Gross", "Winner", "Payout"}));
}

// A tee no longer usable refuses the reports that use a handicap, naming the
// golfer and the tee; the gross reports are built as usual.
TEST(IndexReports, AnUnusableTeeRefusesOnlyTheReportsThatUseAHandicap) {
    core::Tournament t = mixedPar();
    t.TeeSets[1].Rating = 0;  // Red's rating cleared since
    using Build = std::function<Outcome(const core::Tournament&, const BoxValues&, Selection)>;
    struct Case {
        const char* name;
        Build build;
        bool refused;
    };
    const std::vector<Case> cases{
        {"Low Net", buildLowNet, true},
        {"Team Low Net", buildTeamLowNet, true},
        {"Best Ball", buildBestBall, true},
        {"Stableford", buildStableford, true},
        {"Net Skins", buildNetSkinsFixedPot, true},
        {"Net Skins", buildNetSkinsCarryover, true},
        {"Low Gross", buildLowGross, false},
        {"Team Low Gross", buildTeamLowGross, false},
        {"Skins", buildSkinsFixedPot, false},
        {"Skins", buildSkinsCarryover, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = c.build(t, testing::boxesWith(), AllGolfers);
        ASSERT_EQ(outcome.refused(), c.refused);
        if (c.refused) {
            EXPECT_EQ(outcome.refusal.rfind(std::string("The ") + c.name + " Report cannot be generated", 0), 0u);
            EXPECT_NE(outcome.refusal.find(">> Tee set 2 (Red) entered for- Bea"), std::string::npos);
        }
    }
    // Flight 2 holds only Cal, without an Index.
    EXPECT_FALSE(buildLowNet(t, testing::boxesWith(), Selection::flight(1)).refused());
}

}  // namespace
}  // namespace brambleton::reports
