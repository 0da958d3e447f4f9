#pragma once
// The main window FRMGOLF: the full-screen frame with the menu bar, the
// banner and the status line. Every other window is opened from its menus.

#include <array>
#include <string>
#include <string_view>

#include "reports/reports.h"
#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

inline constexpr int FlightItemCount = 11;  // flights 1..10, then " >> All Golfers"
inline constexpr int AllGolfersItem = 10;

// The status line's texts.
inline constexpr std::string_view StatusReady = "  Press Alt to choose commands";
inline constexpr std::string_view StatusWorking = "  Press Alt to choose commands                   **Working**";

class FrmGolf final : public tui::Window {
public:
    explicit FrmGolf(Forms& forms);

    // The load step: a fresh, untitled tournament with nothing to save.
    void Form_Load();

    // Shows or hides element `flight` (0..9) of every report flight
    // arrays: shown, captioned with the flight number right-aligned in two
    // columns, ". " and the description, when desc is not empty; hidden (the
    // caption kept) when it is.
    void applyFlightItemRule(int flight, std::string_view desc);
    // The status line while a report is computed.
    void setStatusWorking(bool working);
    // Once a tournament exists: the Edit and Reports menus and Save.
    void showEditAndReports();
    void hideBanner();

    // Every report's flight array: the seven first reports in the order of
    // the Reports menu, then Stableford and the two net skins games.
    [[nodiscard]] std::array<std::array<tui::MenuItem, FlightItemCount>*, 10> flightArrays();

    tui::Label Label1;  // banner
    tui::Label Label2;  // status line
    tui::MenuItem mnuFile, mnuFileCreateNew, mnuFileOpen, mnuFileSaveAs, mnuFileExit;
    tui::MenuItem mnuFileImport, mnuFileExport;
    tui::MenuItem mnuEdit, mnuEditTournament, mnuEditCallaway, mnuEditCourse, mnuEditGolfersAdd, mnuEditGolfersEdit;
    tui::MenuItem mnuEditCoursePar, mnuEditCompetition, mnuEditTeeSets;
    tui::MenuItem mnuReports, mnuReportsLowNet, mnuReportsLowGross, mnuReportsSkins, mnuReportsSkinsFixedPot,
        mnuReportsSkinsCarryover, mnuReportsTeams, mnuReportsTeamsLowGross, mnuReportsTeamsLowNet,
        mnuReportsTeamsBestBall;
    std::array<tui::MenuItem, FlightItemCount> mnuReportsLowNetFlight, mnuReportsLowGrossFlight,
        mnuReportsSkinsFixedPotFlight, mnuReportsSkinsCarryoverFlight, mnuReportsTeamLowGrossFlight,
        mnuReportsTeamLowNetFlight, mnuReportsTeamBestBallFlight;
    tui::MenuItem mnuReportsStableford, mnuReportsSkinsNetFixedPot, mnuReportsSkinsNetCarryover;
    std::array<tui::MenuItem, FlightItemCount> mnuReportsStablefordFlight, mnuReportsSkinsNetFixedPotFlight,
        mnuReportsSkinsNetCarryoverFlight;
    tui::MenuItem mnuHelp, mnuHelpFile, mnuHelpEdit, mnuHelpReports, mnuHelpAbout;

private:
    tui::MenuBar menuBar_;

    using Click = void (FrmGolf::*)();
    void buildMenus();
    template <typename Parent>
    void addItem(Parent& parent, tui::MenuItem& item, std::string_view itemName, std::string_view itemCaption,
                 Click click = nullptr);
    void buildFlightItems(tui::MenuItem& parent, std::array<tui::MenuItem, FlightItemCount>& items,
                          std::string_view name, reports::Kind kind);

    void mnuFileCreateNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSaveAs_Click();
    void mnuFileExit_Click();
    void mnuFileImport_Click();
    void mnuFileExport_Click();
    void mnuEditTournament_Click();
    void mnuEditCallaway_Click();
    void mnuEditCourse_Click();
    void mnuEditGolfersAdd_Click();
    void mnuEditGolfersEdit_Click();
    void mnuEditCoursePar_Click();
    void mnuEditCompetition_Click();
    void mnuEditTeeSets_Click();
    void flightItem_Click(reports::Kind kind, int index);
    void mnuHelpFile_Click();
    void mnuHelpEdit_Click();
    void mnuHelpReports_Click();
    void mnuHelpAbout_Click();

    Forms& forms_;
};

// The caption of a flight item: " 1. desc" .. "10. desc". An "&" in the
// description is doubled so that it shows as itself, not as an access letter.
[[nodiscard]] std::string flightItemCaption(int flight, std::string_view desc);

}  // namespace brambleton::forms
