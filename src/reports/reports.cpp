/*
 * Copies a tournament's window-box values; a single zero among the hole handicaps is enough to
 * make holeHdcpComplete false.
 */
#include "reports/reports.h"

#include <algorithm>
#include <cstdint>

namespace brambleton::reports {

BoxValues boxValuesOf(const core::Tournament& t) {
    BoxValues boxes;
    boxes.flightDesc = t.FlightDesc;
    boxes.skinAmount = t.SkinAmount;
    boxes.holeHdcpComplete = std::none_of(t.HoleHdcp.begin(), t.HoleHdcp.end(), [](std::int16_t h) { return h == 0; });
    return boxes;
}

}  // namespace brambleton::reports
