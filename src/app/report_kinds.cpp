/*
 * Looks up a report kind by its command-line word and turns flight text into a menu index; both
 * functions keep no state and return nothing for text they do not accept.
 */
#include "app/report_kinds.h"

#include <algorithm>
#include <array>

#include "core/tournament.h"

namespace brambleton::app {

namespace {

struct KindName {
    std::string_view name;
    reports::Kind kind;
};

constexpr std::array<KindName, 7> Kinds{{
    {"low-gross", reports::Kind::LowGross},
    {"low-net", reports::Kind::LowNet},
    {"team-low-gross", reports::Kind::TeamLowGross},
    {"team-low-net", reports::Kind::TeamLowNet},
    {"best-ball", reports::Kind::BestBall},
    {"skins-fixed", reports::Kind::SkinsFixedPot},
    {"skins-carryover", reports::Kind::SkinsCarryover},
}};

}  // namespace

std::optional<reports::Kind> kindNamed(std::string_view name) {
    // The match is exact and case-sensitive: "Low-Net" finds nothing.
    const auto kind = std::find_if(Kinds.begin(), Kinds.end(), [&](const KindName& k) { return k.name == name; });
    if (kind == Kinds.end()) return std::nullopt;
    return kind->kind;
}

std::optional<int> flightIndex(std::string_view text) {
    if (text.empty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // At most two digits get here, so the sum stays below 100: "10" gives 10 and index 9, while
    // "00" gives 0 and is refused.
    const int flight = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
    if (flight < 1 || flight > core::FlightCount) return std::nullopt;
    return flight - 1;
}

}  // namespace brambleton::app
