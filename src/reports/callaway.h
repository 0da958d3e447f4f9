#pragma once
// Net scores: gross minus handicap, or the Callaway system for a golfer
// entered with the handicap 999.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/tournament.h"

namespace brambleton::reports {

// One net score per golfer slot (0..200). Each net report keeps its own array
// for the length of one build; entries are exact at any size (no 16-bit limit).
using NetScoreArray = std::array<int, core::MaxGolfers + 1>;

// The caution raised for a Callaway golfer without a score on hole 18.
inline constexpr std::string_view CallawayCaution =
    "                                  CAUTION\r\n"
    "The Callaway handicap system does not work properly unless all 18 hole scores are entered.  "
    "Some net scores may not be correctly calculated.";

// Overwrites NetScore[golfer] (golfer 1..GolferCount) with the golfer's net
// score. A Callaway golfer whose hole 18 holds no score appends the caution to
// cautions; the score is computed all the same.
void ComputeNetScore(const core::Tournament& t, int golfer, NetScoreArray& NetScore,
                     std::vector<std::string>& cautions);
// The same with the handicap the report uses (a Playing Handicap, or the typed
// one); 999 is Callaway.
void ComputeNetScore(const core::Tournament& t, int golfer, int handicap, NetScoreArray& NetScore,
                     std::vector<std::string>& cautions);

// The handicap a net report shows: the one it uses, or for a Callaway golfer
// the strokes the card's net score took off its gross.
[[nodiscard]] inline int handicapShown(int handicap, int gross, int net) {
    return handicap == core::CallawayHandicap ? gross - net : handicap;
}

// The Callaway net score of one card, hidden holes given as hole index 0..17
// (any other value matches no hole). No caution is raised here.
int callawayNet(const std::array<std::int16_t, core::HoleCount>& scores,
                const std::array<std::int16_t, core::HiddenHoleCount>& hiddenHoles);

}  // namespace brambleton::reports
