#pragma once
// The first tee: who plays with whom, from which hole and when, and the
// strokes each golfer receives, for the scorecards, the starting sheet, the
// alphabetical list and the cart signs. Deleted golfers are in none of them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tournament.h"
#include "reports/reports.h"

namespace brambleton::reports {

// The golfers who start together: a group, or a golfer without one alone.
struct StartGroup {
    int group = 0;                     // 1..99; 0 for a golfer without a group
    int start = 1;                     // the start hole 1..18 (a blank start hole is hole 1)
    std::int16_t time = core::NoTime;  // the start time
    std::string label;                 // the start as the sheets show it: "1A" for a shotgun group, else "10"
    std::vector<int> golfers;          // slots, in slot order
};

// The selection's golfers (deleted ones left out) in their groups by group
// number, then each golfer without a group alone, in slot order. A group's
// start hole and time are those of its first golfer that has one.
[[nodiscard]] std::vector<StartGroup> groupsByNumber(const core::Tournament& t, Selection selection);

// The same in start order: groups with a time by time, start hole and group
// number, then groups without a time by start hole and group number, then the
// golfers without a group. Two or more groups sharing a time and a start hole
// (a shotgun start) are labelled by the hole and "A", "B", ... in group order.
[[nodiscard]] std::vector<StartGroup> groupsInStartOrder(const core::Tournament& t, Selection selection);

// What the scorecards and the starting sheet show of a golfer's handicap, for
// the format chosen under "Scorecards mark strokes for".
struct CardHandicap {
    bool callaway = false;                       // the handicap is computed from the card (999)
    int playingHandicap = 0;                     // the typed handicap, or the Playing Handicap of an index
    bool fromIndex = false;                      // an Index on a usable tee gives the Playing Handicap
    int tee = 0;                                 // that tee; 0: the course's par and hole handicaps
    std::array<int, core::HoleCount> strokes{};  // received on each hole; below 0 given back
    bool marked = false;                         // the strokes are known
    bool holeHandicapsMissing = false;           // not marked for want of hole handicaps or stroke indexes
};

// The handicaps of the selection's golfers, by slot (index 0 unused), or
// the refusal when a golfer's Index has no usable tee; reportName as
// "Scorecards" for the refusal's text.
struct CardHandicaps {
    std::vector<CardHandicap> bySlot;
    std::optional<Outcome> refusal;
};
[[nodiscard]] CardHandicaps cardHandicaps(const core::Tournament& t, Selection selection, std::string_view reportName);

// "13", "+2" for a plus handicap, "Callaway".
[[nodiscard]] std::string playingHandicapText(const CardHandicap& handicap);

// A golfer's name without trailing blanks.
[[nodiscard]] std::string golferName(const core::Tournament& t, int slot);

}  // namespace brambleton::reports
