// Stableford: points against a hand-worked card, the layout, ordering and
// countback, total-only cards and every refusal.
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

// Fills in the par of each hole, which makeTournament does not set and without which
// buildStableford refuses. The default tie-break leaves equal golfers in slot order and adds no
// Tie column.
core::Tournament withPar(std::vector<Golfer> golfers, core::TieBreak method = core::TieBreak::Card) {
    core::Tournament t = makeTournament(golfers);
    t.Par.fill(4);
    t.TieBreakMethod = method;
    return t;
}

Report stableford(const core::Tournament& t, Selection index = AllGolfers) {
    const Outcome outcome = buildStableford(t, testing::boxesWith(), index);
    EXPECT_FALSE(outcome.refused()) << outcome.refusal;
    return outcome.report.value_or(Report{});
}

// Par 4 everywhere, hole handicaps 1 to 18. The card: 8 on hole 1, 3 on hole 2,
// no score on hole 3, 5 on the rest. Worked by hand, Out (holes 1-9) + In:
//   hdcp  0: no strokes;   (0 + 3 + 0 + 6 x 1 =  9) + 9 x 1 = 18
//   hdcp 18: 1 a hole;     (0 + 4 + 0 + 6 x 2 = 16) + 9 x 2 = 34
//   hdcp 20: 2 on holes 1 and 2, 1 elsewhere: (0 + 5 + 0 + 6 x 2 = 17) + 9 x 2 = 35
//   hdcp 36: 2 a hole;     (0 + 5 + 0 + 6 x 3 = 23) + 9 x 3 = 50
TEST(Stableford, PointsAgainstAHandWorkedCard) {
    const Card card = withHoles(flatCard(5), {{1, 8}, {2, 3}, {3, 0}});
    const Report report =
        stableford(withPar({{"Zero", card, 0}, {"Eighteen", card, 18}, {"Twenty", card, 20}, {"ThirtySix", card, 36}}));
    EXPECT_EQ(report.title, " Stableford");
    EXPECT_EQ(linesOf(report.text), (std::vector<std::string>{
                                        "Place   Golfer                  Hdcp  Out  In   Points",
                                        "------------------------------------------------------",
                                        " 1.     ThirtySix                36    23   27   50",
                                        " 2.     Twenty                   20    17   18   35",
                                        " 3.     Eighteen                 18    16   18   34",
                                        " 4.     Zero                     0     9    9    18",
                                    }));
    ASSERT_EQ(report.table.rows.size(), 4u);
    EXPECT_EQ(report.table.columns, (std::vector<std::string>{"Place", "Golfer", "Handicap", "Out", "In", "Points"}));
    EXPECT_EQ(report.table.rows[1], (std::vector<std::string>{"2", "Twenty", "20", "17", "18", "35"}));
}

// Out and In are the points of each nine, so they add up to Points on every
// line of the text and every row of the table, whatever the strokes.
TEST(Stableford, OutAndInAreThePointsOfEachNine) {
    const Report report = stableford(withPar({
        {"Front", withHoles(flatCard(6), {{1, 3}, {2, 3}, {3, 3}}), 4},
        {"Back", withHoles(flatCard(6), {{16, 3}, {17, 3}, {18, 3}}), 4},
        {"Gap", withHoles(flatCard(4), {{5, 0}, {14, 0}}), 12},
        {"Plus", withHoles(flatCard(3), {{9, 7}}), -2},
    }));
    ASSERT_EQ(report.table.rows.size(), 4u);
    const std::vector<std::string> lines = linesOf(report.text);
    for (std::size_t r = 0; r < report.table.rows.size(); ++r) {
        const std::vector<std::string>& row = report.table.rows[r];
        SCOPED_TRACE(row[1]);
        EXPECT_EQ(std::stoi(row[3]) + std::stoi(row[4]), std::stoi(row[5]));
        const std::string& line = lines.at(r + 2);
        EXPECT_EQ(std::stoi(line.substr(38, 5)) + std::stoi(line.substr(43, 5)), std::stoi(line.substr(48)));
    }
    // Hand-worked (strokes on holes 1-4 for handicap 4, 1-12 for 12, none
    // for a plus handicap): the points fall in the nine where they were won.
    EXPECT_EQ(report.table.rows, (std::vector<std::vector<std::string>>{
                                     {"1", "Plus", "-2", "24", "27", "51"},
                                     {"2", "Gap", "12", "24", "19", "43"},
                                     {"3", "Front", "4", "13", "0", "13"},
                                     {"4", "Back", "4", "4", "9", "13"},
                                 }));
}

TEST(Stableford, FlightTitleAndSelection) {
    const Report report =
        stableford(withPar({{"Al", flatCard(4), 0, 0, 1}, {"Bea", flatCard(4), 0, 0, 2}}), Selection::flight(1));
    EXPECT_EQ(report.title, "Ladies Stableford");
    EXPECT_EQ(testing::namesInOrder(report.text, {"Al", "Bea"}), std::vector<std::string>{"Bea"});
}

// Equal points: card keeps slot order; countback decides on the last 9;
// shared puts both at T1. The total-only card comes last, without a place.
TEST(Stableford, EqualPointsUnderEachTieBreak) {
    const std::vector<Golfer> golfers{{"First", withHoles(flatCard(4), {{1, 3}, {10, 5}})},
                                      {"Second", withHoles(flatCard(4), {{1, 5}, {10, 3}})},
                                      {"Card", testing::totalOnly(70)}};
    struct Case {
        core::TieBreak method;
        std::vector<std::string> body;
        std::vector<std::string> tieCells;
    };
    const std::vector<Case> cases = {
        {core::TieBreak::Card, {" 1.     First", " 2.     Second"}, {}},
        {core::TieBreak::Countback, {" 1.*    Second", " 2.*    First"}, {"countback", "countback", ""}},
        {core::TieBreak::Shared, {"T1.     First", "T1.     Second"}, {"tied", "tied", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        const Report report = stableford(withPar(golfers, c.method));
        const std::vector<std::string> lines = linesOf(report.text);
        ASSERT_GE(lines.size(), 7u);
        EXPECT_EQ(lines[2].substr(0, c.body[0].size()), c.body[0]);
        EXPECT_EQ(lines[3].substr(0, c.body[1].size()), c.body[1]);
        EXPECT_EQ(lines[4], "");
        EXPECT_EQ(lines[5], "No hole-by-hole card:");
        // No hole scores, so no points: 0, 0 and 0.
        EXPECT_EQ(lines[6], "        Card                     0     0    0    0");
        const bool note = c.method == core::TieBreak::Countback;
        EXPECT_EQ(lines.back() == "* decided by countback (last 9, 6, 3 and 1 holes)", note);
        ASSERT_EQ(report.table.rows.size(), 3u);
        EXPECT_EQ(report.table.rows[2][0], "");
        EXPECT_EQ(std::vector<std::string>(report.table.rows[2].begin() + 3, report.table.rows[2].begin() + 6),
                  (std::vector<std::string>{"0", "0", "0"}));
        if (c.tieCells.empty()) {
            EXPECT_EQ(report.table.columns.size(), 6u);
        } else {
            EXPECT_EQ(report.table.columns.back(), "Tie");
            for (std::size_t r = 0; r < 3; ++r) EXPECT_EQ(report.table.rows[r].back(), c.tieCells[r]);
        }
    }
}

TEST(Stableford, Refusals) {
    struct Case {
        const char* name;
        core::Tournament t;
        bool holeHdcpComplete;
        std::string refusal;
    };
    core::Tournament noPar = makeTournament({{"Al"}});
    noPar.Par.fill(4);
    // Index 17 is hole 18. A single par left at 0 is enough to refuse the whole report.
    noPar.Par[17] = 0;
    core::Tournament callaway = withPar({{"Al"}, {"Bea 999", flatCard(4), 999}});
    core::Tournament deletedCallaway = withPar({{"Al"}, {"deleted", flatCard(4), 999}});
    // Each case breaks one condition and keeps the others met, so the refusal can have only one
    // cause. The second case has hole handicaps 1 to 18 in the tournament and is still refused,
    // because the builder goes by the flag in the box values.
    const std::vector<Case> cases = {
        {"a par not entered", noPar, true,
         "The Stableford Report cannot be generated unless\r\n"
         "the par of every hole is entered.  See the Edit-Course Par menu item."},
        {"a hole handicap not entered", withPar({{"Al"}}), false,
         "The Hole Handicaps on the Course Information Screen must be filled in to\r\n"
         "calculate Stableford points.  See the Edit-Course Handicap menu item."},
        {"a Callaway golfer", callaway, true,
         "The Stableford Report cannot be generated if any\r\n"
         "of the golfers has a computer generated handicap.\r\n"
         ">> Handicap of '999' entered for- Bea 999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxValues boxes = testing::boxesWith();
        boxes.holeHdcpComplete = c.holeHdcpComplete;
        const Outcome outcome = buildStableford(c.t, boxes, AllGolfers);
        EXPECT_TRUE(outcome.refused());
        EXPECT_EQ(outcome.refusal, c.refusal);
    }
    // A handicap of 999 on a deleted golfer does not block the report, as deleted golfers are left
    // out of the check.
    EXPECT_FALSE(buildStableford(deletedCallaway, testing::boxesWith(), AllGolfers).refused());
}

}  // namespace
}  // namespace brambleton::reports
