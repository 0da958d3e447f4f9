#pragma once
// The report window: shows the text of the latest report in a box that cannot
// be typed into, prints it, and saves it as PDF, a web page, CSV or text.

#include <optional>
#include <string>
#include <string_view>

#include "print/print_service.h"
#include "reports/kinds.h"
#include "reports/reports.h"
#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

// The name Save As offers: the tournament file's name without its extension,
// "-", the report title without surrounding blanks, ".pdf" (UTF-8; a "/" in
// the title becomes "-").
std::string offeredReportFileName(std::string_view tournamentFileName, std::string_view title);

class FrmStanding final : public tui::Window {
public:
    explicit FrmStanding(Forms& forms);

    tui::TextBox txtGrossScore;
    tui::CommandButton cmdPrint;
    tui::CommandButton cmdExit;
    tui::CommandButton cmdSaveAs;

    // A report arrives: the window holds it, its title becomes the caption,
    // its text the box's text; the window is shown beside the main window (or
    // raised, when it is already open) with the focus in the text so the keys
    // scroll it at once. Print and Save As use the report held, never the
    // box's text.
    void showReport(const reports::Report& report);
    // The report shown is this one: after every change to the tournament the
    // open window builds it again (followTournament).
    void follow(reports::Kind kind, reports::Selection selection);
    // The tournament changed: an open window shows the same report and
    // flight as they stand now, at the same top line where the new text is
    // long enough. It neither raises the window nor moves the focus. A report
    // that can no longer be built shows why instead, and Print and Save As
    // then show that reason and neither print nor write.
    void followTournament();

private:
    void txtGrossScore_KeyPress(int& keyAscii);
    void cmdPrint_Click();
    void cmdExit_Click();
    void cmdSaveAs_Click();
    void showPrintFailure(std::string_view reason);

    Forms& forms_;
    struct Followed {
        reports::Kind kind;
        reports::Selection selection;
    };
    std::optional<Followed> followed_;
    reports::Outcome shown_;       // the report shown, or why it can no longer be built
    print::Choices printChoices_;  // the Print dialog's queue and documents while the program runs
};

}  // namespace brambleton::forms
