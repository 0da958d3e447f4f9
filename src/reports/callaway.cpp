/*
 * Turns a golfer's card into a net score, either by subtracting a given handicap or by the
 * Callaway system, which finds the deduction from the card itself. ComputeNetScore chooses by the
 * handicap value and hands the Callaway case to callawayNet. That zeroes the hidden holes, sorts
 * the first sixteen slots upwards, asks deductionFor what the gross allows, and adds the hidden
 * scores back in full.
 */
#include "reports/callaway.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace brambleton::reports {

namespace {

// Holes 1..16 may be deducted; holes 17 and 18 never are.
constexpr std::size_t DeductibleSlots = 16;

// How many worst holes to deduct, counted in halves, and the adjustment.
struct Deduction {
    int halfHoles = 0;
    int adjustment = 0;
};

// The Callaway table, continued without an upper limit.
Deduction deductionFor(int gross) {
    if (gross <= 72) return {0, 0};
    if (gross == 73) return {1, -2};
    if (gross == 74) return {1, -1};
    if (gross == 75) return {1, 0};
    // Gross mod 5 = 0, 1, 2, 3, 4 gives +2, -2, -1, 0, +1.
    constexpr std::array<int, 5> adjustmentByRemainder{2, -2, -1, 0, 1};
    // From 76 on, 5 more strokes add half a hole: gross 91 gives (91 - 66) / 5 = 5 halves and,
    // with remainder 1, the adjustment -2.
    return {(gross - 66) / 5, adjustmentByRemainder.at(static_cast<std::size_t>(gross % 5))};
}

// floor(value * 0.5 + 0.5): an odd score keeps the larger half.
int keptHalf(int value) {
    const int numerator = value + 1;
    // Integer division truncates toward zero, so a negative numerator needs its own branch to
    // round down: value -4 gives -3, then -2.
    return numerator >= 0 ? numerator / 2 : -((-numerator + 1) / 2);
}

}  // namespace

int callawayNet(const std::array<std::int16_t, core::HoleCount>& scores,
                const std::array<std::int16_t, core::HiddenHoleCount>& hiddenHoles) {
    std::array<int, core::HoleCount> CallawayHole{};
    int gross = 0;
    int hiddenTotal = 0;
    for (std::size_t h = 0; h < scores.size(); ++h) {
        const int score = scores[h];
        gross += score;
        const bool hidden = std::find(hiddenHoles.begin(), hiddenHoles.end(), static_cast<int>(h)) != hiddenHoles.end();
        if (hidden) hiddenTotal += score;
        // A zero sorts to the front, away from the deducted end.
        CallawayHole[h] = hidden ? 0 : score;
    }

    for (std::size_t i = 0; i + 1 < DeductibleSlots; ++i) {
        for (std::size_t j = i + 1; j < DeductibleSlots; ++j) {
            if (CallawayHole[j] < CallawayHole[i]) std::swap(CallawayHole[i], CallawayHole[j]);
        }
    }

    const Deduction deduction = deductionFor(gross);
    const int deducted = (deduction.halfHoles + 1) / 2;  // slots wholly or half deducted
    // 5 halves make deducted 3 and last 12: slots 0..12 count in full, slot 13 by half, 14 and 15
    // not at all.
    const int last = static_cast<int>(DeductibleSlots) - 1 - deducted;
    int net = 0;
    for (int slot = 0; slot <= last; ++slot) net += CallawayHole[static_cast<std::size_t>(slot)];
    if (deduction.halfHoles % 2 != 0) {
        const int halfSlot = last >= 0 ? last + 1 : 0;
        net += keptHalf(CallawayHole[static_cast<std::size_t>(halfSlot)]);
    }
    net += CallawayHole[16] + CallawayHole[17];
    // Subtracting means a negative adjustment raises the net score.
    return net - deduction.adjustment + hiddenTotal;
}

void ComputeNetScore(const core::Tournament& t, int golfer, NetScoreArray& NetScore,
                     std::vector<std::string>& cautions) {
    ComputeNetScore(t, golfer, t.GolferHdcp.at(static_cast<std::size_t>(golfer)), NetScore, cautions);
}

void ComputeNetScore(const core::Tournament& t, int golfer, int handicap, NetScoreArray& NetScore,
                     std::vector<std::string>& cautions) {
    const auto g = static_cast<std::size_t>(golfer);
    // The checked access here covers the unchecked NetScore[g] below.
    NetScore.at(g) = 0;
    if (handicap != core::CallawayHandicap) {
        NetScore[g] = t.gross(golfer) - handicap;
        return;
    }
    const auto& scores = t.HoleScore.at(g);
    if (scores[core::HoleCount - 1] == 0) cautions.emplace_back(CallawayCaution);
    NetScore[g] = callawayNet(scores, t.HiddenHole);
}

}  // namespace brambleton::reports
