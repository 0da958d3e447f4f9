#pragma once
// The main window FRMGOLF: the full-screen frame with the menu bar, the
// banner and the status line. Every other window is opened from its menus.

#include <array>
#include <string>
#include <string_view>

#include "reports/kinds.h"
#include "tui/tui.h"

namespace brambleton::forms {

class Forms;

// A report's flight items: flights 1..10, then " >> All Golfers", one per
// selection (reports::Selection::itemIndex).
inline constexpr std::size_t FlightItemCount = reports::SelectionCount;
using FlightItems = std::array<tui::MenuItem, FlightItemCount>;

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

    // Every report's flight array, in the order of the kinds' rows.
    [[nodiscard]] std::array<FlightItems*, reports::KindCount> flightArrays();
    // The flight items of one kind.
    [[nodiscard]] FlightItems& flightItems(reports::Kind kind);

    tui::Label Label1;  // banner
    tui::Label Label2;  // status line
    tui::MenuItem mnuFile, mnuFileCreateNew, mnuFileOpen, mnuFileSaveAs, mnuFileExit;
    tui::MenuItem mnuFileImport, mnuFileExport;
    tui::MenuItem mnuEdit, mnuEditTournament, mnuEditCallaway, mnuEditCourse, mnuEditGolfersAdd, mnuEditGolfersEdit;
    tui::MenuItem mnuEditCoursePar, mnuEditCompetition, mnuEditTeeSets, mnuEditBestN;
    // The Reports menu and its submenus; each kind's item (named and placed by
    // its row of reports::Kinds) and its flight items, in the rows' order.
    tui::MenuItem mnuReports, mnuReportsSkins, mnuReportsTeams;
    std::array<tui::MenuItem, reports::KindCount> mnuReportsKind;
    std::array<FlightItems, reports::KindCount> mnuReportsKindFlight;
    tui::MenuItem mnuHelp, mnuHelpFile, mnuHelpEdit, mnuHelpReports, mnuHelpAbout;

private:
    tui::MenuBar menuBar_;

    using Click = void (FrmGolf::*)();
    void buildMenus();
    void buildReportMenus();
    [[nodiscard]] tui::MenuItem& reportMenu(reports::ReportMenu menu);
    template <typename Parent>
    void addItem(Parent& parent, tui::MenuItem& item, std::string_view itemName, std::string_view itemCaption,
                 Click click = nullptr);
    void buildFlightItems(tui::MenuItem& parent, FlightItems& items, std::string_view name, reports::Kind kind);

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
    void mnuEditBestN_Click();
    void flightItem_Click(reports::Kind kind, reports::Selection selection);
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
