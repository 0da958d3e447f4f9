// From Handicap Index to Playing Handicap: the published cases, the strokes
// per hole, the two rounding orders, the tee sets' usability and the index texts.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/handicap.h"

namespace brambleton::core {
namespace {

using enum CourseHandicapRounding;

TEST(Handicap, PublishedCases) {
    struct Case {
        const char* name;
        // Index and rating are in tenths, slope and par in whole numbers: 277 is 27.7 and 711 is
        // 71.1.
        int index, slope, rating, par, allowance;
        CourseHandicapRounding rounding;
        // The exact Course Handicap is kept as a whole number over 1130, that is 113 for the slope
        // times 10 for the tenths. For the first case, 277 x 129 + (711 - 720) x 113 = 35733 -
        // 1017 = 34716, or about 30.72.
        std::int64_t numerator;  // CH x 1130
        int tenths, rounded, playing;
    };
    // Halves go up towards the larger number, not away from zero: 29945 / 1130 = 26.5 gives 27,
    // but -2825 / 1130 = -2.5 gives -2. The negative cases guard against integer division, which
    // cuts towards zero in C++.
    const std::vector<Case> cases = {
        {"27.7 on 129/71.1/72 at 85%", 277, 129, 711, 72, 85, Once, 34716, 307, 31, 26},
        {"7.9 on the same tee at 85%", 79, 129, 711, 72, 85, Once, 9174, 81, 8, 7},
        {"15.2 on slope 127, rating = par", 152, 127, 720, 72, 100, Once, 19304, 171, 17, 17},
        {"rounding once: 10.6 at 85%", 106, 129, 711, 72, 85, Once, 12657, 112, 11, 10},
        {"course first: 10.6 at 85%", 106, 129, 711, 72, 85, CourseFirst, 12657, 112, 11, 9},
        {"plus, once: +0.3 at 85%", -3, 125, 700, 72, 85, Once, -2635, -23, -2, -2},
        {"plus 0.3 on an easy tee: once", 3, 125, 700, 72, 85, Once, -1885, -17, -2, -1},
        {"plus 0.3 on an easy tee: course first", 3, 125, 700, 72, 85, CourseFirst, -1885, -17, -2, -2},
        {"half up: CH 26.5 exactly", 0, 113, 985, 72, 100, Once, 29945, 265, 27, 27},
        {"half up below zero: CH -2.5", 0, 113, 695, 72, 100, Once, -2825, -25, -2, -2},
        {"no allowance", 277, 129, 711, 72, 0, Once, 34716, 307, 31, 0},
        {"54.0 on slope 155", 540, 155, 900, 72, 100, Once, 104040, 921, 92, 92},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three results come from the same unrounded value. The tenths are for themselves:
        // rounding 30.72 to 30.7 first must not feed into the whole number or the Playing
        // Handicap.
        const CourseHandicap ch = courseHandicap(c.index, c.slope, c.rating, c.par);
        EXPECT_EQ(ch.numerator, c.numerator);
        EXPECT_EQ(courseHandicapTenths(ch), c.tenths);
        EXPECT_EQ(roundedCourseHandicap(ch), c.rounded);
        EXPECT_EQ(playingHandicap(ch, c.allowance, c.rounding), c.playing);
    }
}

// Rounding the course value first drops 0.2009 of a stroke before the allowance is taken. At 85%
// that is about 0.17, just enough to carry the result from 9.52 to 9.35, across the half.
TEST(Handicap, TheTwoRoundingOrdersDiffer) {
    const CourseHandicap ch = courseHandicap(106, 129, 711, 72);  // 11.2009
    EXPECT_EQ(playingHandicap(ch, 85, Once), 10);                 // 9.52 -> 10
    EXPECT_EQ(playingHandicap(ch, 85, CourseFirst), 9);           // 11 x 0.85 = 9.35 -> 9
}

// Stroke index s is at hole s here, so strokes[SI - 1] are the strokes on SI.
TEST(Handicap, StrokesPerHole) {
    using Strokes = std::array<int, HoleCount>;
    struct Case {
        int playing;
        Strokes strokes;
    };
    // Every full 18 gives one stroke on each hole, and the rest goes to the lowest stroke indexes:
    // 28 = 18 + 10 gives two strokes on 1 to 10 and one on 11 to 18. A plus handicap gives strokes
    // back from the other end, so -2 falls on 17 and 18, and -20 is one back everywhere and a
    // second on those two.
    const std::vector<Case> cases = {
        {7, {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {14, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
        {18, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {28, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1}},
        {38, {3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {46, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2}},
        {0, {}},
        {-2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1}},
        {-20, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -2, -2}},
        {110, {7, 7, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playing);
        Strokes got{};
        int total = 0;
        for (int si = 1; si <= HoleCount; ++si) {
            got[static_cast<std::size_t>(si - 1)] = strokesOnHole(c.playing, si);
            total += got[static_cast<std::size_t>(si - 1)];
        }
        EXPECT_EQ(got, c.strokes);
        // The sum catches a stroke lost or counted twice where the handicap passes a multiple of
        // 18, also below zero.
        EXPECT_EQ(total, c.playing) << "the strokes add up to the Playing Handicap";
    }
}

Tournament courseWithTee() {
    Tournament t;
    t.Par = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5};  // 72
    // Hole handicaps run 1 to 18 in hole order, so the hole at position 4 has 5; the tests below
    // count on that.
    for (std::size_t h = 0; h < HoleCount; ++h) t.HoleHdcp[h] = static_cast<std::int16_t>(h + 1);
    // The array starts at 0 but tee numbers start at 1, so this entry is tee 2 in the calls below.
    // Its own pars and stroke indexes stay blank.
    TeeSet& red = t.TeeSets[1];
    red.Name = "Red";
    red.Rating = 711;
    red.Slope = 129;
    return t;
}

TEST(Handicap, TeeSetsTakeTheCoursesValuesForBlankHoles) {
    Tournament t = courseWithTee();
    EXPECT_EQ(teePar(t, 2), 72);
    EXPECT_TRUE(teeUsable(t, 2));
    // Two holes get their own par, each one above the course's (4 to 5 and 3 to 4), and the other
    // sixteen still use the course's: 72 + 2 = 74.
    t.TeeSets[1].Par[0] = 5;
    t.TeeSets[1].Par[2] = 4;
    EXPECT_EQ(teePar(t, 2), 74);
    EXPECT_EQ(teeHolePar(t, 2, 0), 5);
    EXPECT_EQ(teeStrokeIndex(t, 2, 4), 5) << "the course's hole handicap";
    // The tee's own stroke index now wins over the course's 5, for this hole alone.
    t.TeeSets[1].StrokeIndex[4] = 11;
    EXPECT_EQ(teeStrokeIndex(t, 2, 4), 11);

    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*spoil)(Tournament&);
    };
    const std::vector<Case> unusable = {
        {"no name", [](Tournament& u) { u.TeeSets[1].Name.clear(); }},
        {"no rating", [](Tournament& u) { u.TeeSets[1].Rating = 0; }},
        {"no slope", [](Tournament& u) { u.TeeSets[1].Slope = 0; }},
        {"a hole without par", [](Tournament& u) { u.Par[17] = 0; }},
    };
    for (const Case& c : unusable) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh usable course, so the one value it spoils is the only
        // reason for the refusal.
        Tournament u = courseWithTee();
        c.spoil(u);
        EXPECT_FALSE(teeUsable(u, 2));
    }
    Tournament own = courseWithTee();
    // With the course pars gone, the tee is usable only through its own eighteen, the reverse of
    // the case where a hole has no par in either place.
    own.Par.fill(0);
    own.TeeSets[1].Par.fill(4);
    EXPECT_TRUE(teeUsable(own, 2)) << "the tee's own pars need no course par";
    // Numbers outside the tee sets, here 0 and 11, are answered with false. Tee 1 exists but is
    // blank.
    EXPECT_FALSE(teeUsable(t, 0));
    EXPECT_FALSE(teeUsable(t, 11));
    EXPECT_FALSE(teeUsable(t, 1)) << "nothing entered";
}

TEST(Handicap, GolferHandicapItemIsTheRoundedCourseHandicap) {
    Tournament t = courseWithTee();
    t.GolferCount = 2;
    // 999 is far from the computed 31, so the result shows which of the two sources was used.
    t.GolferHdcp[1] = 999;
    t.GolferIndex[1] = 277;
    t.GolferTee[1] = 2;
    t.GolferHdcp[2] = 12;
    EXPECT_EQ(handicapItem(t, 1), 31);
    EXPECT_EQ(handicapItem(t, 2), 12) << "no index: the handicap as typed";
    // The tee has no par of its own for this hole, so clearing the course's makes the tee unusable
    // and the typed handicap comes back.
    t.Par[5] = 0;
    EXPECT_EQ(handicapItem(t, 1), 999) << "an unusable tee leaves the item as it is";
}

TEST(Handicap, StrokeIndexesAreAllBlankOrEachOnce) {
    std::array<std::int16_t, HoleCount> si{};
    EXPECT_EQ(strokeIndexFault(si), std::nullopt);
    // The values run down from 18 to 1: the order is free as long as each number appears once.
    for (std::size_t h = 0; h < HoleCount; ++h) si[h] = static_cast<std::int16_t>(HoleCount - h);
    EXPECT_EQ(strokeIndexFault(si), std::nullopt);
    std::array<std::int16_t, HoleCount> twice = si;
    // Position 3 holds 15, and position 9 now repeats it. The fault is reported at the later of
    // the two, counted from 0.
    twice[9] = twice[3];
    EXPECT_EQ(strokeIndexFault(twice), 9);
    std::array<std::int16_t, HoleCount> blank = si;
    // Blanks are accepted only when all eighteen are blank, so a single 0 among filled holes is
    // the fault.
    blank[5] = 0;
    EXPECT_EQ(strokeIndexFault(blank), 5);
    std::array<std::int16_t, HoleCount> big = si;
    big[0] = 19;
    EXPECT_EQ(strokeIndexFault(big), 0);
}

TEST(Handicap, IndexTexts) {
    struct Case {
        const char* text;
        bool comma;
        // An empty value alone does not mean failure: a blank text gives no index and no problem,
        // while a bad text gives no index and a problem. That is why ok is a separate column.
        std::optional<std::int16_t> tenths;
        bool ok;
    };
    // The plus sign turns the number negative, so "+2.4" is -24. The limits are 54.0 and +10.0,
    // both included, with one decimal at most. The comma counts as the decimal sign only when the
    // flag is set: "12,4" is 124 with it and refused without.
    const std::vector<Case> cases = {
        {"12.4", false, 124, true}, {"54", false, 540, true},     {"+2.4", false, -24, true},
        {" 0 ", false, 0, true},    {"", false, {}, true},        {"12,4", true, 124, true},
        {".5", false, 5, true},     {"+10.0", false, -100, true}, {"12,4", false, {}, false},
        {"54.1", false, {}, false}, {"+10.1", false, {}, false},  {"12.45", false, {}, false},
        {"1a", false, {}, false},   {".", false, {}, false},      {"+", false, {}, false},
        {"1000", false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const IndexParse p = parseIndex(c.text, c.comma);
        EXPECT_EQ(p.tenths, c.tenths);
        EXPECT_EQ(p.problem.empty(), c.ok) << p.problem;
    }
    // A minus sign is refused with a hint rather than read as a plus index.
    EXPECT_EQ(parseIndex("-2.4").problem, "write a plus index as +2.4");
    // The way back to text swaps the sign again, so -24 shows as "+2.4", and it keeps the decimal
    // even for whole values such as "54.0". plusNumberText does the same for whole strokes.
    EXPECT_EQ(plusTenthsText(124), "12.4");
    EXPECT_EQ(plusTenthsText(-24), "+2.4");
    EXPECT_EQ(plusTenthsText(540), "54.0");
    EXPECT_EQ(plusTenthsText(0), "0.0");
    EXPECT_EQ(plusNumberText(-2), "+2");
    EXPECT_EQ(plusNumberText(26), "26");
}

}  // namespace
}  // namespace brambleton::core
