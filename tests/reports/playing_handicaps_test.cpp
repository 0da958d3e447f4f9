// The handicap a report uses: the Playing Handicap of an Index golfer at the
// family's allowance with the mixed-par strokes, the typed handicap of anyone
// else, the strokes per hole, and the refusal of an unusable tee.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixtures.h"
#include "reports/playing_handicaps.h"

namespace brambleton::reports {
namespace {

using core::NetFamily;
using testing::defineTee;
using testing::giveIndex;
using testing::Golfer;
using testing::makeTournament;

// The published cases: 27.7 and 7.9 on Slope 129, CR 71.1, par 72 at 85%
// give 26 and 7; 15.2 on Slope 127 with CR = par gives CH 17.08..., 17.
TEST(PlayingHandicaps, PublishedCases) {
    core::Tournament t = makeTournament({{"High"}, {"Low"}, {"Level"}, {"Typed", {}, 12}, {"Card", {}, 999}});
    defineTee(t, 1, "White", 711, 129);
    defineTee(t, 2, "Level", 720, 127);
    giveIndex(t, 1, 277, 1);
    giveIndex(t, 2, 79, 1);
    giveIndex(t, 3, 152, 2);
    t.Allowance = {100, 100, 85, 95, 100};
    const PlayingHandicaps bestBall(t, AllGolfers, NetFamily::BestBall);
    EXPECT_EQ(bestBall.handicap(1), 26);
    EXPECT_EQ(bestBall.handicap(2), 7);
    EXPECT_EQ(bestBall.handicap(4), 12);
    EXPECT_EQ(bestBall.handicap(5), 999);
    EXPECT_TRUE(bestBall.isCallaway(5));
    EXPECT_FALSE(bestBall.hasIndex(4));
    const PlayingHandicaps lowNet(t, AllGolfers, NetFamily::LowNet);
    EXPECT_EQ(lowNet.courseHandicap(1)->numerator, 34716);  // 30.722...
    EXPECT_EQ(lowNet.handicap(1), 31);
    EXPECT_EQ(lowNet.handicap(3), 17);
    EXPECT_EQ(core::courseHandicapTenths(*lowNet.courseHandicap(3)), 171);
    EXPECT_EQ(lowNet.mixedParStrokes(3), 0);  // both tees are par 72
    EXPECT_FALSE(lowNet.courseHandicap(4).has_value());
}

TEST(PlayingHandicaps, RoundingTheCourseHandicapFirstIsTheOptionsChoice) {
    core::Tournament t = makeTournament({{"Ten Six"}});
    defineTee(t, 1, "White", 711, 129);
    giveIndex(t, 1, 106, 1);  // CH 11.2009; 85% of it 9.52, of 11 9.35
    EXPECT_EQ(PlayingHandicaps(t, AllGolfers, NetFamily::BestBall).handicap(1), 10);
    t.Rounding = core::CourseHandicapRounding::CourseFirst;
    EXPECT_EQ(PlayingHandicaps(t, AllGolfers, NetFamily::BestBall).handicap(1), 9);
}

// The same golfers on tees of par 72 and par 74, rated alike: the par-74
// golfer gets 2 more in Low Net, Team Low Net, Best Ball and the net skins,
// none more in Stableford.
TEST(PlayingHandicaps, MixedParPair) {
    core::Tournament t = makeTournament({{"Seventy-two"}, {"Seventy-four"}});
    defineTee(t, 1, "Men", 720, 113);
    defineTee(t, 2, "Ladies", 720, 113, 2);
    giveIndex(t, 1, 100, 1);
    giveIndex(t, 2, 100, 2);
    struct Case {
        NetFamily family;
        int extra;
    };
    for (const Case c : {Case{NetFamily::LowNet, 2}, Case{NetFamily::TeamLowNet, 2}, Case{NetFamily::BestBall, 2},
                         Case{NetFamily::NetSkins, 2}, Case{NetFamily::Stableford, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.family));
        const PlayingHandicaps handicaps(t, AllGolfers, c.family);
        // CH 10 on the first tee; on the second 10 + 113 x (72 - 74) / 1130 = 9.8.
        const int allowance = t.Allowance.at(static_cast<std::size_t>(c.family));
        EXPECT_EQ(handicaps.handicap(2) - handicaps.mixedParStrokes(2),
                  core::playingHandicap(*handicaps.courseHandicap(2), allowance, t.Rounding));
        EXPECT_EQ(handicaps.mixedParStrokes(2), c.extra);
        EXPECT_EQ(handicaps.mixedParStrokes(1), 0);
        EXPECT_EQ(handicaps.lowestPar(), c.extra == 0 ? std::nullopt : std::optional<int>(72));
    }
    // The par of each hole is the golfer's tee's.
    const PlayingHandicaps stableford(t, AllGolfers, NetFamily::Stableford);
    EXPECT_EQ(stableford.holePar(2, 0), 5);
    EXPECT_EQ(stableford.holePar(1, 0), 4);
    // The exact value for the team handicaps: CH plus the mixed par.
    const PlayingHandicaps full(t, AllGolfers, allowanceRule(100));
    EXPECT_EQ(full.exactHandicap(2).numerator, 100 * 113 + 113 * (720 - 740) + 2 * 1130);
}

// The lowest par comes from the report's golfers only: not a deleted
// golfer, not another flight, and for the net skins only skins players.
TEST(PlayingHandicaps, LowestParAmongTheReportsGolfers) {
    core::Tournament t = makeTournament(
        {{"Short", {}, 0, 0, 1, 1}, {"Long", {}, 0, 0, 1, 0}, {"Middle", {}, 0, 0, 2, 0}, {"deleted", {}, 0, 0, 1, 0}});
    defineTee(t, 1, "Short", 700, 113);
    defineTee(t, 2, "Long", 700, 113, 4);
    defineTee(t, 3, "Middle", 700, 113, 2);
    giveIndex(t, 1, 0, 1);
    giveIndex(t, 2, 0, 2);
    giveIndex(t, 3, 0, 3);
    giveIndex(t, 4, 0, 1);  // a deleted golfer keeps its index but counts for nothing
    EXPECT_EQ(PlayingHandicaps(t, AllGolfers, NetFamily::LowNet).lowestPar(), 72);
    EXPECT_EQ(PlayingHandicaps(t, AllGolfers, NetFamily::LowNet).mixedParStrokes(2), 4);
    EXPECT_EQ(PlayingHandicaps(t, Selection::flight(1), NetFamily::LowNet).lowestPar(), 74);
    EXPECT_EQ(PlayingHandicaps(t, Selection::flight(0), NetFamily::LowNet).lowestPar(), 72);
    // Skins: Short does not play, so Middle's 74 is the lowest; Long gets 2,
    // and Short, listed on the Handicaps sheet, gets none below it.
    const PlayingHandicaps skins(t, AllGolfers, NetFamily::NetSkins);
    EXPECT_EQ(skins.lowestPar(), 74);
    EXPECT_EQ(skins.mixedParStrokes(2), 2);
    EXPECT_EQ(skins.mixedParStrokes(1), 0);
    t.GolferName[1] = "deleted";
    EXPECT_EQ(PlayingHandicaps(t, Selection::flight(0), NetFamily::LowNet).lowestPar(), 76);
    EXPECT_TRUE(PlayingHandicaps(t, Selection::flight(0), NetFamily::LowNet).anyIndex());
}

// floor((PH - SI) / 18) + 1 on the golfer's tee, without a cap; today's table
// (at most 6, none for a plus handicap) against the course's hole handicaps
// for a typed handicap.
TEST(PlayingHandicaps, StrokesPerHole) {
    core::Tournament t = makeTournament({{"Plus"}, {"Big"}, {"Typed", {}, 110}, {"Typed plus", {}, -2}});
    defineTee(t, 1, "Par threes", 540, 113);
    defineTee(t, 2, "Tips", 900, 155);
    for (std::size_t h = 0; h < core::HoleCount; ++h) {
        t.TeeSets[0].Par[h] = 3;
        t.TeeSets[1].StrokeIndex[h] = static_cast<std::int16_t>(core::HoleCount - h);  // reversed on Tips
    }
    giveIndex(t, 1, -18, 1);  // CH -1.8: PH -2 at 100%
    giveIndex(t, 2, 540, 2);  // CH 92.07: PH 92, and 18 over the par-54 tee
    const PlayingHandicaps handicaps(t, AllGolfers, NetFamily::NetSkins);
    ASSERT_EQ(handicaps.handicap(1), -2);
    ASSERT_EQ(handicaps.handicap(2), 110);
    std::vector<int> plus;
    std::vector<int> big;
    std::vector<int> typed;
    std::vector<int> typedPlus;
    for (int h = 0; h < core::HoleCount; ++h) {
        plus.push_back(handicaps.strokes(1, h));
        big.push_back(handicaps.strokes(2, h));
        typed.push_back(handicaps.strokes(3, h));
        typedPlus.push_back(handicaps.strokes(4, h));
    }
    // Par threes takes the course's hole handicaps, 1..18 on holes 1..18.
    EXPECT_EQ(plus, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1}));
    EXPECT_EQ(big, (std::vector<int>{6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7}));
    EXPECT_EQ(typed, std::vector<int>(core::HoleCount, 6));
    EXPECT_EQ(typedPlus, std::vector<int>(core::HoleCount, 0));
}

TEST(PlayingHandicaps, AnIndexWithoutAUsableTeeIsRefusedNamingGolferAndTee) {
    core::Tournament t = makeTournament({{"Ann Archer", {}, 0, 0, 1}, {"Bob Baker", {}, 0, 0, 2}, {"deleted"}});
    defineTee(t, 1, "White", 711, 129);
    defineTee(t, 2, "Red", 700, 120);
    giveIndex(t, 1, 100, 1);
    giveIndex(t, 2, 100, 2);
    giveIndex(t, 3, 100, 0);
    EXPECT_FALSE(unusableTeeRefusal(t, PlayingHandicaps(t, AllGolfers, NetFamily::LowNet), "Low Net"));
    t.TeeSets[1].Rating = 0;  // Red's rating cleared since
    const PlayingHandicaps all(t, AllGolfers, NetFamily::LowNet);
    EXPECT_FALSE(all.hasIndex(2));
    EXPECT_EQ(all.handicap(2), 0);  // the typed handicap, for a report that does not refuse
    const std::optional<Outcome> refused = unusableTeeRefusal(t, all, "Low Net");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->refusal,
              "The Low Net Report cannot be generated while a golfer\r\n"
              "with a Handicap Index has no usable tee set: a name, a rating,\r\n"
              "a slope and a par on every hole.  See the Edit-Tee Sets menu item.\r\n"
              ">> Tee set 2 (Red) entered for- Bob Baker");
    // Flight 1 holds only Ann; the deleted golfer without a tee never refuses.
    EXPECT_FALSE(unusableTeeRefusal(t, PlayingHandicaps(t, Selection::flight(0), NetFamily::LowNet), "Low Net"));
    t.GolferTee[1] = 0;
    const std::optional<Outcome> noTee =
        unusableTeeRefusal(t, PlayingHandicaps(t, Selection::flight(0), NetFamily::Stableford), "Stableford");
    ASSERT_TRUE(noTee);
    EXPECT_NE(noTee->refusal.find(">> No tee set entered for- Ann Archer"), std::string::npos);
    // The net skins look at skins players only.
    t.SkinsPlayer[1] = 1;
    EXPECT_FALSE(unusableTeeRefusal(t, PlayingHandicaps(t, Selection::flight(0), NetFamily::NetSkins), "Net Skins"));
}

}  // namespace
}  // namespace brambleton::reports
