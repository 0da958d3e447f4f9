/*
 * Ties each path to a content type and a Snapshot member function; only /events overrides the
 * default kind, Body.
 */
#include "serve/routes.h"

#include <array>

namespace brambleton::serve {

std::span<const Route> leaderboardRoutes() {
    // Static, because the returned span points into this array and outlives the call.
    static constexpr std::array<Route, 5> Routes{{
        {"/", "text/html; charset=utf-8", &Snapshot::indexPage},
        {"/tv", "text/html; charset=utf-8", &Snapshot::tvPage},
        {"/standings.json", "application/json", &Snapshot::json},
        {"/standings.html", "text/html; charset=utf-8", &Snapshot::standingsHtml},
        {"/events", "text/event-stream; charset=utf-8", &Snapshot::event, Route::Kind::Events},
    }};
    return Routes;
}

}  // namespace brambleton::serve
