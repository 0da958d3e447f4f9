#pragma once
// What the leaderboard shows at one moment: an immutable value made from a
// copy of the tournament after each stored change, with every page body built
// once, when first wanted. The server hands the same snapshot to every request until the next
// one replaces it, and never looks at the live tournament.

#include <cstdint>
#include <memory>
#include <mutex>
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

// A value made on its first use, once, by whichever thread asks first; a
// thread that asks meanwhile waits for it. A make that throws leaves it to
// the next use.
template <typename T>
class MadeOnce {
public:
    template <typename Make>
    const T& get(Make&& make) const {
        std::call_once(once_, [&] { value_ = std::forward<Make>(make)(); });
        return value_;
    }

private:
    mutable std::once_flag once_;
    mutable T value_{};
};

// The tournament is set before the snapshot is shared, and never after. The
// reports and the page bodies are built from it on their first use: a save's
// event goes out at once, and each body is made by the first request for it
// (or by the server ahead of that), never twice.
struct Snapshot {
    std::uint64_t version = 0;
    core::Tournament tournament;
    reports::BoxValues boxes;
    std::string readFailure;  // why the followed file could not be read; empty when it could

    [[nodiscard]] const std::vector<Standing>& standings() const;
    [[nodiscard]] const std::string& indexPage() const;      // "/"
    [[nodiscard]] const std::string& tvPage() const;         // "/tv"
    [[nodiscard]] const std::string& json() const;           // "/standings.json"
    [[nodiscard]] const std::string& standingsHtml() const;  // "/standings.html": the sections of "/" alone,
                                                             // which a page fetches after an event
    [[nodiscard]] const std::string& event() const;          // the Server-Sent Event that names this version

    // Standings of one's own in place of the leaderboard's, for a snapshot
    // put together by hand; before any other use.
    void useStandings(std::vector<Standing> standings) const {
        standings_.get([&] { return std::move(standings); });
    }

private:
    MadeOnce<std::vector<Standing>> standings_;
    MadeOnce<std::string> indexPage_, tvPage_, json_, standingsHtml_, event_;
};

// The reports the leaderboard shows, in the order of the kinds' leaderboard
// positions, each kind under its leaderboard rule (once some par is entered,
// when any golfer has a team, ...); each for every flight the Reports menu
// shows (a flight with a description), then for all golfers.
std::vector<Standing> leaderboardStandings(const core::Tournament& t, const reports::BoxValues& boxes);

// A snapshot of a copy of t and boxes; its reports and bodies come on first use.
std::shared_ptr<const Snapshot> makeSnapshot(const core::Tournament& t, const reports::BoxValues& boxes,
                                             std::uint64_t version, std::string readFailure = {});

}  // namespace brambleton::serve
