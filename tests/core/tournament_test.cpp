// Create New File's reset of the tournament variables.
#include <gtest/gtest.h>

#include "../support/big_tournament.h"
#include "core/tournament.h"

namespace brambleton::core {
namespace {

TEST(Tournament, ResetClearsTheSlotsInUseAndStartsOver) {
    Tournament t = fixtures::makeBigTournament();
    // Lowering the count puts slot 151 just above the slots in use, so the name set there shows
    // where the reset stops.
    t.GolferCount = 150;
    t.GolferName[151] = "Beyond the count";
    t.TeeSets[3].Name = "White";
    t.Allowance[0] = 80;
    t.Rounding = CourseHandicapRounding::CourseFirst;
    // Slot 75 lies in the middle of the range and gets the values that a reset of scores and names
    // alone would miss.
    t.GolferIndex[75] = 124;
    t.GolferTee[75] = 4;
    t.GolferMember[75] = "1234567";
    t.reset();
    EXPECT_FALSE(t.TeeSets[3].isEntered());
    EXPECT_EQ(t.Allowance, DefaultAllowances);
    EXPECT_EQ(t.Rounding, CourseHandicapRounding::Once);

    EXPECT_EQ(t.GolferCount, 0);
    EXPECT_EQ(t.TournamentName, "");
    EXPECT_EQ(t.SkinAmount, "");
    EXPECT_EQ(t.HoleHdcp, (std::array<std::int16_t, HoleCount>{}));
    EXPECT_EQ(t.HiddenHole, (std::array<std::int16_t, HiddenHoleCount>{-1, -1, -1}));
    // The first, a middle and the last slot in use: a loop that stopped one short would fail at
    // 150.
    for (std::size_t g : {std::size_t{1}, std::size_t{75}, std::size_t{150}}) {
        SCOPED_TRACE(g);
        EXPECT_EQ(t.GolferName[g], "");
        EXPECT_EQ(t.GolferHdcp[g], 0);
        EXPECT_EQ(t.GolferTeam[g], 0);
        // Flight 1 and skins -1 are starting values in their own right, not zeros.
        EXPECT_EQ(t.GolferFlight[g], 1);
        EXPECT_EQ(t.SkinsPlayer[g], -1);
        EXPECT_EQ(t.HoleScore[g], (std::array<std::int16_t, HoleCount>{}));
        EXPECT_EQ(t.GolferIndex[g], std::nullopt);
        EXPECT_EQ(t.GolferTee[g], 0);
        EXPECT_EQ(t.GolferMember[g], "");
    }
    EXPECT_EQ(t.GolferName[151], "Beyond the count") << "slots above the old count are left alone";
    EXPECT_EQ(t.FlightDesc[0], "Championship") << "the description boxes are the copy that counts";
}

TEST(Tournament, DeletedNamesAndGross) {
    // Only the beginning of the name counts, in small letters and with nothing before it.
    for (const char* name : {"deleted", "deleted Smith", "deletedX"})
        EXPECT_TRUE(Tournament::isDeletedName(name)) << name;
    for (const char* name : {"", "delete", "Deleted", " deleted"})
        EXPECT_FALSE(Tournament::isDeletedName(name)) << name;
    Tournament t;
    // The sum is 540000, while a 16-bit score ends at 32767, so gross has to add in a wider type.
    t.HoleScore[1].fill(30000);  // far beyond 16 bits in sum
    EXPECT_EQ(t.gross(1), 18 * 30000);
}

}  // namespace
}  // namespace brambleton::core
