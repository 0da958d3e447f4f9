/*
 * Works out which reports a leaderboard shows and makes the page bodies of a snapshot on demand.
 * makeSnapshot only copies its inputs; the work waits in the accessors, each of which runs its
 * builder inside its own MadeOnce. The page builders are handed the snapshot itself, so they can
 * read other accessors, but one that asked for the very value being made would wait on itself.
 */
#include "serve/snapshot.h"

#include "serve/pages.h"

namespace brambleton::serve {
namespace {

// Golfer numbers start at 1. The loop also stops at MaxGolfers, whatever GolferCount says, and the
// team of a deleted golfer does not count.
bool hasTeams(const core::Tournament& t) {
    for (int g = 1; g <= t.GolferCount && g <= core::MaxGolfers; ++g) {
        if (!t.isDeleted(g) && t.GolferTeam.at(static_cast<std::size_t>(g)) > 0) return true;
    }
    return false;
}

}  // namespace

std::vector<Standing> leaderboardStandings(const core::Tournament& t, const reports::BoxValues& boxes) {
    const bool teams = hasTeams(t);
    const bool par = t.hasPar();
    const auto shown = [&](reports::LeaderboardRule rule) {
        switch (rule) {
        case reports::LeaderboardRule::Always: return true;
        case reports::LeaderboardRule::OncePar: return par;
        case reports::LeaderboardRule::WithTeams: return teams;
        case reports::LeaderboardRule::Never: return false;
        }
        return false;
    };
    std::vector<Standing> standings;
    for (const reports::Kind kind : reports::leaderboardOrder()) {
        const reports::KindRow& row = reports::rowOf(kind);
        if (!shown(row.leaderboard.rule)) continue;
        // The Reports menu's flight items: a flight shows when it has a description.
        for (std::size_t item = 0; item < reports::SelectionCount; ++item) {
            const reports::Selection selection = reports::Selection::ofItem(item);
            // The all-golfers item is tested first, so it stays whatever the descriptions hold.
            if (!selection.isAllGolfers() && boxes.flightDesc.at(item).empty()) continue;
            standings.push_back({kind, row.name, row.leaderboard.heading, selection,
                                 reports::reportTitle(kind, boxes, selection),
                                 reports::build(kind, t, boxes, selection)});
        }
    }
    return standings;
}

const std::vector<Standing>& Snapshot::standings() const {
    return standings_.get([this] { return leaderboardStandings(tournament, boxes); });
}
const std::string& Snapshot::standingsHtml() const {
    // The serve:: is needed: inside the member, the bare name would find the member instead of the
    // free function.
    return standingsHtml_.get([this] { return serve::standingsHtml(*this); });
}
const std::string& Snapshot::indexPage() const {
    return indexPage_.get([this] { return serve::indexPage(*this); });
}
const std::string& Snapshot::tvPage() const {
    return tvPage_.get([this] { return serve::tvPage(*this); });
}
const std::string& Snapshot::json() const {
    return json_.get([this] { return standingsJson(*this); });
}
const std::string& Snapshot::event() const {
    // Needs the version alone, so announcing a snapshot builds no report.
    return event_.get([this] { return serverSentEvent(version, std::to_string(version)); });
}

std::shared_ptr<const Snapshot> makeSnapshot(const core::Tournament& t, const reports::BoxValues& boxes,
                                             std::uint64_t version, std::string readFailure) {
    // Filled while still non-const; callers receive it as const, so these fields must all be set
    // here.
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->version = version;
    snapshot->tournament = t;
    snapshot->boxes = boxes;
    snapshot->readFailure = std::move(readFailure);
    return snapshot;
}

}  // namespace brambleton::serve
