#pragma once
// Small tournaments built in code for the report tests.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/tournament.h"
#include "reports/kinds.h"

namespace brambleton::reports::testing {

using Card = std::array<std::int16_t, core::HoleCount>;

// Eighteen holes of the same score.
inline Card flatCard(int score) {
    Card card{};
    card.fill(static_cast<std::int16_t>(score));
    return card;
}

// card with the given holes (numbered 1..18) changed.
inline Card withHoles(Card card, std::initializer_list<std::pair<int, int>> holes) {
    for (auto [hole, score] : holes) card.at(static_cast<std::size_t>(hole - 1)) = static_cast<std::int16_t>(score);
    return card;
}

// A card whose total is typed into the box of hole 1.
inline Card totalOnly(int total) { return withHoles(Card{}, {{1, total}}); }

struct Golfer {
    std::string name;
    Card card = flatCard(4);
    int handicap = 0;
    int team = 0;
    int flight = 1;
    int skins = 0;  // 0 = plays skins
};

inline core::Tournament makeTournament(const std::vector<Golfer>& golfers) {
    core::Tournament t;
    t.TournamentName = "Spring Open";
    t.HiddenHole = {core::NoHiddenHole, core::NoHiddenHole, core::NoHiddenHole};
    for (std::size_t h = 0; h < t.HoleHdcp.size(); ++h) t.HoleHdcp[h] = static_cast<std::int16_t>(h + 1);
    std::size_t slot = 0;
    for (const Golfer& golfer : golfers) {
        ++slot;
        t.GolferName.at(slot) = golfer.name;
        t.GolferHdcp.at(slot) = static_cast<std::int16_t>(golfer.handicap);
        t.GolferTeam.at(slot) = static_cast<std::int16_t>(golfer.team);
        t.GolferFlight.at(slot) = static_cast<std::int16_t>(golfer.flight);
        t.SkinsPlayer.at(slot) = static_cast<std::int16_t>(golfer.skins);
        t.HoleScore.at(slot) = golfer.card;
    }
    t.GolferCount = static_cast<std::int16_t>(golfers.size());
    return t;
}

// Eight golfers across two flights, with a Callaway golfer (hole 5 hidden), a
// deleted golfer with the lowest gross, a golfer without a team who does not
// play skins, a negative handicap and a name longer than every name field.
inline core::Tournament goldenTournament() {
    core::Tournament t = makeTournament({
        {"Ann Archer", Card{4, 5, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}, 10, 1, 1, 0},
        {"Bob Baker", Card{5, 5, 5, 5, 8, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 999, 1, 1, 0},
        {"Carla Castellanos-Whitfield", Card{5, 6, 4, 5, 6, 5, 4, 5, 6, 5, 5, 4, 6, 5, 5, 4, 5, 3}, 18, 2, 2, 0},
        {"deleted", flatCard(3), 5, 199, 1, 0},
        {"Dan Dunn", Card{6, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 0, 0, 1, 1},
        {"Eve Evans", Card{6, 6, 5, 5, 7, 6, 5, 5, 6, 6, 5, 2, 7, 5, 6, 5, 6, 6}, 22, 2, 2, 0},
        {"Fay Fox", Card{4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}, -2, 3, 2, 0},
        {"Gus Grant", Card{5, 5, 4, 4, 6, 5, 2, 4, 5, 4, 5, 4, 5, 5, 5, 4, 5, 5}, 15, 3, 1, 0},
    });
    t.HiddenHole = {4, core::NoHiddenHole, core::NoHiddenHole};
    return t;
}

// Tee set tee (1..10) with a name, a rating in tenths and a slope: par 4 on
// every hole, 5 on the first parFives, and the course's stroke indexes.
inline void defineTee(core::Tournament& t, int tee, std::string name, int rating, int slope, int parFives = 0) {
    core::TeeSet& set = t.TeeSets.at(static_cast<std::size_t>(tee - 1));
    set.Name = std::move(name);
    set.Rating = static_cast<std::int16_t>(rating);
    set.Slope = static_cast<std::int16_t>(slope);
    for (std::size_t h = 0; h < core::HoleCount; ++h) {
        set.Par[h] = static_cast<std::int16_t>(h < static_cast<std::size_t>(parFives) ? 5 : 4);
    }
}

// Golfer slot g gets a Handicap Index in tenths on tee.
inline void giveIndex(core::Tournament& t, int g, int tenths, int tee) {
    t.GolferIndex.at(static_cast<std::size_t>(g)) = static_cast<std::int16_t>(tenths);
    t.GolferTee.at(static_cast<std::size_t>(g)) = static_cast<std::int16_t>(tee);
}

inline BoxValues boxesWith(std::string skinAmount = "10.00") {
    BoxValues boxes;
    boxes.flightDesc.at(0) = "Men";
    boxes.flightDesc.at(1) = "Ladies";
    boxes.skinAmount = std::move(skinAmount);
    return boxes;
}

// The report's lines, split at CR LF (a text ending with a line end gives no
// empty last line).
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The golfer names in the order the report lists them: every line that holds
// one of the names gives each name it holds.
inline std::vector<std::string> namesInOrder(const std::string& text, const std::vector<std::string>& names) {
    std::vector<std::string> order;
    for (const std::string& line : linesOf(text)) {
        for (const std::string& name : names) {
            if (line.find(name) != std::string::npos) order.push_back(name);
        }
    }
    return order;
}

}  // namespace brambleton::reports::testing
