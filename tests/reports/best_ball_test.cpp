/*
 * Checks the Best Ball report that buildBestBall makes from a tournament, a set of box values and
 * a choice of golfers. The first test covers when the report is refused and which reason wins; the
 * others read the finished text for team scores, strokes per hole, places and a flight with nobody
 * left in it. Each test builds its own tournament through the fixtures, so no changes carry over
 * from one to the next.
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

// The run of spaces inside the sentence is part of the expected text. The comparison is exact, so
// tidying it breaks the test.
constexpr const char* HoleHandicapMessage =
    "The Hole Handicaps on the Course Information Screen must be filled in to         calculate Teams-Best Ball "
    "scores.  See the Edit-Course menu item.";

// The name goes in exactly as stored: "Cal Smith " keeps its trailing space in the refusal.
std::string handicapMessage(const std::string& name) {
    return "The Best Ball Report cannot be generated if any\r\nof the golfers has a computer generated handicap.\r\n"
           ">> Handicap of '999' entered for- " +
           name;
}

std::string scoresMessage(const std::string& name) {
    return "The Best Ball Report cannot be generated unless\r\nindividual hole scores for each golfer are entered.\r\n"
           "Scores missing for- " +
           name;
}

// A 0 on hole 9 makes the scores count as missing, while the last refusal case shows that a 0 on
// hole 3 does not.
const Card NoHoleNine = withHoles(flatCard(4), {{9, 0}});

TEST(BestBall, RefusalsInTheirOrder) {
    struct Case {
        const char* what;
        std::vector<Golfer> golfers;
        bool holeHdcpComplete;
        Selection index;
        std::string refusal;  // empty: built
    };
    // Several cases carry two faults to pin the order of the checks. Blank hole handicaps win
    // before any golfer is looked at, even with no golfers. Then golfers are taken in slot order,
    // handicap before scores: "Nine" in the first slot is reported although "Cal" behind it has
    // 999.
    const std::vector<Case> cases{
        {"blank hole handicap, no golfers", {}, false, Selection::flight(3), HoleHandicapMessage},
        {"blank hole handicap before golfer checks",
         {{"Cal", flatCard(4), 999}},
         false,
         AllGolfers,
         HoleHandicapMessage},
        {"Callaway handicap",
         {{"Ok", flatCard(4), 5}, {"Cal Smith ", flatCard(4), 999}},
         true,
         AllGolfers,
         handicapMessage("Cal Smith ")},
        {"no score on hole 9",
         {{"Ok", flatCard(4), 5}, {"Nine", NoHoleNine, 5}},
         true,
         AllGolfers,
         scoresMessage("Nine")},
        {"total typed into hole 1", {{"Total", testing::totalOnly(80), 5}}, true, AllGolfers, scoresMessage("Total")},
        {"handicap test first for one golfer", {{"Both", NoHoleNine, 999}}, true, AllGolfers, handicapMessage("Both")},
        {"first golfer in slot order",
         {{"Nine", NoHoleNine, 5}, {"Cal", flatCard(4), 999}},
         true,
         AllGolfers,
         scoresMessage("Nine")},
        {"deleted golfers are exempt", {{"deleted", NoHoleNine, 999}, {"Ok", flatCard(4), 5}}, true, AllGolfers, ""},
        {"other flights are not examined",
         {{"Cal", NoHoleNine, 999, 1, 2}, {"Ok", flatCard(4), 5}},
         true,
         Selection::flight(0),
         ""},
        {"a 0 on hole 3 counts as a score", {{"Three", withHoles(flatCard(4), {{3, 0}}), 5}}, true, AllGolfers, ""},
    };
    for (const Case& c : cases) {
        BoxValues boxes = testing::boxesWith();
        // Blank hole handicaps are simulated by this flag alone; the tournament is built the same
        // way in every case.
        boxes.holeHdcpComplete = c.holeHdcpComplete;
        const Outcome outcome = buildBestBall(makeTournament(c.golfers), boxes, c.index);
        EXPECT_EQ(outcome.refused(), !c.refusal.empty()) << c.what;
        EXPECT_EQ(outcome.refusal, c.refusal) << c.what;
        EXPECT_TRUE(outcome.cautions.empty()) << c.what;
    }
}

// Checks a team's score and the row layout: 3 + 3 + 16 x 4 = 70. Place, team and team score stand
// on the team's first row only.
TEST(BestBall, TeamCountsTheBestNetOnEachHole) {
    // Hole handicaps 1..18. A (10) gets a stroke on holes with hole handicap 1..10,
    // B (20) two strokes on 1 and 2 and one elsewhere: best nets 3, 3 and sixteen 4s.
    const Outcome outcome = buildBestBall(makeTournament({{"A", flatCard(5), 10, 1}, {"B", flatCard(5), 20, 1}}),
                                          testing::boxesWith(), AllGolfers);
    ASSERT_FALSE(outcome.refused());
    const std::vector<std::string> expected{
        "Place Team  Golfer                 Gross  Hdcp  Net    Team Score",
        std::string(65, '-'),
        " 1.    1    A                       90    10    80         70",
        "            B                       90    20    70",
    };
    EXPECT_EQ(linesOf(outcome.report->text), expected);
    // The expected lines carry no line ends, so the closing one is checked on the raw text.
    EXPECT_EQ(outcome.report->text.substr(outcome.report->text.size() - 2), "\r\n");
}

// A negative d gives no stroke; otherwise it is d / 18 + 1, at most 6. Handicap 19 has d = 18 and
// gets 2, while 91 and 500 both get 6.
TEST(BestBall, StrokesByHandicapDifference) {
    struct Case {
        int handicap;
        int strokes;
    };
    // Every hole has hole handicap 1, so d = handicap - 1 on all 18 holes.
    const std::vector<Case> cases{{-5, 0}, {0, 0},  {1, 1},  {18, 1}, {19, 2}, {36, 2},
                                  {37, 3}, {55, 4}, {73, 5}, {90, 5}, {91, 6}, {500, 6}};
    for (const Case& c : cases) {
        auto t = makeTournament({{"Solo", flatCard(10), c.handicap, 3}});
        t.HoleHdcp.fill(1);
        const auto lines = linesOf(buildBestBall(t, testing::boxesWith(), AllGolfers).report->text);
        ASSERT_EQ(lines.size(), 3U);
        // The team score is left-aligned from column 59, so the cut at 58 takes one blank and the
        // number whether it has two or three digits. Handicap 91 gives 18 x (10 - 6) = 72.
        EXPECT_EQ(lines[2].substr(58), " " + std::to_string(18 * (10 - c.strokes))) << "handicap " << c.handicap;
    }
}

// All three teams score 72, and team 0 ranks like any other. The deleted golfer's row would make a
// sixth line, so the line count shows that it is left out.
TEST(BestBall, EqualTeamScoresTakeConsecutivePlacesLowerTeamFirst) {
    const Outcome outcome = buildBestBall(makeTournament({{"Nine", flatCard(4), 0, 9},
                                                          {"Zero", flatCard(4), 0, 0},
                                                          {"Two", flatCard(4), 0, 2},
                                                          {"deleted", flatCard(1), 0, 0}}),
                                          testing::boxesWith(), AllGolfers);
    const auto lines = linesOf(outcome.report->text);
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[2].substr(0, 16), " 1.    0    Zero");
    EXPECT_EQ(lines[3].substr(0, 15), " 2.    2    Two");
    EXPECT_EQ(lines[4].substr(0, 16), " 3.    9    Nine");
}

// A deleted golfer's 999 does not refuse the report, and a selection with nobody left still
// builds.
TEST(BestBall, DeletedOnlyFlightGivesHeadingsOnly) {
    const Outcome outcome = buildBestBall(makeTournament({{"deleted", flatCard(4), 999, 199, 2}}), testing::boxesWith(),
                                          Selection::flight(1));
    ASSERT_FALSE(outcome.refused());
    EXPECT_EQ(outcome.report->text,
              "Place Team  Golfer                 Gross  Hdcp  Net    Team Score\r\n" + std::string(65, '-') + "\r\n");
}

}  // namespace
}  // namespace brambleton::reports
