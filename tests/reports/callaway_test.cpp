/*
 * Checks the net score that ComputeNetScore gives one golfer, mostly for handicap 999, where the
 * deduction is worked out from the card itself. Each table row holds a card, a handicap, the
 * hidden holes and the expected net, and says whether a caution is due. The test body puts the row
 * into a one-golfer tournament and reads back the net score array and the list of cautions, both
 * filled in by the call.
 */
#include <gtest/gtest.h>

#include "report_fixtures.h"
#include "reports/callaway.h"

namespace brambleton::reports {
namespace {

using testing::Card;
using testing::flatCard;
using testing::withHoles;

struct CallawayCase {
    const char* what;
    Card card;
    int handicap;
    // Indexes from 0, whereas withHoles counts from 1: a 4 here hides hole 5. Values outside 0 to
    // 17 hide nothing, and a repeated one counts once.
    std::array<std::int16_t, 3> hidden;
    int net;
    bool caution;
};

constexpr std::array<std::int16_t, 3> NoHidden{-1, -1, -1};

class CallawayTable : public ::testing::TestWithParam<CallawayCase> {};

TEST_P(CallawayTable, GivesTheNetScore) {
    const CallawayCase& c = GetParam();
    core::Tournament t = testing::makeTournament({{"Golfer", c.card, c.handicap}});
    t.HiddenHole = c.hidden;
    NetScoreArray netScore{};
    // The filler makes a write to a neighbouring slot visible.
    netScore.fill(12345);
    std::vector<std::string> cautions;
    ComputeNetScore(t, 1, netScore, cautions);
    EXPECT_EQ(netScore[1], c.net) << c.what;
    EXPECT_EQ(netScore[2], 12345) << "only the golfer's own entry is written";
    EXPECT_EQ(cautions.size(), c.caution ? 1U : 0U) << c.what;
}

// For 999, the worst of holes 1 to 16 are deducted, in number by the gross, and an adjustment is
// applied. Gross 81 takes one and a half holes: 9, half of 8, less 2, so 81 - 11 = 70. Half of a 7
// counts as 3. Gross 97 with a 12 on hole 5 takes 12 + 5 + 5 - 1 = 21 and gives 76; with hole 5
// hidden it takes 5 + 5 + 5 - 1 = 14 and gives 83. Other handicaps are simply subtracted from the
// gross.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, CallawayTable,
    ::testing::Values(
        CallawayCase{"eighteen 4s", flatCard(4), 999, NoHidden, 72, false},
        CallawayCase{"gross 73, one 5 on hole 1", withHoles(flatCard(4), {{1, 5}}), 999, NoHidden, 73, false},
        CallawayCase{"gross 76, an 8 on hole 6", withHoles(flatCard(4), {{6, 8}}), 999, NoHidden, 70, false},
        CallawayCase{"eighteen 5s", flatCard(5), 999, NoHidden, 78, false},
        CallawayCase{"two 9s on holes 17 and 18", withHoles(flatCard(5), {{17, 9}, {18, 9}}), 999, NoHidden, 83, false},
        CallawayCase{"a 12 on hole 5", withHoles(flatCard(5), {{5, 12}}), 999, NoHidden, 76, false},
        CallawayCase{"a 12 on hidden hole 5", withHoles(flatCard(5), {{5, 12}}), 999, {4, -1, -1}, 83, false},
        CallawayCase{"hole 5 hidden twice", withHoles(flatCard(5), {{5, 12}}), 999, {4, 4, -1}, 83, false},
        CallawayCase{"hidden hole outside 0..17", withHoles(flatCard(5), {{5, 12}}), 999, {18, -7, 40}, 76, false},
        CallawayCase{"total typed into hole 1", testing::totalOnly(90), 999, NoHidden, -2, true},
        CallawayCase{"no scores at all", Card{}, 999, NoHidden, 0, true},
        CallawayCase{"gross 74", withHoles(flatCard(4), {{1, 6}}), 999, NoHidden, 74 - 3 + 1, false},
        CallawayCase{"gross 75", withHoles(flatCard(4), {{1, 7}}), 999, NoHidden, 75 - 3, false},
        CallawayCase{"gross 80 (+2)", withHoles(flatCard(4), {{1, 12}}), 999, NoHidden, 80 - 12 - 2, false},
        CallawayCase{"gross 81, one and a half holes", withHoles(flatCard(4), {{1, 8}, {2, 9}}), 999, NoHidden,
                     81 - 9 - 4 + 2, false},
        CallawayCase{"ordinary handicap", flatCard(5), 12, NoHidden, 78, false},
        CallawayCase{"blank handicap", flatCard(5), 0, NoHidden, 90, false},
        CallawayCase{"handicap above the gross", flatCard(1), 30, NoHidden, -12, false},
        CallawayCase{"no caution for an ordinary handicap", testing::totalOnly(85), 10, NoHidden, 75, false},
        // Past the printed table: gross 17982 gives 1791.5 holes, so every slot of holes 1..16
        // is deducted except half of slot 0 (adjustment -1).
        CallawayCase{"huge card", flatCard(999), 999, NoHidden, 500 + 2 * 999 + 1, false},
        // Gross 576000 does not fit 16 bits; the hidden total is added back (adjustment +2).
        CallawayCase{"huge card with hidden", flatCard(32000), 999, {0, 1, 2}, 2 * 32000 - 2 + 3 * 32000, false}));

TEST(Callaway, CautionText) {
    EXPECT_EQ(CallawayCaution, std::string(34, ' ') +
                                   "CAUTION\r\nThe Callaway handicap system does not work properly unless all 18 "
                                   "hole scores are entered.  Some net scores may not be correctly calculated.");
}

}  // namespace
}  // namespace brambleton::reports
