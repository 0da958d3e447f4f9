// Whole reports compared byte for byte with the files in golden/.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "report_fixtures.h"

namespace brambleton::reports {
namespace {

using testing::Card;

// Eight golfers across two flights, with a Callaway golfer (hole 5 hidden), a
// deleted golfer with the lowest gross, a golfer without a team who does not
// play skins, a negative handicap and a name longer than every name field.
core::Tournament goldenTournament() {
    core::Tournament t = testing::makeTournament({
        {"Ann Archer", Card{4, 5, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}, 10, 1, 1, 0},
        {"Bob Baker", Card{5, 5, 5, 5, 8, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 999, 1, 1, 0},
        {"Carla Castellanos-Whitfield", Card{5, 6, 4, 5, 6, 5, 4, 5, 6, 5, 5, 4, 6, 5, 5, 4, 5, 3}, 18, 2, 2, 0},
        {"deleted", testing::flatCard(3), 5, 199, 1, 0},
        {"Dan Dunn", Card{6, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 0, 0, 1, 1},
        {"Eve Evans", Card{6, 6, 5, 5, 7, 6, 5, 5, 6, 6, 5, 2, 7, 5, 6, 5, 6, 6}, 22, 2, 2, 0},
        {"Fay Fox", Card{4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}, -2, 3, 2, 0},
        {"Gus Grant", Card{5, 5, 4, 4, 6, 5, 2, 4, 5, 4, 5, 4, 5, 5, 5, 4, 5, 5}, 15, 3, 1, 0},
    });
    t.HiddenHole = {4, core::NoHiddenHole, core::NoHiddenHole};
    return t;
}

std::string readGolden(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(__FILE__).parent_path() / "golden" / (name + ".txt");
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

struct GoldenCase {
    const char* file;
    Kind kind;
    int index;
    const char* title;
};

class GoldenReports : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenReports, MatchByteForByte) {
    const GoldenCase& c = GetParam();
    const Outcome outcome = build(c.kind, goldenTournament(), testing::boxesWith("5.00"), c.index);
    ASSERT_FALSE(outcome.refused()) << outcome.refusal;
    EXPECT_EQ(outcome.report->title, c.title);
    EXPECT_EQ(outcome.report->text, readGolden(c.file));
    EXPECT_TRUE(outcome.cautions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, GoldenReports,
    ::testing::Values(GoldenCase{"low_gross_all", Kind::LowGross, AllGolfers, " Low Gross"},
                      GoldenCase{"low_net_all", Kind::LowNet, AllGolfers, " Low Net"},
                      GoldenCase{"team_low_gross_all", Kind::TeamLowGross, AllGolfers, " Team Low Gross"},
                      GoldenCase{"team_low_net_flight1", Kind::TeamLowNet, 0, "Men - Team Low Net"},
                      GoldenCase{"best_ball_flight2", Kind::BestBall, 1, "Ladies - Best Ball"},
                      GoldenCase{"skins_fixed_all", Kind::SkinsFixedPot, AllGolfers, "Fixed Pot Skins"},
                      GoldenCase{"skins_carryover_flight1", Kind::SkinsCarryover, 0, "Men - Carryover Skins"}),
    [](const ::testing::TestParamInfo<GoldenCase>& param) { return std::string(param.param.file); });

TEST(GoldenReports, BestBallForAllGolfersNamesTheCallawayGolfer) {
    const Outcome outcome = build(Kind::BestBall, goldenTournament(), testing::boxesWith("5.00"), AllGolfers);
    EXPECT_EQ(outcome.refusal,
              "The Best Ball Report cannot be generated if any\r\nof the golfers has a computer generated handicap.\r\n"
              ">> Handicap of '999' entered for- Bob Baker");
}

}  // namespace
}  // namespace brambleton::reports
