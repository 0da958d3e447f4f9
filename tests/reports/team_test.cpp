/*
 * Checks how the team gross, team net and best ball reports group golfers, add up scores, rank
 * teams and break pages. The three builders share one signature, so a table of them lets one test
 * body run over each report. reportLines takes a golfer list through makeTournament and a builder
 * to the printed lines; tests that need titles, cautions or a flight call the builders directly.
 * Lines are compared as exact text, so a shifted column fails just as a wrong score does. Deleted
 * golfers are not printed, yet they still take up positions in the sorted list, which moves the
 * page breaks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "report_fixtures.h"

namespace brambleton::reports {
namespace {

using testing::flatCard;
using testing::Golfer;
using testing::linesOf;
using testing::makeTournament;
using testing::namesInOrder;
using testing::withHoles;

using Builder = std::function<Outcome(const core::Tournament&, const BoxValues&, Selection)>;

struct TeamReport {
    const char* name;
    Builder build;
};

// The names serve as keys too: later tests choose the expected rows or team score by them, so a
// name changed here must be changed there.
const std::vector<TeamReport> TeamReports{
    {"Team Low Gross", buildTeamLowGross}, {"Team Low Net", buildTeamLowNet}, {"Best Ball", buildBestBall}};

std::vector<std::string> reportLines(const Builder& build, const std::vector<Golfer>& golfers) {
    const Outcome outcome = build(makeTournament(golfers), testing::boxesWith(), AllGolfers);
    EXPECT_FALSE(outcome.refused()) << outcome.refusal;
    return outcome.refused() ? std::vector<std::string>{} : linesOf(outcome.report->text);
}

// Team 0 is ranked like the others here. FourB has 17 x 4 + 22 = 90, so team 4 totals 72 + 90 =
// 162, ahead of team 7's 180. Place, team and team score stand on a team's first line only.
TEST(TeamLowGross, TeamBlockAndTieOrder) {
    const auto lines = reportLines(buildTeamLowGross, {{"Seven", flatCard(5), 0, 7},
                                                       {"FourA", flatCard(4), 0, 4},
                                                       {"NoTeam", flatCard(3), 0, 0},
                                                       {"FourB", withHoles(flatCard(4), {{1, 22}}), 0, 4},
                                                       {"Seven2", flatCard(5), 0, 7}});
    // Team 0: 54; teams 4 and 7 both 180, team 4 first.
    const std::vector<std::string> expected{
        "Place Team  Golfer                 Gross  Team Score", std::string(53, '-'),
        " 1.    0    NoTeam                   54      54",      " 2.    4    FourA                    72      162",
        "            FourB                    90     ",         " 3.    7    Seven                    90      180",
        "            Seven2                   90     ",
    };
    EXPECT_EQ(lines, expected);
}

// The teams are entered alternately and their members' nets are 60, 70, 70 and 80, so sorting by
// golfer net would put team 3 between the members of team 8. The gross, 144 against 150, decides
// the tie at 140 in team 8's favour.
TEST(TeamLowNet, EqualNetsGoToTheLowerTeamGrossWithoutInterleaving) {
    // Team 3: nets 70 + 70 = 140, gross 150. Team 8: nets 60 + 80 = 140, gross 144.
    const auto t = makeTournament({{"T3a", withHoles(flatCard(4), {{1, 7}}), 5, 3},
                                   {"T8a", withHoles(flatCard(4), {{1, 4}}), 12, 8},
                                   {"T3b", withHoles(flatCard(4), {{1, 7}}), 5, 3},
                                   {"T8b", flatCard(4), -8, 8}});
    const Outcome outcome = buildTeamLowNet(t, testing::boxesWith(), AllGolfers);
    ASSERT_FALSE(outcome.refused());
    EXPECT_EQ(outcome.report->title, " Team Low Net");
    const auto lines = linesOf(outcome.report->text);
    ASSERT_EQ(lines.size(), 6U);
    EXPECT_EQ(lines[0], "Place Team  Golfer                  Gross  Hdcp  Team Score");
    EXPECT_EQ(lines[1], std::string(59, '-'));
    EXPECT_EQ(lines[2], " 1.    8    T8a                      72     12      140");
    EXPECT_EQ(lines[3], "            T8b                      72    -8      ");
    // The second pass leaves team 3's members in reverse slot order.
    EXPECT_EQ(lines[4], " 2.    3    T3b                      75     5       140");
    EXPECT_EQ(lines[5], "            T3a                      75     5      ");
}

// A golfer's last number is the flight counted from 1, while Selection::flight counts from 0, so
// flight(1) selects the golfer entered with 2.
TEST(TeamReports, TitlesAndFlightSelection) {
    const auto t = makeTournament({{"Man", flatCard(4), 0, 1, 1}, {"Lady", flatCard(4), 0, 1, 2}});
    const auto boxes = testing::boxesWith();
    EXPECT_EQ(buildTeamLowGross(t, boxes, Selection::flight(0)).report->title, "Men - Team Low Gross");
    EXPECT_EQ(buildTeamLowGross(t, boxes, AllGolfers).report->title, " Team Low Gross");
    EXPECT_EQ(buildTeamLowNet(t, boxes, Selection::flight(1)).report->title, "Ladies - Team Low Net");
    EXPECT_EQ(buildBestBall(t, boxes, Selection::flight(1)).report->title, "Ladies - Best Ball");
    EXPECT_EQ(buildBestBall(t, boxes, AllGolfers).report->title, " Best Ball");
    // A team split across flights is scored from the flight's members only.
    EXPECT_EQ(linesOf(buildTeamLowGross(t, boxes, Selection::flight(1)).report->text).at(2),
              " 1.    1    Lady                     72      72");
    EXPECT_EQ(linesOf(buildTeamLowGross(t, boxes, AllGolfers).report->text).at(2),
              " 1.    1    Man                      72      144");
}

// 5 deleted golfers (a group of their own, lowest total), 46 golfers of team 1,
// 5 of team 2: sorted position 51 is team 1's last member.
std::vector<Golfer> pageBreakField() {
    // Deleted golfers total 5 x 1 and sort into positions 1 to 5, and team 1 fills 6 to 51. The
    // 50s keep team 2 last in each of the three reports. A change to any of these counts moves the
    // page break away from One46.
    std::vector<Golfer> golfers;
    for (int k = 0; k < 5; ++k) golfers.push_back({"deleted", testing::totalOnly(1), 0, 1});
    for (int k = 1; k <= 46; ++k) golfers.push_back({"One" + std::to_string(k), flatCard(4), 0, 1});
    for (int k = 1; k <= 5; ++k) golfers.push_back({"Two" + std::to_string(k), flatCard(50), 0, 2});
    return golfers;
}

// The 56 lines are two of heading, 51 printed golfers, and a form feed with the heading again. The
// break comes before sorted position 51, so One46 opens the new page and shows the place and team
// that a later member's line otherwise leaves blank. Team 1 is still first, as the deleted group
// uses up no place.
TEST(TeamReports, ATeamCarriedOverAPageBreakIsNamedAgain) {
    for (const TeamReport& report : TeamReports) {
        const auto lines = reportLines(report.build, pageBreakField());
        ASSERT_EQ(lines.size(), 2U + 51U + 3U) << report.name;
        EXPECT_EQ(lines[2].substr(0, 16), " 1.    1    One1") << report.name;
        EXPECT_EQ(lines[3].substr(0, 17), "            One2 ") << report.name;
        EXPECT_EQ(lines[47], "\f") << report.name;
        EXPECT_EQ(lines[48], lines[0]) << report.name;
        EXPECT_EQ(lines[49], lines[1]) << report.name;
        EXPECT_EQ(lines[50].substr(0, 17), " 1.    1    One46") << report.name;
        // The sum is 46 x 72 = 3312, while Best Ball takes the best score on each hole, 18 x 4 =
        // 72. The leading space stops a longer number that ends in the same digits from matching.
        const std::string teamScore = std::string(report.name) == "Best Ball" ? " 72" : " 3312";
        EXPECT_EQ(lines[50].substr(lines[50].size() - teamScore.size()), teamScore) << report.name;
        EXPECT_EQ(lines[51].substr(0, 16), " 2.    2    Two1") << report.name;
        EXPECT_EQ(lines[52].substr(0, 16), "            Two2") << report.name;
    }
}

// Mended: team numbers outside 0..200 are teams like any other.
TEST(TeamLowGross, AnyTeamNumberIsATeam) {
    // C has 17 x 4 + 12 = 80, which puts team -3 between team 5 at 72 and team 250 at 144: rank
    // follows the score, not the team number.
    const auto lines = reportLines(buildTeamLowGross, {{"A", flatCard(4), 0, 250},
                                                       {"B", flatCard(4), 0, 250},
                                                       {"C", withHoles(flatCard(4), {{1, 12}}), 0, -3},
                                                       {"D", flatCard(4), 0, 5}});
    const std::vector<std::string> expected{
        "Place Team  Golfer                 Gross  Team Score", std::string(53, '-'),
        " 1.    5    D                        72      72",      " 2.   -3    C                        80      80",
        " 3.    250  A                        72      144",     "            B                        72     ",
    };
    EXPECT_EQ(lines, expected);
}

// Mended: deleted golfers add to no real team, whatever team number they hold;
// a real team 199 is scored from its own members.
TEST(TeamReports, DeletedGolfersNeverAddToARealTeam) {
    // A name that merely begins with "deleted" counts as deleted too. If they were scored, the
    // flat card of 1s would bring team 5's best ball down to 18, and deletedX would double team
    // 199's gross to 180.
    const std::vector<Golfer> golfers{{"deleted", flatCard(1), 0, 5},
                                      {"Five", flatCard(4), 0, 5},
                                      {"R", flatCard(5), 0, 199},
                                      {"deletedX", flatCard(5), 0, 199}};
    const std::map<std::string, std::vector<std::string>> expected{
        {"Team Low Gross",
         {" 1.    5    Five                     72      72", " 2.    199  R                        90      90"}},
        {"Team Low Net",
         {" 1.    5    Five                     72     0       72",
          " 2.    199  R                        90     0       90"}},
        {"Best Ball",
         {" 1.    5    Five                    72    0     72         72",
          " 2.    199  R                       90    0     90         90"}},
    };
    for (const TeamReport& report : TeamReports) {
        const auto lines = reportLines(report.build, golfers);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), expected.at(report.name)) << report.name;
    }
}

// The deleted group ranks where team 199 would, after a real team 199 that ties
// with it: here it takes position 51, so no page break is made.
TEST(TeamReports, DeletedGroupFollowsATyingTeam199) {
    // Team 1's golfers have a single hole of 1, so 49 in total, and fill positions 1 to 49. R is
    // 50th and the deleted golfer 51st. With the deleted group first, R would stand at 51 and
    // start a new page. The group takes no place, so team 200 is third.
    std::vector<Golfer> golfers;
    for (int k = 1; k <= 49; ++k) {
        golfers.push_back({"One" + std::to_string(k), withHoles(testing::Card{}, {{9, 1}}), 0, 1});
    }
    golfers.push_back({"deleted", flatCard(4), 0, 7});
    golfers.push_back({"R", flatCard(4), 0, 199});
    golfers.push_back({"Last", flatCard(6), 0, 200});
    for (const TeamReport& report : TeamReports) {
        const auto lines = reportLines(report.build, golfers);
        ASSERT_EQ(lines.size(), 2U + 49U + 2U) << report.name;
        EXPECT_EQ(lines[51].substr(0, 13), " 2.    199  R") << report.name;
        EXPECT_EQ(lines[52].substr(0, 16), " 3.    200  Last") << report.name;
    }
}

// Mended: sums are exact beyond 16 bits.
TEST(TeamReports, TotalsDoNotOverflow) {
    // 18 x 2000 = 36000 is already above the signed 16-bit limit of 32767, and the team's 108000
    // is above the unsigned limit of 65535.
    const std::vector<Golfer> golfers{
        {"Big1", flatCard(2000), 0, 1}, {"Big2", flatCard(2000), 0, 1}, {"Big3", flatCard(2000), 0, 1}};
    EXPECT_EQ(reportLines(buildTeamLowGross, golfers).at(2), " 1.    1    Big1                     36000   108000");
    EXPECT_EQ(reportLines(buildTeamLowGross, golfers).at(3), "            Big2                     36000  ");
    EXPECT_EQ(reportLines(buildTeamLowNet, golfers).at(2),
              " 1.    1    Big1                     36000  0       108000");
    EXPECT_EQ(reportLines(buildBestBall, golfers).at(2),
              " 1.    1    Big1                    36000 0     36000      36000");
    EXPECT_EQ(reportLines(buildBestBall, golfers).at(3), "            Big2                    36000 0     36000");
    EXPECT_EQ(
        linesOf(buildLowGross(makeTournament(golfers), testing::boxesWith(), AllGolfers).report->text).at(3).substr(59),
        " 36000");
}

// Full has a score on hole 18, so the two cautions belong to Cal and the deleted golfer, who is
// not in the printed list. The handicap shown is gross less net, 80 - (-2) = 82 for Cal, and the
// team's net is -2 + 78 = 76.
TEST(TeamLowNet, CautionsForEveryCallawayGolferWithoutHole18) {
    const auto t = makeTournament({{"deleted", testing::totalOnly(80), 999, 199},
                                   {"Cal", testing::totalOnly(80), 999, 2},
                                   {"Full", flatCard(5), 999, 2}});
    const Outcome outcome = buildTeamLowNet(t, testing::boxesWith(), AllGolfers);
    ASSERT_FALSE(outcome.refused());
    EXPECT_EQ(outcome.cautions.size(), 2U);
    // Cal: gross 80, net -2 (shown 82); Full: 90 / 78 (shown 12).
    EXPECT_EQ(linesOf(outcome.report->text).at(2), " 1.    2    Cal                      80     82      76");
}

}  // namespace
}  // namespace brambleton::reports
