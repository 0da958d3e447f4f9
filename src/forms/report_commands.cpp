#include "forms/report_commands.h"

#include "forms/forms.h"

namespace brambleton::forms {
namespace {

// Team Low Net and Best Ball put the status line back as soon as their
// ranking is done, before the text reaches the report window; the others once
// the report window shows it.
bool statusBackBeforeHandOff(reports::Kind kind) {
    return kind == reports::Kind::TeamLowNet || kind == reports::Kind::BestBall;
}

}  // namespace

reports::Outcome ReportCommands::build(reports::Kind kind, int index) const {
    return reports::build(kind, forms_.tournament, forms_.boxValues(), index);
}

void ReportCommands::run(reports::Kind kind, int index) {
    const reports::BoxValues boxes = forms_.boxValues();

    // Best Ball refuses an incomplete course before it starts working; the
    // status line is not touched then.
    const bool courseCheckFails = kind == reports::Kind::BestBall && !boxes.holeHdcpComplete;
    if (!courseCheckFails) forms_.FRMGOLF.setStatusWorking(true);

    const reports::Outcome outcome = reports::build(kind, forms_.tournament, boxes, index);
    for (const std::string& caution : outcome.cautions) forms_.app.messageBox(caution, tui::MsgButtons::OK, "");

    if (outcome.refused()) {
        forms_.app.messageBox(outcome.refusal, tui::MsgButtons::OK, "");
        if (!courseCheckFails) forms_.FRMGOLF.setStatusWorking(false);
        return;
    }
    const bool early = statusBackBeforeHandOff(kind);
    if (early) forms_.FRMGOLF.setStatusWorking(false);
    forms_.frmStanding.showReport(*outcome.report);
    forms_.frmStanding.follow(kind, index);
    if (!early) forms_.FRMGOLF.setStatusWorking(false);
}

}  // namespace brambleton::forms
