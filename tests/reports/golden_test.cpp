// Whole reports compared byte for byte with the files in golden/.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "report_fixtures.h"

namespace brambleton::reports {
namespace {

// The folder is found from this source file's path, so golden/ must stay beside it. Binary mode
// keeps the \r\n line ends that the reports contain. EXPECT is used because ASSERT cannot return
// from a function with a value; a missing file is recorded as a failure and gives an empty string.
std::string readGolden(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(__FILE__).parent_path() / "golden" / (name + ".txt");
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The file name also becomes the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct GoldenCase {
    const char* file;
    Kind kind;
    Selection index;
    const char* title;
};

class GoldenReports : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenReports, MatchByteForByte) {
    const GoldenCase& c = GetParam();
    const Outcome outcome = build(c.kind, testing::goldenTournament(), testing::boxesWith("5.00"), c.index);
    // Stops here on a refusal, since there would be no report to dereference below.
    ASSERT_FALSE(outcome.refused()) << outcome.refusal;
    EXPECT_EQ(outcome.report->title, c.title);
    EXPECT_EQ(outcome.report->text, readGolden(c.file));
    EXPECT_TRUE(outcome.cautions.empty());
}

// Selection::flight counts from 0, so flight(0) goes with the flight1 files. A flight's name leads
// the title; without one, the titles start with a space, except for skins.
INSTANTIATE_TEST_SUITE_P(
    Layouts, GoldenReports,
    ::testing::Values(GoldenCase{"low_gross_all", Kind::LowGross, AllGolfers, " Low Gross"},
                      GoldenCase{"low_net_all", Kind::LowNet, AllGolfers, " Low Net"},
                      GoldenCase{"team_low_gross_all", Kind::TeamLowGross, AllGolfers, " Team Low Gross"},
                      GoldenCase{"team_low_net_flight1", Kind::TeamLowNet, Selection::flight(0), "Men - Team Low Net"},
                      GoldenCase{"best_ball_flight2", Kind::BestBall, Selection::flight(1), "Ladies - Best Ball"},
                      GoldenCase{"skins_fixed_all", Kind::SkinsFixedPot, AllGolfers, "Fixed Pot Skins"},
                      GoldenCase{"skins_carryover_flight1", Kind::SkinsCarryover, Selection::flight(0),
                                 "Men - Carryover Skins"}),
    [](const ::testing::TestParamInfo<GoldenCase>& param) { return std::string(param.param.file); });

// The same tournament builds for flight 2 above, because the golfer with 999 is outside that
// flight.
TEST(GoldenReports, BestBallForAllGolfersNamesTheCallawayGolfer) {
    const Outcome outcome = build(Kind::BestBall, testing::goldenTournament(), testing::boxesWith("5.00"), AllGolfers);
    EXPECT_EQ(outcome.refusal,
              "The Best Ball Report cannot be generated if any\r\nof the golfers has a computer generated handicap.\r\n"
              ">> Handicap of '999' entered for- Bob Baker");
}

}  // namespace
}  // namespace brambleton::reports
