/*
 * Turns team keys into dense group numbers by looking each key up in a sorted copy without
 * duplicates: keys 10, 6, 10 give groups 1, 0, 1 and a groupCount of 2.
 */
#include "reports/team_blocks.h"

#include <algorithm>

namespace brambleton::reports {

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
