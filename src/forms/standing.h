#pragma once
// The report window: shows the text of the latest report in a box that cannot
// be typed into, and prints it.

#include <optional>
#include <string_view>

#include "reports/reports.h"
#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

class FrmStanding final : public tui::Window {
public:
    explicit FrmStanding(Forms& forms);

    tui::TextBox txtGrossScore;
    tui::CommandButton cmdPrint;
    tui::CommandButton cmdExit;

    // A report arrives: its title becomes the caption, its text the box's
    // text; the window is shown beside the main window (or raised, when it is
    // already open) with the focus in the text so the keys scroll it at once.
    void showReport(std::string_view title, std::string_view text);
    // The report shown is this one: after every change to the tournament the
    // open window builds it again (followTournament).
    void follow(reports::Kind kind, int index);
    // The tournament changed: an open window shows the same report and
    // flight as they stand now, at the same top line where the new text is
    // long enough. It neither raises the window nor moves the focus. A report
    // that can no longer be built shows why instead.
    void followTournament();

private:
    void txtGrossScore_KeyPress(int& keyAscii);
    void cmdPrint_Click();
    void cmdExit_Click();

    Forms& forms_;
    struct Followed {
        reports::Kind kind;
        int index;
    };
    std::optional<Followed> followed_;
};

}  // namespace brambleton::forms
