#pragma once
// The leaderboard's page bodies, made from a snapshot's standings. Texts of
// the tournament are code page 437; every page is UTF-8 and every text in it
// is escaped for where it stands.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "serve/snapshot.h"

namespace brambleton::serve {

// The sections of "/": the tournament name, the read failure if any, then one
// section per report kind with its flights and all golfers.
std::string standingsHtml(const Snapshot& snapshot);

// "/": the sections inside a page that follows /events and, without scripts,
// refreshes itself every 30 seconds.
std::string indexPage(const Snapshot& snapshot);

// "/tv": the same sections, one flight's report at a time in large type,
// turning to the next every `every` seconds (the page reads ?every=N itself).
std::string tvPage(const Snapshot& snapshot);

// "/standings.json".
std::string standingsJson(const Snapshot& snapshot);

// A Server-Sent Event named "standings" with the given id and data (each line
// of data becomes one "data:" line).
std::string serverSentEvent(std::uint64_t id, std::string_view data);

}  // namespace brambleton::serve
