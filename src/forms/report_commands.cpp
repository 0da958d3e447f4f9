/*
 * Builds a report from the tournament and the windows' box values, either quietly through build
 * or, through run, with messages and the report window. run shows the cautions first, then either
 * the refusal or the report.
 */
#include "forms/report_commands.h"

#include "forms/forms.h"

namespace brambleton::forms {

reports::Outcome ReportCommands::build(reports::Kind kind, reports::Selection selection) const {
    return reports::build(kind, forms_.tournament, forms_.boxValues(), selection);
}

void ReportCommands::run(reports::Kind kind, reports::Selection selection) {
    const reports::KindRow& row = reports::rowOf(kind);
    // Read once, so that the course check and the report work from the same values.
    const reports::BoxValues boxes = forms_.boxValues();

    // A kind that refuses an incomplete course before it starts working
    // leaves the status line untouched then.
    const bool courseCheckFails = row.holeHandicapsFirst && !boxes.holeHdcpComplete;
    if (!courseCheckFails) forms_.FRMGOLF.setStatusWorking(true);

    const reports::Outcome outcome = reports::build(kind, forms_.tournament, boxes, selection);
    for (const std::string& caution : outcome.cautions) forms_.app.messageBox(caution, tui::MsgButtons::OK, "");

    if (outcome.refused()) {
        forms_.app.messageBox(outcome.refusal, tui::MsgButtons::OK, "");
        // Put back only if it was set above.
        if (!courseCheckFails) forms_.FRMGOLF.setStatusWorking(false);
        return;
    }
    const bool early = row.statusBack == reports::StatusBack::BeforeReportWindow;
    // The kind's row decides whether the status line changes back before the report window opens
    // or after it.
    if (early) forms_.FRMGOLF.setStatusWorking(false);
    forms_.frmStanding.showReport(*outcome.report);
    forms_.frmStanding.follow(kind, selection);
    if (!early) forms_.FRMGOLF.setStatusWorking(false);
}

}  // namespace brambleton::forms
