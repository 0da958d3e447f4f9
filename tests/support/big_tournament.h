/*
 * Builds a tournament by plain arithmetic on the golfer's number, with no random source, so names,
 * handicaps, teams, flights and scores come out equal in every run. The remainders use different
 * divisors, which mixes deleted golfers, Callaway handicaps and skins players across flights and
 * teams. A second function takes such a tournament by value and returns it with the Callaway
 * handicaps replaced, leaving the caller's own unchanged.
 */
#pragma once
// A full tournament of 200 golfers (some deleted, some with the Callaway
// handicap 999, five flights, three hidden holes), the same every time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/tournament.h"

namespace brambleton::fixtures {

inline core::Tournament makeBigTournament() {
    using core::Tournament;
    static constexpr std::array<const char*, 10> first = {"Alice", "Bob",   "Carol", "David", "Emma",
                                                          "Frank", "Grace", "Henry", "Irene", "Jack"};
    static constexpr std::array<const char*, 20> last = {
        "Fairway",  "Bunker", "Green", "Birdie", "Eagle",  "Parsons", "Wedge", "Driver", "Links",   "Heath",
        "Holloway", "Marsh",  "Brook", "Ashby",  "Thorne", "Wexley",  "Crane", "Dalton", "Fenwick", "Garrick"};
    // Serves only to shape the scores below; it is not stored in the tournament.
    static constexpr std::array<std::int16_t, core::HoleCount> par = {4, 5, 3, 4, 4, 3, 5, 4, 4,
                                                                      4, 3, 5, 4, 4, 3, 4, 5, 4};

    Tournament t;
    t.TournamentName = "Brambleton Club Championship";
    t.SkinAmount = "    10.00";
    t.FlightDesc[0] = "Championship";
    t.FlightDesc[1] = "First Flight";
    t.FlightDesc[2] = "Second Flight";
    t.FlightDesc[3] = "Seniors";
    t.FlightDesc[4] = "Ladies";
    // Each rank from 1 to 18 occurs once, so the course is complete, which Best Ball needs.
    t.HoleHdcp = {7, 15, 3, 11, 1, 17, 9, 13, 5, 8, 16, 4, 12, 2, 18, 10, 14, 6};
    t.HiddenHole = {2, 9, 15};
    t.GolferCount = core::MaxGolfers;
    // Golfers are numbered from 1; slot 0 gets no golfer.
    for (std::size_t g = 1; g <= core::MaxGolfers; ++g) {
        const bool deleted = g % 25 == 0;
        // The first name changes with every golfer and the last name after every ten, so the 10 x
        // 20 pairs don't repeat within 200 golfers. Golfer 12 is "Carol Bunker".
        t.GolferName[g] = deleted ? std::string(core::DeletedName)
                                  : std::string(first[g % first.size()]) + " " + last[(g / first.size()) % last.size()];
        // Golfers not divisible by 7 get 0 to 36: golfer 6 gets 42 % 37 = 5.
        t.GolferHdcp[g] = static_cast<std::int16_t>(g % 7 == 0 ? core::CallawayHandicap : (g * 7) % 37);
        // Neighbours share a team: golfers 1 and 2 are team 1, 3 and 4 team 2. A deleted golfer
        // leaves the partner alone, as 25 does to 26 in team 13.
        t.GolferTeam[g] = static_cast<std::int16_t>(deleted ? core::DeletedTeam : (g + 1) / 2);
        t.GolferFlight[g] = static_cast<std::int16_t>(1 + g % 5);
        t.SkinsPlayer[g] = static_cast<std::int16_t>(g % 3 == 0 ? 1 : 0);
        for (std::size_t h = 0; h < core::HoleCount; ++h) {
            // Scores run from one under par to three over. Golfer 1 on the first hole has 31 % 5 =
            // 1, so 4 - 1 + 1 = 4.
            t.HoleScore[g][h] = static_cast<std::int16_t>(par[h] - 1 + static_cast<int>((g * 31 + h * 17) % 5));
        }
    }
    return t;
}

// Best Ball refuses Callaway handicaps: the same tournament with those golfers
// given an ordinary one.
inline core::Tournament withoutCallaway(core::Tournament t) {
    for (auto& handicap : t.GolferHdcp) {
        if (handicap == core::CallawayHandicap) handicap = 18;
    }
    return t;
}

}  // namespace brambleton::fixtures
