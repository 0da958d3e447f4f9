// The Handicaps sheet: Index, Course Handicap and each family's Playing
// Handicap with "+" for plus values, the typed handicap and Callaway of
// golfers without an Index, slot order, titles and the refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixtures.h"

namespace brambleton::reports {
namespace {

using testing::defineTee;
using testing::flatCard;
using testing::giveIndex;
using testing::linesOf;
using testing::makeTournament;
using Rows = std::vector<std::vector<std::string>>;

// White: CR 71.1, Slope 129, par 72; Red: rated at its par 74, Slope 113.
// Ann and Pro do not play skins, so the net skins count from Bea's par 74.
core::Tournament sheet() {
    core::Tournament t = makeTournament({{"Ann", flatCard(4), 0, 0, 1, 1},
                                         {"Pro", flatCard(4), 0, 0, 1, 1},
                                         {"Cal", flatCard(4), 12, 0, 1, 0},
                                         {"deleted", flatCard(4), 3, 0, 1, 0},
                                         {"Plus", flatCard(4), -2, 0, 2, 0},
                                         {"Bob", flatCard(4), 999, 0, 2, 0},
                                         {"Bea", flatCard(4), 0, 0, 2, 0}});
    defineTee(t, 1, "White", 711, 129);
    defineTee(t, 2, "Red", 740, 113, 2);
    giveIndex(t, 1, 277, 1);
    giveIndex(t, 2, -24, 1);
    giveIndex(t, 4, 100, 1);
    giveIndex(t, 7, 100, 2);
    return t;
}

// Ann: CH 30.722 -> 31; 95% 29.19 -> 29, 85% 26.11 -> 26.
// Pro: CH -3.640 -> +4; 95% -3.458 -> +3, 85% -3.094 -> +3.
// Bea: CH 10 on par 74: 95% 9.5 -> 10, 85% 8.5 -> 9, each + 2 over White's
// par 72 but in Stableford, and in the net skins, where 74 is the lowest.
TEST(Handicaps, EveryFamilysPlayingHandicapInSlotOrder) {
    const Outcome outcome = buildHandicaps(sheet(), testing::boxesWith(), AllGolfers);
    ASSERT_FALSE(outcome.refused()) << outcome.refusal;
    const Report& report = *outcome.report;
    EXPECT_EQ(report.title, " Handicaps");
    EXPECT_EQ(report.table.columns,
              (std::vector<std::string>{"Golfer", "Tee", "Index", "Course Handicap", "Course Handicap Rounded",
                                        "Low Net", "Team Low Net", "Best Ball", "Stableford", "Net Skins"}));
    EXPECT_EQ(report.table.rows,
              (Rows{
                  {"Ann", "White", "27.7", "30.7", "31", "29", "31", "26", "29", "31"},
                  {"Pro", "White", "+2.4", "+3.6", "+4", "+3", "+4", "+3", "+3", "+4"},
                  {"Cal", "", "", "", "", "12", "12", "12", "12", "12"},
                  {"Plus", "", "", "", "", "+2", "+2", "+2", "+2", "+2"},
                  {"Bob", "", "", "", "", "Callaway", "Callaway", "Callaway", "Callaway", "Callaway"},
                  {"Bea", "Red", "10.0", "10.0", "10", "12", "12", "11", "10", "10"},
              }));
    EXPECT_EQ(linesOf(report.text),
              (std::vector<std::string>{
                  "Golfer              Tee       Index  Course Hdcp  Low   Team  Best  Stable Net",
                  "                                     exact  rnd   Net   Net   Ball  ford  Skins",
                  "-------------------------------------------------------------------------------",
                  "Ann                 White      27.7   30.7   31    29    31    26    29    31",
                  "Pro                 White     +2.4   +3.6   +4    +3    +4    +3    +3    +4",
                  "Cal                                                12    12    12    12    12",
                  "Plus                                              +2    +2    +2    +2    +2",
                  "Bob                                               Callaway",
                  "Bea                 Red        10.0   10.0   10    12    12    11    10    10",
              }));
}

// A flight's sheet takes the flight's golfers alone, for the lowest par too:
// flight 2's only Index golfer is Bea, so she gets no mixed-par strokes.
TEST(Handicaps, AFlightsSheetCountsMixedParOverTheFlight) {
    const Outcome outcome = buildHandicaps(sheet(), testing::boxesWith(), Selection::flight(1));
    ASSERT_FALSE(outcome.refused()) << outcome.refusal;
    EXPECT_EQ(outcome.report->title, "Ladies - Handicaps");
    ASSERT_EQ(outcome.report->table.rows.size(), 3u);
    EXPECT_EQ(outcome.report->table.rows[2],
              (std::vector<std::string>{"Bea", "Red", "10.0", "10.0", "10", "10", "10", "9", "10", "10"}));
}

TEST(Handicaps, AnIndexOnATeeNoLongerUsableIsRefused) {
    core::Tournament t = sheet();
    t.TeeSets[0].Slope = 0;
    const Outcome outcome = buildHandicaps(t, testing::boxesWith(), AllGolfers);
    ASSERT_TRUE(outcome.refused());
    EXPECT_EQ(outcome.refusal.rfind("The Handicaps Report cannot be generated", 0), 0u);
    EXPECT_NE(outcome.refusal.find(">> Tee set 1 (White) entered for- Ann"), std::string::npos);
    // Flight 2 has no golfer on White but the deleted one.
    t.GolferFlight[4] = 2;
    EXPECT_FALSE(buildHandicaps(t, testing::boxesWith(), Selection::flight(1)).refused());
}

}  // namespace
}  // namespace brambleton::reports
