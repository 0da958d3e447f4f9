#include "reports/team_blocks.h"

#include <algorithm>

#include "core/handicap.h"

namespace brambleton::reports {

MixedPar::MixedPar(const core::Tournament& t, Selection selection) {
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (t.isDeleted(g) || !inSelection(t, g, selection) || !core::golferCourseHandicap(t, g)) continue;
        const int par = core::teePar(t, t.GolferTee.at(static_cast<std::size_t>(g)));
        if (!lowest_ || par < *lowest_) lowest_ = par;
    }
}

int MixedPar::strokes(const core::Tournament& t, int g) const {
    if (!lowest_ || !core::golferCourseHandicap(t, g)) return 0;
    return std::max(0, core::teePar(t, t.GolferTee.at(static_cast<std::size_t>(g))) - *lowest_);
}

std::vector<std::size_t> groupNumbers(const std::vector<int>& keys, std::size_t& groupCount) {
    std::vector<int> distinct(keys);
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    groupCount = distinct.size();
    std::vector<std::size_t> groups;
    groups.reserve(keys.size());
    for (int key : keys) {
        groups.push_back(
            static_cast<std::size_t>(std::lower_bound(distinct.begin(), distinct.end(), key) - distinct.begin()));
    }
    return groups;
}

}  // namespace brambleton::reports
