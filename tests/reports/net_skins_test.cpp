// Net skins: holes decided on the net, the gross shown beside it, players
// without a score paying in, carryover across net ties, and the refusals.
#include <gtest/gtest.h>

#include "report_fixtures.h"

namespace brambleton::reports {
namespace {

using testing::flatCard;
using testing::Golfer;
using testing::linesOf;
using testing::makeTournament;
using testing::withHoles;

// Hole handicaps run 1 to 18, so a handicap of 1 gets one stroke on hole 1 only.
TEST(NetSkins, HoleWonOnNetThatIsTiedOnGross) {
    const core::Tournament t = makeTournament({{"Alice", flatCard(4), 1}, {"Bob", flatCard(4), 0}});
    const Outcome gross = buildSkinsFixedPot(t, testing::boxesWith("10"), AllGolfers);
    ASSERT_FALSE(gross.refused());
    EXPECT_EQ(gross.report->text.find("Alice"), std::string::npos) << "every hole is tied on gross";

    const Outcome net = buildNetSkinsFixedPot(t, testing::boxesWith("10"), AllGolfers);
    ASSERT_FALSE(net.refused()) << net.refusal;
    EXPECT_EQ(net.report->title, "Net Fixed Pot Skins");
    EXPECT_EQ(net.report->text,
              "        HOLE BY HOLE SUMMARY\r\n"
              "     Hole #     Score     Winner\r\n"
              "     ------     -----     ------\r\n"
              "       1          3 (4)   Alice\r\n"
              "\r\n"
              "         SUMMARY OF PAYOUTS\r\n"
              "     Golfer               Payout\r\n"
              "     ------               ------\r\n"
              "     Alice               $ 20.00\r\n"
              "\r\n"
              "     Each golfer puts in:$ 10.00");
    EXPECT_EQ(net.report->table.columns, (std::vector<std::string>{"Hole", "Net", "Gross", "Winner", "Payout"}));
    EXPECT_EQ(net.report->table.rows, (std::vector<std::vector<std::string>>{{"1", "3", "4", "Alice", "20.00"}}));
}

// Hole 1: Alice's stroke ties her with Bob on net (Bob would win on gross).
// Hole 2 is tied. Hole 3: Cid wins alone; Dee has no score there, pays in
// but takes no part, so the pot is 3 holes' money from everyone.
TEST(NetSkins, CarryoverMoneyCarriesAcrossNetTies) {
    const core::Tournament t = makeTournament({{"Alice", flatCard(4), 1},
                                               {"Bob", withHoles(flatCard(4), {{1, 3}}), 0},
                                               {"Cid", withHoles(flatCard(4), {{3, 3}}), 0},
                                               {"Dee", withHoles(flatCard(4), {{3, 0}}), 0}});
    const Outcome net = buildNetSkinsCarryover(t, testing::boxesWith("10"), AllGolfers);
    ASSERT_FALSE(net.refused()) << net.refusal;
    EXPECT_EQ(net.report->title, "Net Carryover Skins");
    const std::vector<std::string> lines = linesOf(net.report->text);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3], "       3          3 (3)   Cid                $ 120.00");
    EXPECT_EQ(lines.back(), "     Each golfer puts in:  $ 30.00");
    EXPECT_EQ(net.report->table.rows, (std::vector<std::vector<std::string>>{{"3", "3", "3", "Cid", "120.00"}}));

    const Outcome flight = buildNetSkinsCarryover(t, testing::boxesWith("10"), Selection::flight(0));
    ASSERT_FALSE(flight.refused());
    EXPECT_EQ(flight.report->title, "Men - Net Carryover Skins");
}

TEST(NetSkins, Refusals) {
    const core::Tournament callaway = makeTournament({{"Al"}, {"Bea", flatCard(4), 999}});
    const core::Tournament callawayNotPlaying = makeTournament({{"Al"}, {"Bea", flatCard(4), 999, 0, 1, -1}});
    const core::Tournament callawayOtherFlight = makeTournament({{"Al"}, {"Bea", flatCard(4), 999, 0, 2}});
    BoxValues noHoleHdcps = testing::boxesWith();
    noHoleHdcps.holeHdcpComplete = false;
    for (const auto build : {buildNetSkinsFixedPot, buildNetSkinsCarryover}) {
        EXPECT_EQ(build(callaway, testing::boxesWith(), AllGolfers).refusal,
                  "The Net Skins Report cannot be generated if any\r\n"
                  "of the golfers has a computer generated handicap.\r\n"
                  ">> Handicap of '999' entered for- Bea");
        EXPECT_EQ(build(makeTournament({{"Al"}}), noHoleHdcps, AllGolfers).refusal,
                  "The Hole Handicaps on the Course Information Screen must be filled in to\r\n"
                  "calculate Net Skins.  See the Edit-Course Handicap menu item.");
        EXPECT_FALSE(build(callawayNotPlaying, testing::boxesWith(), AllGolfers).refused());
        EXPECT_FALSE(build(callawayOtherFlight, testing::boxesWith(), Selection::flight(0)).refused());
    }
}

}  // namespace
}  // namespace brambleton::reports
