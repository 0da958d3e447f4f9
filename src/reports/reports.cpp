#include "reports/reports.h"

namespace brambleton::reports {

Outcome build(Kind kind, const core::Tournament& t, const BoxValues& boxes, int index) {
    switch (kind) {
        case Kind::LowGross: return buildLowGross(t, boxes, index);
        case Kind::LowNet: return buildLowNet(t, boxes, index);
        case Kind::TeamLowGross: return buildTeamLowGross(t, boxes, index);
        case Kind::TeamLowNet: return buildTeamLowNet(t, boxes, index);
        case Kind::BestBall: return buildBestBall(t, boxes, index);
        case Kind::SkinsFixedPot: return buildSkinsFixedPot(t, boxes, index);
        case Kind::SkinsCarryover: return buildSkinsCarryover(t, boxes, index);
    }
    return {};
}

}  // namespace brambleton::reports
