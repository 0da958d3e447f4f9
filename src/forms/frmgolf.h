#pragma once
// Stub: being written.

#include <array>

#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

class FrmGolf final : public tui::Window {
public:
    explicit FrmGolf(Forms& forms);

    tui::MenuBar menuBar_;
    tui::Label Label1;
    tui::Label Label2;
    tui::MenuItem mnuFile, mnuFileCreateNew, mnuFileOpen, mnuFileSaveAs, mnuFileExit;
    tui::MenuItem mnuEdit, mnuEditTournament, mnuEditCallaway, mnuEditCourse, mnuEditGolfersAdd, mnuEditGolfersEdit;
    tui::MenuItem mnuReports, mnuReportsLowNet, mnuReportsLowGross, mnuReportsSkins, mnuReportsSkinsFixedPot, mnuReportsSkinsCarryover, mnuReportsTeams, mnuReportsTeamsLowGross, mnuReportsTeamsLowNet, mnuReportsTeamsBestBall;
    std::array<tui::MenuItem, 11> mnuReportsLowNetFlight, mnuReportsLowGrossFlight, mnuReportsSkinsFixedPotFlight, mnuReportsSkinsCarryoverFlight, mnuReportsTeamLowGrossFlight, mnuReportsTeamLowNetFlight, mnuReportsTeamBestBallFlight;
    tui::MenuItem mnuHelp, mnuHelpFile, mnuHelpEdit, mnuHelpReports, mnuHelpAbout;

private:
    Forms& forms_;
};

}  // namespace brambleton::forms
