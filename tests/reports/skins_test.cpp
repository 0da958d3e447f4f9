/*
 * Checks the two skins reports, fixed pot and carryover, by building small tournaments in code and
 * comparing the report text with amounts worked out by hand. Golfers go through makeTournament
 * into a builder, and fixedPot and carryover unwrap the outcome, failing the test if the report
 * was refused. Most checks then split the text with linesOf and look at fixed line positions, so a
 * change to the number of heading lines shifts the indexes used here. Filler golfers score the
 * same on every hole, which leaves a skin only where a test lowers a score.
 */
#include <gtest/gtest.h>

#include "report_fixtures.h"

namespace brambleton::reports {
namespace {

using testing::Card;
using testing::flatCard;
using testing::Golfer;
using testing::linesOf;
using testing::makeTournament;
using testing::withHoles;

// count golfers P1.. scoring 4 everywhere (every hole tied), then the given
// golfers after them.
std::vector<Golfer> players(int count, std::vector<Golfer> more = {}) {
    std::vector<Golfer> golfers;
    for (int k = 1; k <= count; ++k) golfers.push_back({"P" + std::to_string(k), flatCard(4)});
    golfers.insert(golfers.end(), more.begin(), more.end());
    return golfers;
}

// A refusal is recorded as a failure with its message, and the caller still gets an empty Report
// instead of an exception from an empty optional.
Report fixedPot(const std::vector<Golfer>& golfers, const std::string& amount, Selection index = AllGolfers) {
    const Outcome outcome = buildSkinsFixedPot(makeTournament(golfers), testing::boxesWith(amount), index);
    EXPECT_FALSE(outcome.refused()) << outcome.refusal;
    return outcome.report.value_or(Report{});
}

Report carryover(const std::vector<Golfer>& golfers, const std::string& amount, Selection index = AllGolfers) {
    const Outcome outcome = buildSkinsCarryover(makeTournament(golfers), testing::boxesWith(amount), index);
    EXPECT_FALSE(outcome.refused()) << outcome.refusal;
    return outcome.report.value_or(Report{});
}

// Three golfers at $10 make a pot of $30. Three skins were won, so each is worth $10: Alice's two
// pay $20 and Bob's one pays $10. The last line has no line end after it.
TEST(SkinsFixedPot, WholeReportForThreeSkins) {
    const Report report = fixedPot(
        players(1, {{"Alice", withHoles(flatCard(4), {{3, 3}, {12, 2}})}, {"Bob", withHoles(flatCard(4), {{7, 3}})}}),
        "10");
    EXPECT_EQ(report.title, "Fixed Pot Skins");
    EXPECT_EQ(report.text,
              "        HOLE BY HOLE SUMMARY\r\n"
              "     Hole #     Score     Winner\r\n"
              "     ------     -----     ------\r\n"
              "       3          3       Alice\r\n"
              "       7          3       Bob\r\n"
              "      12          2       Alice\r\n"
              "\r\n"
              "         SUMMARY OF PAYOUTS\r\n"
              "     Golfer               Payout\r\n"
              "     ------               ------\r\n"
              "     Alice               $ 20.00\r\n"
              "     Bob                 $ 10.00\r\n"
              "\r\n"
              "     Each golfer puts in:$ 10.00");
}

// The payout line of the first winner, for count players and the given amount,
// with wins skins won by different golfers.
std::string firstPayout(int count, int wins, const std::string& amount) {
    std::vector<Golfer> golfers = players(count - wins);
    // Winner w takes hole w alone with a 3 against 4s, so wins can't exceed 18, nor count, since
    // the filler golfers number count - wins.
    for (int w = 1; w <= wins; ++w) golfers.push_back({"W" + std::to_string(w), withHoles(flatCard(4), {{w, 3}})});
    const auto lines = linesOf(fixedPot(golfers, amount).text);
    // Before the first payout come 3 heading lines, one line per skin, then a blank line and 3
    // more headings. With 4 skins that is index 3 + 4 + 4 = 11.
    return lines.at(3 + static_cast<std::size_t>(wins) + 4);
}

TEST(SkinsFixedPot, Payouts) {
    struct Case {
        int players, wins;
        const char* amount;
        const char* payout;
    };
    // The expected payout is players times amount divided by skins, since each W golfer wins one:
    // 7 x 1.50 / 4 = 2.625, shown as 2.63. Text that doesn't start with a number counts as 0, and
    // a negative amount carries through: 4 x -1 / 3 = -1.33.
    const std::vector<Case> cases{
        {7, 4, "1.50", "2.63"},     // 2.6250
        {10, 3, "1", "3.33"},       // 3.3333
        {3, 1, "  +2.5x", "7.50"},  // leading blanks and sign, stops at the first other character
        {3, 1, "abc", "0.00"},     {3, 1, "", "0.00"}, {200, 1, "1000000", "200,000,000.00"}, {4, 3, "-1", "-1.33"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(firstPayout(c.players, c.wins, c.amount), "     W1                  $ " + std::string(c.payout))
            << c.players << " players, " << c.amount;
    }
}

TEST(SkinsFixedPot, WhatMakesASkin) {
    struct Case {
        const char* what;
        std::vector<Golfer> golfers;
        std::vector<std::string> holeLines;
    };
    // Holes not named in a case are tied by the golfers who play, so they give no line. In the 50
    // and 49 cases everyone else has 60, which shows that being the only low score is not enough:
    // it must also be under 50.
    const std::vector<Case> cases{
        {"a shared low score is no skin",
         {{"A", withHoles(flatCard(5), {{1, 3}})}, {"B", withHoles(flatCard(5), {{1, 3}})}},
         {}},
        {"a tie on the low, then a lower score",
         {{"A", withHoles(flatCard(5), {{2, 4}})},
          {"B", withHoles(flatCard(5), {{2, 4}})},
          {"C", withHoles(flatCard(5), {{2, 3}})}},
         {"       2          3       C"}},
        {"50 never wins", {{"A", withHoles(flatCard(60), {{4, 50}})}, {"B", flatCard(60)}}, {}},
        {"49 wins", {{"A", withHoles(flatCard(60), {{4, 49}})}, {"B", flatCard(60)}}, {"       4         49       A"}},
        {"non-players, deleted golfers and other flights do not play",
         {{"A", withHoles(flatCard(5), {{5, 4}})},
          {"No", withHoles(flatCard(5), {{5, 1}}), 0, 0, 1, 1},
          {"deleted", withHoles(flatCard(5), {{5, 1}})},
          {"Other", withHoles(Card{}, {{5, 1}}), 0, 0, 2},
          {"B", flatCard(5)}},
         {"       5          4       A"}},
        {"negative scores",
         {{"A", withHoles(flatCard(5), {{18, -2}})}, {"B", flatCard(5)}},
         {"      18         -2       A"}},
        {"long names in full",
         {{"Maximilian Oppenheimer-Smythe", withHoles(flatCard(5), {{1, 4}})}, {"B", flatCard(5)}},
         {"       1          4       Maximilian Oppenheimer-Smythe"}},
    };
    for (const Case& c : cases) {
        // Selection counts flights from 0 while Golfer counts from 1, so flight(0) picks the
        // golfers left at the default flight 1.
        const auto lines = linesOf(fixedPot(c.golfers, "1", Selection::flight(0)).text);
        EXPECT_EQ(
            std::vector<std::string>(lines.begin() + 3, lines.begin() + 3 + static_cast<long>(c.holeLines.size())),
            c.holeLines)
            << c.what;
        // The blank line right after the expected hole lines proves that no further skin was
        // listed.
        EXPECT_EQ(lines.at(3 + c.holeLines.size()), "") << c.what;
    }
}

// Four golfers at $2.00 make $8.00 for four skins, $2.00 each. Maximilian wins two, and the two
// golfers called Sam win one each but are added together by name, so both lines show $4.00. The
// payout column keeps the first 20 characters of a name.
TEST(SkinsFixedPot, SameNameSharesOnePayoutLineAndNamesAreCut) {
    const auto lines = linesOf(fixedPot({{"Maximilian Oppenheimer-Smythe", withHoles(flatCard(5), {{1, 4}, {2, 4}})},
                                         {"Sam", withHoles(flatCard(5), {{3, 4}})},
                                         {"Sam", withHoles(flatCard(5), {{4, 4}})},
                                         {"Pat", flatCard(5)}},
                                        "2.00")
                                   .text);
    // Headings, four skins, a blank line with the payout headings, two payout lines, then a blank
    // line and the closing line: 15 in all.
    ASSERT_EQ(lines.size(), 3U + 4U + 4U + 2U + 2U);
    EXPECT_EQ(lines[11], "     Maximilian Oppenheim$ 4.00");
    EXPECT_EQ(lines[12], "     Sam                 $ 4.00");
    EXPECT_EQ(lines[14], "     Each golfer puts in:$ 2.00");
}

// With every hole tied there are no skins to divide the pot by. The headings and the stake line
// must still appear, and a flight's description goes before the title.
TEST(SkinsFixedPot, NoSkinsStillShowsBothBlocks) {
    const Report report = fixedPot(players(3), "5", Selection::flight(0));
    EXPECT_EQ(report.title, "Men - Fixed Pot Skins");
    EXPECT_EQ(
        report.text,
        "        HOLE BY HOLE SUMMARY\r\n     Hole #     Score     Winner\r\n     ------     -----     ------\r\n"
        "\r\n         SUMMARY OF PAYOUTS\r\n     Golfer               Payout\r\n     ------               ------\r\n"
        "\r\n     Each golfer puts in:$ 5.00");
}

// A score of 0 counts as missing. The refusal names one golfer only, found by going through the
// holes in order and, within a hole, through the slots.
TEST(Skins, MissingScoreRefusals) {
    struct Case {
        const char* what;
        std::vector<Golfer> golfers;
        Selection index;
        std::string name;  // empty: built
    };
    // A total typed into hole 1 leaves holes 2 to 18 at 0, so Tot is caught at hole 2. In the
    // second case Early is named although Late has the lower slot, because hole 2 comes before
    // hole 9.
    const std::vector<Case> cases{
        {"total typed into hole 1", {{"A", flatCard(4)}, {"Tot", testing::totalOnly(72)}}, AllGolfers, "Tot"},
        {"lowest hole first, then slot order",
         {{"Late", withHoles(flatCard(4), {{9, 0}})},
          {"Early", withHoles(flatCard(4), {{2, 0}})},
          {"Early2", withHoles(flatCard(4), {{2, 0}})}},
         AllGolfers,
         "Early"},
        {"hole 1 beats a later hole",
         {{"A", withHoles(flatCard(4), {{5, 0}})}, {"B", withHoles(flatCard(4), {{1, 0}})}},
         AllGolfers,
         "B"},
        {"non-players, deleted golfers, other flights are not examined",
         {{"No", Card{}, 0, 0, 1, 1}, {"deleted", Card{}}, {"Other", Card{}, 0, 0, 2}, {"A", flatCard(4)}},
         Selection::flight(0),
         ""},
    };
    for (const Case& c : cases) {
        // Both builders must refuse with the same text, so each case runs through the two of them.
        for (const auto& build : {buildSkinsFixedPot, buildSkinsCarryover}) {
            const Outcome outcome = build(makeTournament(c.golfers), testing::boxesWith("1"), c.index);
            EXPECT_EQ(outcome.refused(), !c.name.empty()) << c.what;
            if (!c.name.empty()) {
                EXPECT_EQ(outcome.refusal,
                          "The Skins Report cannot be generated unless\r\nindividual hole scores for each golfer are "
                          "entered.\r\nScores missing for - " +
                              c.name)
                    << c.what;
            }
        }
    }
}

// Four golfers at $2 put $8 on each hole. Holes 1 and 2 are tied, so hole 3 pays 3 x 8 = $24, and
// hole 4 pays its own $8. Nothing is won after hole 4, so each golfer pays for 4 holes only, $8,
// and the $32 paid in equals the $32 paid out.
TEST(SkinsCarryover, PotsCarryOverTiedHoles) {
    const Report report = carryover(
        players(2, {{"Alice", withHoles(flatCard(4), {{3, 3}})}, {"Bob", withHoles(flatCard(4), {{4, 2}})}}), "2");
    EXPECT_EQ(report.title, "Carryover Skins");
    EXPECT_EQ(report.text,
              "        HOLE BY HOLE SUMMARY\r\n"
              "     Hole #     Score     Winner             Payout\r\n"
              "     ------     -----     ------             ------\r\n"
              "       3          3       Alice              $ 24.00\r\n"
              "       4          2       Bob                $ 8.00\r\n"
              "\r\n"
              "         SUMMARY OF PAYOUTS\r\n"
              "     Golfer               Total Payout\r\n"
              "     ------               ------------\r\n"
              "     Alice                 $ 24.00\r\n"
              "     Bob                   $ 8.00\r\n"
              "\r\n"
              "\r\n"
              "     Each golfer puts in:  $ 8.00");
}

TEST(SkinsCarryover, ClosingAmounts) {
    struct Case {
        const char* what;
        std::vector<int> skinHoles;
        const char* amount;
        const char* closing;
    };
    // The closing amount is the stake times the last hole won, not times 18: a last skin on 16 at
    // 2.5 gives 40.00. In the single precision case exact arithmetic would give 22,222,222.02, but
    // a float of that size can hold only even whole numbers, hence 22,222,222.00.
    const std::vector<Case> cases{
        {"skins on 3 and 16, 17 and 18 tied", {3, 16}, "2.5", "40.00"},
        {"a skin on hole 18", {5, 18}, "1.25", "22.50"},
        {"no skin", {}, "2", "0.00"},
        {"non-numeric amount", {18}, "x1", "0.00"},
        {"single precision", {18}, "1234567.89", "22,222,222.00"},
        {"rounded half away from zero", {1}, "0.125", "0.13"},
        {"negative", {18}, "-0.5", "-9.00"},
    };
    for (const Case& c : cases) {
        std::vector<Golfer> golfers = players(2);
        Golfer winner{"Winner", flatCard(4)};
        // The two other golfers have 4 on every hole, so a 3 here is always a skin.
        for (int hole : c.skinHoles) winner.card.at(static_cast<std::size_t>(hole - 1)) = 3;
        golfers.push_back(winner);
        const auto lines = linesOf(carryover(golfers, c.amount).text);
        EXPECT_EQ(lines.back(), std::string("     Each golfer puts in:  $ ") + c.closing) << c.what;
    }
}

// Three golfers at $1 put $3 on each hole. Hole 2 pays $6 with hole 1 carried, hole 5 pays $9 with
// holes 3 and 4 carried, and hole 6 pays $3. Maximilian's total is therefore $15.
TEST(SkinsCarryover, WinnerTotalsAndNameCuts) {
    const auto lines = linesOf(carryover({{"Maximilian Oppenheimer-Smythe", withHoles(flatCard(5), {{2, 4}, {5, 4}})},
                                          {"Pat", flatCard(5)},
                                          {"Pat", withHoles(flatCard(5), {{6, 4}})}},
                                         "1")
                                   .text);
    // The closing part has one line more than in the fixed pot report, because two blank lines
    // come before the stake.
    ASSERT_EQ(lines.size(), 3U + 3U + 4U + 2U + 3U);
    // The hole lines cut a name at 19 characters, while the payout lines below cut it at 20.
    EXPECT_EQ(lines[3], "       2          4       Maximilian Oppenhei$ 6.00");
    EXPECT_EQ(lines[4], "       5          4       Maximilian Oppenhei$ 9.00");
    EXPECT_EQ(lines[5], "       6          4       Pat                $ 3.00");
    EXPECT_EQ(lines[10], "     Maximilian Oppenheim  $ 15.00");
    EXPECT_EQ(lines[11], "     Pat                   $ 3.00");
    // The last skin is on hole 6, so each golfer pays 6 x $1, and 3 x $6 matches the $18 paid out.
    EXPECT_EQ(lines[14], "     Each golfer puts in:  $ 6.00");
}

}  // namespace
}  // namespace brambleton::reports
