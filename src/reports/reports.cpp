/*
 * Entry point for the reports: boxValuesOf derives the box values from a tournament, and build
 * passes them with the tournament and menu index to the builder for the kind.
 */
#include "reports/reports.h"

#include <algorithm>
#include <cstdint>

namespace brambleton::reports {

BoxValues boxValuesOf(const core::Tournament& t) {
    BoxValues boxes;
    boxes.flightDesc = t.FlightDesc;
    boxes.skinAmount = t.SkinAmount;
    // One hole handicap of 0 makes this false, and the net skins games then refuse to build.
    boxes.holeHdcpComplete = std::none_of(t.HoleHdcp.begin(), t.HoleHdcp.end(), [](std::int16_t h) { return h == 0; });
    return boxes;
}

Outcome build(Kind kind, const core::Tournament& t, const BoxValues& boxes, int index) {
    switch (kind) {
    case Kind::LowGross: return buildLowGross(t, boxes, index);
    case Kind::LowNet: return buildLowNet(t, boxes, index);
    case Kind::TeamLowGross: return buildTeamLowGross(t, boxes, index);
    case Kind::TeamLowNet: return buildTeamLowNet(t, boxes, index);
    case Kind::BestBall: return buildBestBall(t, boxes, index);
    case Kind::SkinsFixedPot: return buildSkinsFixedPot(t, boxes, index);
    case Kind::SkinsCarryover: return buildSkinsCarryover(t, boxes, index);
    case Kind::Stableford: return buildStableford(t, boxes, index);
    case Kind::NetSkinsFixedPot: return buildNetSkinsFixedPot(t, boxes, index);
    case Kind::NetSkinsCarryover: return buildNetSkinsCarryover(t, boxes, index);
    }
    // Reached only by a value that is no enumerator; the empty Outcome counts as refused, with no
    // message.
    return {};
}

}  // namespace brambleton::reports
