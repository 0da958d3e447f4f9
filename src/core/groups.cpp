/*
 * Lists and names the golfers who play together and enforces the group limit, from the group
 * number kept for each slot. fullGroupRefusal tests one golfer about to be stored, using
 * groupGolfers and golferNames, while overfullGroup tests the whole tournament in one pass. Slots
 * run from 1 to GolferCount.
 */
#include "core/groups.h"
#include "text/lines.h"

#include <array>
#include <cstddef>

namespace brambleton::core {

namespace {

std::string storedName(const Tournament& t, int g) {
    return std::string(text::trimmed(t.GolferName.at(static_cast<std::size_t>(g)), text::TrimEnds::Back));
}

}  // namespace

std::vector<int> groupGolfers(const Tournament& t, int group, int exceptSlot) {
    std::vector<int> golfers;
    if (group <= 0) return golfers;
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (g == exceptSlot || t.isDeleted(g)) continue;
        if (t.GolferGroup.at(static_cast<std::size_t>(g)) == group) golfers.push_back(g);
    }
    return golfers;
}

std::string golferNames(const Tournament& t, const std::vector<int>& golfers) {
    std::string text;
    for (std::size_t i = 0; i < golfers.size(); ++i) {
        if (i > 0) text += i + 1 == golfers.size() ? " and " : ", ";
        text += storedName(t, golfers[i]);
    }
    return text;
}

std::string fullGroupText(const Tournament& t, int group, const std::vector<int>& golfers) {
    return "Group " + std::to_string(group) + " already holds four golfers: " + golferNames(t, golfers) + ".";
}

std::optional<std::string> fullGroupRefusal(const Tournament& t, int slot, int group) {
    const std::vector<int> others = groupGolfers(t, group, slot);
    // The golfer's own slot is already left out, so storing a member of a full group again is not
    // refused: only three others are counted.
    if (static_cast<int>(others.size()) < MaxGroupSize) return std::nullopt;
    return fullGroupText(t, group, others);
}

std::optional<OverfullGroup> overfullGroup(const Tournament& t) {
    std::array<int, MaxGroup + 1> count{};
    for (int g = 1; g <= t.GolferCount; ++g) {
        const int group = t.GolferGroup.at(static_cast<std::size_t>(g));
        // The group number indexes count below, so numbers without a counter are skipped first.
        if (group <= 0 || group > MaxGroup || t.isDeleted(g)) continue;
        if (++count.at(static_cast<std::size_t>(group)) > MaxGroupSize) return OverfullGroup{group, g};
    }
    return std::nullopt;
}

}  // namespace brambleton::core
