#include "serve/snapshot.h"

#include <algorithm>
#include <array>

#include "reports/kind_names.h"
#include "serve/pages.h"

namespace brambleton::serve {
namespace {

// When a report belongs on the leaderboard.
enum class Shown { Always, WithTeams, WithPar };

struct Section {
    reports::Kind kind;
    std::string_view heading;
    Shown shown;
};

// The one place the leaderboard's list of reports is made, in page order.
constexpr std::array<Section, 10> Sections{{
    {reports::Kind::LowNet, "Low Net", Shown::Always},
    {reports::Kind::LowGross, "Low Gross", Shown::Always},
    {reports::Kind::Stableford, "Stableford", Shown::WithPar},
    {reports::Kind::TeamLowGross, "Team Low Gross", Shown::WithTeams},
    {reports::Kind::TeamLowNet, "Team Low Net", Shown::WithTeams},
    {reports::Kind::BestBall, "Team Best Ball", Shown::WithTeams},
    {reports::Kind::SkinsFixedPot, "Skins - Fixed Pot", Shown::Always},
    {reports::Kind::SkinsCarryover, "Skins - Carryover", Shown::Always},
    {reports::Kind::NetSkinsFixedPot, "Skins - Net - Fixed Pot", Shown::Always},
    {reports::Kind::NetSkinsCarryover, "Skins - Net - Carryover", Shown::Always},
}};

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
    std::vector<Standing> standings;
    for (const Section& section : Sections) {
        if ((section.shown == Shown::WithTeams && !teams) || (section.shown == Shown::WithPar && !par)) continue;
        // The Reports menu's flight items: a flight shows when it has a description.
        for (int index = 0; index <= reports::AllGolfers; ++index) {
            if (index != reports::AllGolfers && boxes.flightDesc.at(static_cast<std::size_t>(index)).empty()) continue;
            standings.push_back({section.kind, reports::nameOf(section.kind), section.heading, index,
                                 reports::build(section.kind, t, boxes, index)});
        }
    }
    return standings;
}

std::shared_ptr<const Snapshot> makeSnapshot(const core::Tournament& t, const reports::BoxValues& boxes,
                                             std::uint64_t version, std::string readFailure) {
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->version = version;
    snapshot->tournament = t;
    snapshot->boxes = boxes;
    snapshot->readFailure = std::move(readFailure);
    snapshot->standings = leaderboardStandings(snapshot->tournament, snapshot->boxes);
    snapshot->standingsHtml = standingsHtml(*snapshot);
    snapshot->indexPage = indexPage(*snapshot);
    snapshot->tvPage = tvPage(*snapshot);
    snapshot->json = standingsJson(*snapshot);
    snapshot->event = serverSentEvent(version, std::to_string(version));
    return snapshot;
}

}  // namespace brambleton::serve
