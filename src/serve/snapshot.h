#pragma once
// What the leaderboard shows at one moment: an immutable value made from a
// copy of the tournament after each stored change, with every page body built
// once. The server hands the same snapshot to every request until the next
// one replaces it, and never looks at the live tournament.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tournament.h"
#include "reports/kinds.h"

namespace brambleton::serve {

// One report of the leaderboard: a kind for one flight or for all golfers,
// in the order the page shows them.
struct Standing {
    reports::Kind kind{};
    std::string_view kindName;  // as the report command spells it
    std::string_view heading;   // the section heading on the page
    reports::Selection selection = reports::AllGolfers;
    std::string title;  // the report's title, also when it is refused
    reports::Outcome outcome;
};

struct Snapshot {
    std::uint64_t version = 0;
    core::Tournament tournament;
    reports::BoxValues boxes;
    std::string readFailure;  // why the followed file could not be read; empty when it could
    std::vector<Standing> standings;

    // The page bodies, built once.
    std::string indexPage;      // "/"
    std::string tvPage;         // "/tv"
    std::string json;           // "/standings.json"
    std::string standingsHtml;  // "/standings.html": the sections of "/" alone, which a page fetches after an event
    std::string event;          // the Server-Sent Event that names this version
};

// The reports the leaderboard shows, in the order of the kinds' leaderboard
// positions, each kind under its leaderboard rule (once some par is entered,
// when any golfer has a team, ...); each for every flight the Reports menu
// shows (a flight with a description), then for all golfers.
std::vector<Standing> leaderboardStandings(const core::Tournament& t, const reports::BoxValues& boxes);

// Builds the reports and the page bodies for a copy of t and boxes.
std::shared_ptr<const Snapshot> makeSnapshot(const core::Tournament& t, const reports::BoxValues& boxes,
                                             std::uint64_t version, std::string readFailure = {});

}  // namespace brambleton::serve
