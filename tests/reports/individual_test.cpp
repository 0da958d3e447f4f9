#include <gtest/gtest.h>

#include <cstdio>

#include "report_fixtures.h"

namespace brambleton::reports {
namespace {

using testing::flatCard;
using testing::Golfer;
using testing::linesOf;
using testing::makeTournament;
using testing::namesInOrder;
using testing::withHoles;

// Golfers G01.. with gross 73, 74, ... in slot order.
std::vector<Golfer> field(int count) {
    std::vector<Golfer> golfers;
    for (int k = 1; k <= count; ++k) {
        std::array<char, 8> name{};
        std::snprintf(name.data(), name.size(), "G%02d", k);
        // Hole 1 takes 4 + k and the other 17 holes stay at 4, so golfer k has a gross of 72 + k:
        // G26 has 98. Gross rises with the slot, so slot, sorted position and the number in the
        // name agree, which the page tests rely on.
        golfers.push_back({name.data(), withHoles(flatCard(4), {{1, 4 + k}})});
    }
    return golfers;
}

// The line numbers (0-based) that hold a form feed.
std::vector<std::size_t> pageBreakLines(const std::string& text) {
    std::vector<std::size_t> result;
    const auto lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A break counts only when the form feed stands alone on its line; the index kept is one
        // into linesOf(text).
        if (lines[i] == "\f") result.push_back(i);
    }
    return result;
}

// A and B both have 80 and C has 75. The sort swaps C with A, the first in the list, which drops A
// behind B; a stable sort would give C, A, B and fail here.
TEST(LowGross, TiesKeepTheOrderTheExchangeSortLeaves) {
    const auto t = makeTournament({{"A", withHoles(flatCard(4), {{1, 12}})},
                                   {"B", withHoles(flatCard(4), {{2, 12}})},
                                   {"C", withHoles(flatCard(4), {{3, 7}})}});
    const Outcome outcome = buildLowGross(t, testing::boxesWith(), AllGolfers);
    ASSERT_FALSE(outcome.refused());
    EXPECT_EQ(namesInOrder(outcome.report->text, {"A ", "B ", "C "}), (std::vector<std::string>{"C ", "B ", "A "}));
}

TEST(LowNet, EqualNetsGoToTheLowerGross) {
    // Nets: A 70 (gross 80), B 70 (gross 75), C 68, D 70 (gross 75).
    const auto t = makeTournament({{"A", withHoles(flatCard(4), {{1, 12}}), 10},
                                   {"B", withHoles(flatCard(4), {{1, 7}}), 5},
                                   {"C", flatCard(4), 4},
                                   {"D", withHoles(flatCard(4), {{2, 7}}), 5}});
    const Outcome outcome = buildLowNet(t, testing::boxesWith(), AllGolfers);
    ASSERT_FALSE(outcome.refused());
    // First pass: A B C D -> C B A D; second pass swaps A and D (equal net, lower gross).
    EXPECT_EQ(namesInOrder(outcome.report->text, {"A ", "B ", "C ", "D "}),
              (std::vector<std::string>{"C ", "B ", "D ", "A "}));
}

// A handicap of 999 asks for a computed one. Cal has hole scores and gets 12, for a net of 78; the
// total-only 90 comes out with 92, and its net of -2 ranks first.
TEST(LowNet, CallawayHandicapShownAndCautionsInSlotOrder) {
    auto t = makeTournament({{"Cal", flatCard(5), 999},
                             {"Nocard", testing::totalOnly(90), 999},
                             {"deleted", testing::totalOnly(80), 999},
                             {"Plain", flatCard(5), 0}});
    const Outcome outcome = buildLowNet(t, testing::boxesWith(), AllGolfers);
    ASSERT_FALSE(outcome.refused());
    EXPECT_EQ(outcome.cautions.size(), 2U) << "the deleted Callaway golfer raises it too";
    const auto lines = linesOf(outcome.report->text);
    // Two heading lines and three golfers: the deleted golfer raises a caution but gets no line.
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[2], " 1.     Nocard                   90    92   -2");
    EXPECT_EQ(lines[3], " 2.     Cal                      90    12    78");
    EXPECT_EQ(lines[4], " 3.     Plain                    90    0     90");
}

// Low Gross starts a new page before sorted positions 26 and 51, and a deleted golfer uses up a
// position without using up a place.
TEST(LowGross, PageBreaksCountDeletedGolfersInSortedPositions) {
    struct Case {
        int deletedSlot;  // 0 = none; the slot with the lowest gross is 1
        int golfers;
        std::vector<std::string> firstOnPage;  // the golfer after each page break
    };
    const std::vector<Case> cases{
        {0, 60, {"G26", "G51"}},
        {1, 30, {"G26"}},  // position 26 is place 25
        {26, 30, {}},      // a deleted golfer at position 26 makes no break
        {0, 25, {}},
    };
    for (const Case& c : cases) {
        auto golfers = field(c.golfers);
        // Slots count from 1, the vector from 0.
        if (c.deletedSlot > 0) golfers.at(static_cast<std::size_t>(c.deletedSlot - 1)).name = "deleted";
        const auto text = buildLowGross(makeTournament(golfers), testing::boxesWith(), AllGolfers).report->text;
        const auto lines = linesOf(text);
        std::vector<std::string> firstOnPage;
        for (std::size_t at : pageBreakLines(text)) {
            // Each new page repeats the heading and the dashes, so its first golfer is three lines
            // below the form feed.
            EXPECT_EQ(lines.at(at + 1), lines.at(0));
            EXPECT_EQ(lines.at(at + 2), std::string(63, '-'));
            // The name starts at column 5, after the place, and G26 is three characters long.
            firstOnPage.push_back(lines.at(at + 3).substr(5, 3));
        }
        EXPECT_EQ(firstOnPage, c.firstOnPage) << "deleted slot " << c.deletedSlot;
        // With the leader deleted, place 1 passes to G02.
        if (c.deletedSlot == 1) {
            EXPECT_EQ(lines.at(2).substr(0, 8), " 1.  G02");
        }
    }
}

// Low Net counts places, not positions. With G01 deleted, G52 is at position 52 but has place 51,
// and the break comes right before it; counting positions would put it before G51. The 61 golfers
// listed need just this one break.
TEST(LowNet, PageBreaksComeBeforePlace51) {
    auto golfers = field(62);
    golfers.at(0).name = "deleted";  // takes a position but no place
    const auto text = buildLowNet(makeTournament(golfers), testing::boxesWith(), AllGolfers).report->text;
    const auto lines = linesOf(text);
    const auto breaks = pageBreakLines(text);
    ASSERT_EQ(breaks.size(), 1U);
    EXPECT_EQ(lines.at(breaks[0] + 1), lines.at(0));
    EXPECT_EQ(lines.at(breaks[0] + 2), std::string(48, '-'));
    EXPECT_EQ(lines.at(breaks[0] + 3).substr(0, 11), " 51.    G52");
}

// Golfers carry flights counted from 1, while Selection::flight counts from 0, so flight(0) picks
// Man in flight 1. Nobody, in flight 11, is listed only with AllGolfers. An empty flight still
// yields a report, and a title without a flight name keeps its leading space.
TEST(IndividualReports, TitlesAndFlights) {
    const auto t = makeTournament(
        {{"Man", flatCard(4), 0, 0, 1}, {"Lady", flatCard(5), 0, 0, 2}, {"Nobody", flatCard(6), 0, 0, 11}});
    const auto boxes = testing::boxesWith();
    struct Case {
        Outcome outcome;
        std::string title;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases{
        {buildLowGross(t, boxes, Selection::flight(0)), "Men Low Gross", {"Man"}},
        {buildLowGross(t, boxes, Selection::flight(1)), "Ladies Low Gross", {"Lady"}},
        {buildLowGross(t, boxes, AllGolfers), " Low Gross", {"Man", "Lady", "Nobody"}},
        {buildLowNet(t, boxes, Selection::flight(1)), "Ladies Low Net", {"Lady"}},
        {buildLowNet(t, boxes, Selection::flight(5)), " Low Net", {}},
        {buildLowNet(t, boxes, AllGolfers), " Low Net", {"Man", "Lady", "Nobody"}},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.outcome.refused());
        EXPECT_EQ(c.outcome.report->title, c.title);
        EXPECT_EQ(namesInOrder(c.outcome.report->text, {"Man", "Lady", "Nobody"}), c.names) << c.title;
    }
}

// The name is cut to 24 characters. The 123 on hole 1 is cut to 12 in its column, yet the total
// counts it in full: 123 - 3 + 15 x 4 + 10 = 190.
TEST(LowGross, ScoreFieldsAndLongNames) {
    const auto t =
        makeTournament({{"Bartholomew Fitzgerald-Wainwright", withHoles(flatCard(4), {{1, 123}, {2, -3}, {18, 10}})}});
    const auto lines = linesOf(buildLowGross(t, testing::boxesWith(), AllGolfers).report->text);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[2], " 1.  Bartholomew Fitzgerald-W");
    EXPECT_EQ(lines[3], "     12-3  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  10  190");
}

}  // namespace
}  // namespace brambleton::reports
