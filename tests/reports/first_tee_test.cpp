// The first tee's reports: the strokes marked on the scorecards, the cards'
// rows and order, the starting sheet's order and shotgun labels, the
// alphabetical list and the cart pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "report_fixtures.h"
#include "reports/first_tee.h"
#include "reports/kinds.h"

namespace brambleton::reports {
namespace {

using testing::Golfer;
using testing::makeTournament;

constexpr std::array<std::int16_t, core::HoleCount> StrokeIndexes{5,  11, 13, 17, 1,  9, 7, 15, 3,
                                                                  10, 16, 4,  14, 18, 2, 8, 6,  12};

// A tee whose Course Handicap is the index itself (rating = par, slope 113),
// with the stroke indexes above and par 4 on every hole.
void defineLevelTee(core::Tournament& t, int tee, std::string name, int par = 4,
                    std::array<std::int16_t, core::HoleCount> strokeIndexes = StrokeIndexes) {
    core::TeeSet& set = t.TeeSets.at(static_cast<std::size_t>(tee - 1));
    set.Name = std::move(name);
    set.Slope = 113;
    set.Par.fill(static_cast<std::int16_t>(par));
    set.Rating = static_cast<std::int16_t>(10 * 18 * par);
    set.StrokeIndex = strokeIndexes;
}

void giveIndex(core::Tournament& t, int g, int tenths, int tee) {
    t.GolferIndex.at(static_cast<std::size_t>(g)) = static_cast<std::int16_t>(tenths);
    t.GolferTee.at(static_cast<std::size_t>(g)) = static_cast<std::int16_t>(tee);
}

void place(core::Tournament& t, int g, int group, int start = 0, int time = core::NoTime) {
    t.GolferGroup.at(static_cast<std::size_t>(g)) = static_cast<std::int16_t>(group);
    t.GolferStart.at(static_cast<std::size_t>(g)) = static_cast<std::int16_t>(start);
    t.GolferTime.at(static_cast<std::size_t>(g)) = static_cast<std::int16_t>(time);
}

Report built(Kind kind, const core::Tournament& t, Selection selection = AllGolfers) {
    const Outcome outcome = build(kind, t, testing::boxesWith(), selection);
    EXPECT_FALSE(outcome.refused()) << outcome.refusal;
    return outcome.report.value_or(Report{});
}

// The table's strokes of a golfer's row, holes 1..18.
std::vector<std::string> strokeCells(const Table& table, std::size_t row) {
    const auto first = std::find(table.columns.begin(), table.columns.end(), "1") - table.columns.begin();
    const std::vector<std::string>& cells = table.rows.at(row);
    return {cells.begin() + first, cells.end()};
}

std::vector<std::string> cells(std::initializer_list<int> strokes) {
    std::vector<std::string> out;
    for (const int s : strokes) out.push_back(std::to_string(s));
    return out;
}

TEST(Scorecards, StrokesForPlayingHandicapsOnTheStrokeIndexes) {
    core::Tournament t = makeTournament({{"Seven"},
                                         {"Fourteen"},
                                         {"Eighteen"},
                                         {"TwentyEight"},
                                         {"ThirtyEight"},
                                         {"FortySix"},
                                         {"Sixty"},
                                         {"PlusTwo"}});
    t.Allowance.fill(100);
    defineLevelTee(t, 1, "White");
    const std::array<int, 8> playing{7, 14, 18, 28, 38, 46, 60, -2};
    for (std::size_t g = 0; g < playing.size(); ++g) {
        giveIndex(t, static_cast<int>(g) + 1, 10 * playing.at(g), 1);
        place(t, static_cast<int>(g) + 1, static_cast<int>(g / 4) + 1);
    }
    const Report report = built(Kind::Scorecards, t);
    ASSERT_EQ(report.table.rows.size(), 8U);
    // PH 7: one stroke on SI 1 to 7; PH 28: a second stroke on SI 1 to 10, on
    // holes 1, 5, 6, 7, 9, 10, 12, 15, 16 and 17; PH -2 gives one back on SI 17 and 18.
    EXPECT_EQ(strokeCells(report.table, 0), cells({1, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(strokeCells(report.table, 3), cells({2, 1, 1, 1, 2, 2, 2, 1, 2, 2, 1, 2, 1, 1, 2, 2, 2, 1}));
    EXPECT_EQ(strokeCells(report.table, 7), cells({0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0}));
    // Every playing handicap's strokes add up to it: 18 one each, 38 a third
    // on SI 1 and 2, 46 a third on SI 1 to 10, 60 a fourth on SI 1 to 6.
    for (std::size_t g = 0; g + 1 < playing.size(); ++g) {
        int sum = 0;
        int most = 0;
        for (const std::string& cell : strokeCells(report.table, g)) {
            sum += std::stoi(cell);
            most = std::max(most, std::stoi(cell));
        }
        EXPECT_EQ(sum, playing.at(g)) << playing.at(g);
        EXPECT_EQ(most, (playing.at(g) - 1) / 18 + 1) << playing.at(g);
    }
    EXPECT_EQ(report.table.rows.at(7).at(6), "+2");
    EXPECT_EQ(report.table.rows.at(7).at(5), "+2.0");
    EXPECT_EQ(report.table.rows.at(7).at(4), "White");

    // The text: "*" a stroke, "4*" above three, "+" for a stroke given back.
    const std::vector<std::string> lines = testing::linesOf(report.text);
    const auto boxes = [&](std::string_view name, bool back) {
        int seen = 0;
        for (const std::string& line : lines) {
            if (line.starts_with(name) && line.find('[') != std::string::npos && seen++ == (back ? 1 : 0)) return line;
        }
        return std::string();
    };
    EXPECT_EQ(boxes("TwentyEight", false), "TwentyEight  [** ][ * ][ * ][ * ][** ][** ][** ][ * ][** ] [   ]");
    EXPECT_EQ(boxes("Sixty", false), "Sixty        [4* ][***][***][***][4* ][***][***][***][4* ] [   ]");
    EXPECT_EQ(boxes("PlusTwo", false), "PlusTwo      [   ][   ][   ][ + ][   ][   ][   ][   ][   ] [   ]");
    EXPECT_EQ(boxes("PlusTwo", true), "PlusTwo      [   ][   ][   ][   ][ + ][   ][   ][   ][   ] [   ] [   ]");
    EXPECT_EQ(strokeMarks(4, "\u2022"), "4\u2022");
    EXPECT_EQ(strokeMarks(2, "\u2022"), "\u2022\u2022");
}

// A typed handicap takes the Best Ball stroke table on the course's hole
// handicaps: no strokes back for a plus handicap, nothing for Callaway.
TEST(Scorecards, TypedHandicapsTakeTheStrokeTable) {
    core::Tournament t = makeTournament({{"Twenty", {}, 20}, {"Plus", {}, -2}, {"Card", {}, 999}});
    const Report report = built(Kind::Scorecards, t);
    ASSERT_EQ(report.table.rows.size(), 3U);
    EXPECT_EQ(strokeCells(report.table, 0), cells({2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(strokeCells(report.table, 1), cells({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(report.table.rows.at(1).at(6), "+2");
    EXPECT_EQ(strokeCells(report.table, 2), std::vector<std::string>(18, ""));
    EXPECT_EQ(report.table.rows.at(2).at(6), "Callaway");
    EXPECT_EQ(report.text.find("+ ]"), std::string::npos) << "only an Index gives strokes back";
    EXPECT_EQ(report.text.find("Strokes are not marked"), std::string::npos);
}

// One card per group by number, then each golfer without a group alone;
// deleted golfers never; a tee's par row for each tee set on the card.
TEST(Scorecards, CardsRowsAndOrder) {
    core::Tournament t = makeTournament(
        {{"Alone"}, {"White One"}, {"Red One"}, {"deleted"}, {"Typed", {}, 10}, {"White Two"}, {"Also Alone"}});
    t.Par.fill(4);
    defineLevelTee(t, 1, "White", 4);
    defineLevelTee(t, 2, "Red", 5);
    giveIndex(t, 2, 100, 1);
    giveIndex(t, 3, 100, 2);
    giveIndex(t, 6, 100, 1);
    place(t, 2, 9, 10, 8 * 60);
    place(t, 3, 9);
    place(t, 4, 3);
    place(t, 5, 3);
    place(t, 6, 3);
    const Report report = built(Kind::Scorecards, t);
    ASSERT_EQ(report.scorecards.size(), 4U);
    EXPECT_EQ(report.scorecards[0].heading, "Group 3   Start: hole 1");
    EXPECT_EQ(report.scorecards[1].heading, "Group 9   Start: hole 10   Time: 08:00");
    EXPECT_EQ(report.scorecards[2].golfers.at(0).name, "Alone");
    EXPECT_EQ(report.scorecards[3].golfers.at(0).name, "Also Alone");
    ASSERT_EQ(report.scorecards[0].golfers.size(), 2U) << "the deleted golfer is left out";

    std::vector<std::string> labels;
    for (const CardHoleRow& row : report.scorecards[1].rows) labels.push_back(row.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Par White", "Par Red", "S.I. White", "S.I. Red"}));
    EXPECT_EQ(report.scorecards[1].rows[1].total, "90");
    labels.clear();
    for (const CardHoleRow& row : report.scorecards[0].rows) labels.push_back(row.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Par", "Par White", "Stroke index", "S.I. White"}));
    EXPECT_NE(report.text.find("Par Red        5    5"), std::string::npos) << report.text;
    // 95% of 10 is 10, and Red's par of 90 is 18 above White's.
    EXPECT_EQ(report.scorecards[1].golfers[1].details, "Tee Red   Index 10.0   Playing Handicap 28");

    EXPECT_EQ(report.table.columns.size(), 25U);
    EXPECT_EQ(std::vector<std::string>(report.table.columns.begin(), report.table.columns.begin() + 8),
              (std::vector<std::string>{"Group", "Start", "Time", "Golfer", "Tee", "Index", "Playing Handicap", "1"}));
    EXPECT_EQ(std::vector<std::string>(report.table.rows[2].begin(), report.table.rows[2].begin() + 4),
              (std::vector<std::string>{"9", "10", "08:00", "White One"}));
    EXPECT_EQ(std::vector<std::string>(report.table.rows[4].begin(), report.table.rows[4].begin() + 4),
              (std::vector<std::string>{"", "", "", "Alone"}));
    EXPECT_EQ(report.title, " Scorecards");
    EXPECT_EQ(build(Kind::Scorecards, t, testing::boxesWith(), Selection::flight(0)).report->title,
              testing::boxesWith().flightDesc[0] + " - Scorecards");
}

// Without the hole handicaps the cards still print: a typed handicap gets no
// dots and the card says so once; an Index on a tee with its own stroke
// indexes keeps its dots.
TEST(Scorecards, WithoutHoleHandicapsTheCardsPrintWithTheLine) {
    core::Tournament t = makeTournament({{"Typed", {}, 10}, {"Other", {}, 12}, {"Index"}, {"Alone", {}, 5}});
    t.HoleHdcp[6] = 0;
    t.Allowance.fill(100);
    defineLevelTee(t, 1, "White");
    giveIndex(t, 3, 180, 1);
    for (const int g : {1, 2, 3}) place(t, g, 1);
    const Report report = built(Kind::Scorecards, t);
    ASSERT_EQ(report.scorecards.size(), 2U);
    const std::string note = "Strokes are not marked: the hole handicaps are not entered.";
    EXPECT_EQ(report.scorecards[0].note, note);
    std::size_t count = 0;
    for (std::size_t at = report.text.find(note); at != std::string::npos; at = report.text.find(note, at + 1)) ++count;
    EXPECT_EQ(count, 2U) << "once on each card";
    EXPECT_FALSE(report.scorecards[0].golfers[0].marked);
    EXPECT_TRUE(report.scorecards[0].golfers[2].marked);
    EXPECT_EQ(strokeCells(report.table, 0), std::vector<std::string>(18, ""));
    EXPECT_EQ(strokeCells(report.table, 2), std::vector<std::string>(18, "1"));
}

// The format chosen for the cards gives the Playing Handicap: its allowance.
TEST(Scorecards, TheChosenFormatsAllowance) {
    core::Tournament t = makeTournament({{"Index"}});
    defineLevelTee(t, 1, "White");
    giveIndex(t, 1, 200, 1);
    t.Allowance = {95, 100, 85, 90, 100};
    for (const auto& [format, expected] :
         std::vector<std::pair<core::CardStrokes, std::string>>{{core::CardStrokes::LowNet, "19"},
                                                                {core::CardStrokes::BestBall, "17"},
                                                                {core::CardStrokes::Stableford, "18"},
                                                                {core::CardStrokes::NetSkins, "20"}}) {
        t.CardStrokesFor = format;
        EXPECT_EQ(built(Kind::Scorecards, t).table.rows.at(0).at(6), expected);
        EXPECT_EQ(built(Kind::StartSheet, t).table.rows.at(0).at(4), expected);
    }
}

// Timed groups by time, hole and number, then the rest by hole and number,
// then golfers without a group; two groups sharing a time and a hole are a
// shotgun: 1A and 1B.
TEST(StartSheet, StartOrderAndShotgunLabels) {
    core::Tournament t = makeTournament({{"Ann"}, {"Bob"}, {"Cy"}, {"Di"}, {"Ed"}, {"Flo"}, {"Gus", {}, -3}});
    place(t, 1, 5, 1, 8 * 60);
    place(t, 2, 2, 1, 8 * 60);
    place(t, 3, 7, 0, 7 * 60 + 50);
    place(t, 4, 4, 10);
    place(t, 5, 3, 1);
    place(t, 6, 6, 0, 8 * 60);
    const Report report = built(Kind::StartSheet, t);
    EXPECT_EQ(report.table.columns, (std::vector<std::string>{"Time", "Start", "Group", "Golfer", "Playing Handicap"}));
    const std::vector<std::vector<std::string>> expected{
        {"07:50", "1", "7", "Cy", "0"},   {"08:00", "1A", "2", "Bob", "0"}, {"08:00", "1B", "5", "Ann", "0"},
        {"08:00", "1C", "6", "Flo", "0"}, {"", "1", "3", "Ed", "0"},        {"", "10", "4", "Di", "0"},
        {"", "", "", "Gus", "+3"},
    };
    EXPECT_EQ(report.table.rows, expected);
    const std::vector<std::string> lines = testing::linesOf(report.text);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "08:00  1A     2      Bob                                  0"),
              lines.end())
        << report.text;
}

TEST(AlphaList, EveryGolferByNameAsTheGolferListSortsThem) {
    core::Tournament t = makeTournament({{"bob"}, {"Ann"}, {"deleted"}, {"\x90mile"}, {"Al"}});
    place(t, 1, 2, 0, 9 * 60);
    place(t, 4, 0, 7);
    const Report report = built(Kind::AlphaList, t);
    EXPECT_EQ(report.table.columns, (std::vector<std::string>{"Golfer", "Group", "Start", "Time"}));
    const std::vector<std::vector<std::string>> expected{
        {"Al", "", "", ""}, {"Ann", "", "", ""}, {"bob", "2", "1", "09:00"}, {"\x90mile", "", "7", ""}};
    EXPECT_EQ(report.table.rows, expected);
}

// Two to a cart in slot order, numbered in starting order: groups of 4, 3
// and 1 give carts of two, two, two, one and one.
TEST(CartSigns, PairsForGroupsOfFourThreeAndOne) {
    core::Tournament t = makeTournament({{"A1"}, {"B1"}, {"A2"}, {"B2"}, {"C1"}, {"A3"}, {"B3"}, {"A4"}, {"Nobody"}});
    for (const int g : {1, 3, 6, 8}) place(t, g, 1, 1, 9 * 60);
    for (const int g : {2, 4, 7}) place(t, g, 2, 1, 8 * 60);
    place(t, 5, 3, 10, 8 * 60);
    const Report report = built(Kind::CartSigns, t);
    EXPECT_EQ(report.table.columns,
              (std::vector<std::string>{"Cart", "Group", "Start", "Time", "Golfer 1", "Golfer 2"}));
    const std::vector<std::vector<std::string>> expected{
        {"1", "2", "1", "08:00", "B1", "B2"}, {"2", "2", "1", "08:00", "B3", ""},   {"3", "3", "10", "08:00", "C1", ""},
        {"4", "1", "1", "09:00", "A1", "A2"}, {"5", "1", "1", "09:00", "A3", "A4"},
    };
    EXPECT_EQ(report.table.rows, expected);
    ASSERT_EQ(report.cartSigns.size(), 5U);
    EXPECT_EQ(report.cartSigns[0].heading, "Cart 1");
    EXPECT_EQ(report.cartSigns[0].names, (std::vector<std::string>{"B1", "B2"}));
    EXPECT_EQ(report.cartSigns[2].start, "Group 3   Hole 10   08:00");
}

// An Index on a tee that is no longer usable refuses the reports that show a
// handicap; the alphabetical list and the cart signs are built as usual.
TEST(FirstTee, AnUnusableTeeRefusesTheCardsAndTheStartingSheet) {
    core::Tournament t = makeTournament({{"Ann"}});
    defineLevelTee(t, 1, "White");
    giveIndex(t, 1, 100, 1);
    place(t, 1, 1);
    t.TeeSets[0].Slope = 0;
    EXPECT_TRUE(build(Kind::Scorecards, t, testing::boxesWith(), AllGolfers).refused());
    EXPECT_TRUE(build(Kind::StartSheet, t, testing::boxesWith(), AllGolfers).refused());
    EXPECT_FALSE(build(Kind::AlphaList, t, testing::boxesWith(), AllGolfers).refused());
    EXPECT_FALSE(build(Kind::CartSigns, t, testing::boxesWith(), AllGolfers).refused());
}

}  // namespace
}  // namespace brambleton::reports
