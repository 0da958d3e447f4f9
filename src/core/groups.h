#pragma once
// Who plays with whom: the golfers of a group, and the rule that a group
// holds at most four. Deleted golfers belong to no group.

#include <optional>
#include <string>
#include <vector>

#include "core/tournament.h"

namespace brambleton::core {

// The golfers of group (1..99), in slot order, deleted golfers and exceptSlot
// left out.
[[nodiscard]] std::vector<int> groupGolfers(const Tournament& t, int group, int exceptSlot = 0);

// The golfers' names as stored, without trailing blanks: "A, B, C and D".
[[nodiscard]] std::string golferNames(const Tournament& t, const std::vector<int>& golfers);

// "Group 3 already holds four golfers: A, B, C and D." (names as stored,
// without trailing blanks).
[[nodiscard]] std::string fullGroupText(const Tournament& t, int group, const std::vector<int>& golfers);

// Storing a golfer of group into slot (0 for a golfer not stored yet) would
// make a fifth: the refusal, naming the group and its four golfers.
[[nodiscard]] std::optional<std::string> fullGroupRefusal(const Tournament& t, int slot, int group);

// The group with more than four golfers, and the slot of its fifth by slot
// order; nothing when every group holds four at most.
struct OverfullGroup {
    int group = 0;
    int fifthSlot = 0;
};
[[nodiscard]] std::optional<OverfullGroup> overfullGroup(const Tournament& t);

}  // namespace brambleton::core
