/*
 * Both functions work from the kind's row in the Kinds table: one joins its title text to the
 * selected flight's description, the other calls its builder.
 */
#include "reports/kinds.h"

namespace brambleton::reports {

std::string reportTitle(Kind kind, const BoxValues& boxes, Selection selection) {
    const KindRow& row = rowOf(kind);
    if (selection.isAllGolfers()) return std::string(row.allGolfersTitle);
    std::string title = boxes.flightDesc.at(static_cast<std::size_t>(selection.flightIndex()));
    title.append(row.flightTitle);
    return title;
}

Outcome build(Kind kind, const core::Tournament& t, const BoxValues& boxes, Selection selection) {
    return rowOf(kind).build(t, boxes, selection);
}

}  // namespace brambleton::reports
