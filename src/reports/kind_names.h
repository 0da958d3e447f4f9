/*
 * Translates report kinds to their text names and back by searching a single table, so the two
 * directions cannot drift apart.
 */
#pragma once
// The report kinds as the command line and the leaderboard's JSON spell them.

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "reports/reports.h"

namespace brambleton::reports {

struct KindName {
    std::string_view name;
    Kind kind;
};

// Names and kinds must each be unique, since a search stops at the first match. Raise the size
// with each new row; a size larger than the rows would leave entries with an empty name that
// kindNamed could match.
inline constexpr std::array<KindName, 10> KindNames{{
    {"low-gross", Kind::LowGross},
    {"low-net", Kind::LowNet},
    {"team-low-gross", Kind::TeamLowGross},
    {"team-low-net", Kind::TeamLowNet},
    {"best-ball", Kind::BestBall},
    {"skins-fixed", Kind::SkinsFixedPot},
    {"skins-carryover", Kind::SkinsCarryover},
    {"stableford", Kind::Stableford},
    {"net-skins-fixed", Kind::NetSkinsFixedPot},
    {"net-skins-carryover", Kind::NetSkinsCarryover},
}};

// The match is exact, including case: "Low-Gross" gives nullopt.
[[nodiscard]] constexpr std::optional<Kind> kindNamed(std::string_view name) {
    const auto* found =
        std::find_if(KindNames.begin(), KindNames.end(), [&](const KindName& k) { return k.name == name; });
    if (found == KindNames.end()) return std::nullopt;
    return found->kind;
}

// A kind without a row gives an empty view.
[[nodiscard]] constexpr std::string_view nameOf(Kind kind) {
    const auto* found =
        std::find_if(KindNames.begin(), KindNames.end(), [&](const KindName& k) { return k.kind == kind; });
    return found == KindNames.end() ? std::string_view{} : found->name;
}

}  // namespace brambleton::reports
