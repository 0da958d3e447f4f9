#pragma once
// The leaderboard's addresses: one row per path, with what it answers. The
// server is handed this table and knows no page of its own.

#include <span>
#include <string>
#include <string_view>

#include "serve/snapshot.h"

namespace brambleton::serve {

struct Route {
    enum class Kind {
        Body,    // the snapshot's body, the same for every request until the next snapshot
        Events,  // Server-Sent Events: the snapshot's event each time a new one is published
    };
    std::string_view path;
    const char* contentType;                       // a literal, handed to the library as it is
    const std::string& (Snapshot::*body)() const;  // a Body's bytes, or the Events' event
    Kind kind = Kind::Body;
};

//   /                the standings page, following /events
//   /tv              the clubhouse television's page
//   /standings.json  every report's table as JSON
//   /standings.html  the sections of "/" alone, which the page fetches after an event
//   /events          Server-Sent Events: the new version after each change
[[nodiscard]] std::span<const Route> leaderboardRoutes();

}  // namespace brambleton::serve
