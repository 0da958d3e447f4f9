#pragma once
// The report window: shows the text of the latest report in a box that cannot
// be typed into, prints it, and saves it as PDF, a web page, CSV or text.

#include <string>
#include <string_view>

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

    // A report arrives: its title becomes the caption, its text the box's
    // text; the window is shown beside the main window (or raised, when it is
    // already open) with the focus in the text so the keys scroll it at once.
    void showReport(std::string_view title, std::string_view text);
    // The same, keeping the report's table for saving as a web page or CSV.
    void showReport(const reports::Report& report);

private:
    void txtGrossScore_KeyPress(int& keyAscii);
    void cmdPrint_Click();
    void cmdExit_Click();
    void cmdSaveAs_Click();

    Forms& forms_;
    reports::Table table_;  // the standings of the report shown
};

}  // namespace brambleton::forms
