#include "forms/frmgolf.h"

#include <string>

#include "forms/forms.h"

namespace brambleton::forms {
namespace {

void setMenu(tui::MenuItem& item, std::string_view name, std::string_view caption) {
    item.name = std::string(name);
    item.caption = std::string(caption);
}

std::string bannerText() {
    std::string text = "\r\n";
    text += helpText::ProductName;
    text += "\r\n";
    text += helpText::VersionLine;
    text += "\r\n\r\n";
    text += helpText::MakerLine1;
    text += "\r\n";
    text += helpText::MakerLine2;
    return text;
}

}  // namespace

std::string flightItemCaption(int flight, std::string_view desc) {
    const int number = flight + 1;
    std::string caption = number < 10 ? " " : "";
    caption += std::to_string(number);
    caption += ". ";
    for (char c : desc) {
        caption += c;
        if (c == '&') caption += '&';
    }
    return caption;
}

FrmGolf::FrmGolf(Forms& forms) : tui::Window(forms.app), forms_(forms) {
    caption = "Brambleton";
    rect = {0, 0, 25, 80};
    menuBar = &menuBar_;

    Label1.name = "Label1";
    Label1.rect = {11, 34, 9, 38};
    Label1.caption = bannerText();
    Label1.alignment = tui::Alignment::Center;
    Label1.border = true;
    Label1.useMnemonic = false;
    add(Label1);

    Label2.name = "Label2";
    Label2.rect = {21, 0, 1, 78};
    Label2.caption = std::string(StatusReady);
    Label2.useMnemonic = false;
    add(Label2);

    buildMenus();
}

void FrmGolf::buildMenus() {
    setMenu(mnuFile, "mnuFile", "&File");
    setMenu(mnuFileCreateNew, "mnuFileCreateNew", "Create &New File");
    setMenu(mnuFileOpen, "mnuFileOpen", "&Open Existing File");
    setMenu(mnuFileSaveAs, "mnuFileSaveAs", "&Save");
    setMenu(mnuFileExit, "mnuFileExit", "E&xit");
    mnuFileCreateNew.onClick = [this] { mnuFileCreateNew_Click(); };
    mnuFileOpen.onClick = [this] { mnuFileOpen_Click(); };
    mnuFileSaveAs.onClick = [this] { mnuFileSaveAs_Click(); };
    mnuFileExit.onClick = [this] { mnuFileExit_Click(); };
    mnuFileSaveAs.enabled = false;
    mnuFile.add(mnuFileCreateNew);
    mnuFile.add(mnuFileOpen);
    mnuFile.add(mnuFileSaveAs);
    mnuFile.add(mnuFileExit);

    setMenu(mnuEdit, "mnuEdit", "&Edit");
    setMenu(mnuEditTournament, "mnuEditTournament", "&Tournament Setup");
    setMenu(mnuEditCallaway, "mnuEditCallaway", "Callaway &Hidden Holes");
    setMenu(mnuEditCourse, "mnuEditCourse", "&Course Handicap");
    setMenu(mnuEditGolfersAdd, "mnuEditGolfersAdd", "&Add New Golfers");
    setMenu(mnuEditGolfersEdit, "mnuEditGolfersEdit", "&Edit Existing Golfers");
    mnuEditTournament.onClick = [this] { mnuEditTournament_Click(); };
    mnuEditCallaway.onClick = [this] { mnuEditCallaway_Click(); };
    mnuEditCourse.onClick = [this] { mnuEditCourse_Click(); };
    mnuEditGolfersAdd.onClick = [this] { mnuEditGolfersAdd_Click(); };
    mnuEditGolfersEdit.onClick = [this] { mnuEditGolfersEdit_Click(); };
    mnuEdit.visible = false;
    mnuEdit.add(mnuEditTournament);
    mnuEdit.add(mnuEditCallaway);
    mnuEdit.add(mnuEditCourse);
    mnuEdit.add(mnuEditGolfersAdd);
    mnuEdit.add(mnuEditGolfersEdit);
    setMenu(mnuEditCoursePar, "mnuEditCoursePar", "Course &Par");
    setMenu(mnuEditCompetition, "mnuEditCompetition", "Competition &Options");
    mnuEditCoursePar.onClick = [this] { mnuEditCoursePar_Click(); };
    mnuEditCompetition.onClick = [this] { mnuEditCompetition_Click(); };
    mnuEdit.add(mnuEditCoursePar);
    mnuEdit.add(mnuEditCompetition);

    setMenu(mnuReports, "mnuReports", "&Reports");
    setMenu(mnuReportsLowNet, "mnuReportsLowNet", "Low &Net...");
    setMenu(mnuReportsLowGross, "mnuReportsLowGross", "Low &Gross...");
    setMenu(mnuReportsSkins, "mnuReportsSkins", "&Skins...");
    setMenu(mnuReportsSkinsFixedPot, "mnuReportsSkinsFixedPot", "&Fixed Pot...");
    setMenu(mnuReportsSkinsCarryover, "mnuReportsSkinsCarryover", "&Carryover...");
    setMenu(mnuReportsTeams, "mnuReportsTeams", "&Teams...");
    setMenu(mnuReportsTeamsLowGross, "mnuReportsTeamsLowGross", "Low &Gross");
    setMenu(mnuReportsTeamsLowNet, "mnuReportsTeamsLowNet", "Low &Net");
    setMenu(mnuReportsTeamsBestBall, "mnuReportsTeamsBestBall", "&Best Ball");
    mnuReports.visible = false;
    buildFlightItems(mnuReportsLowNet, mnuReportsLowNetFlight, "mnuReportsLowNetFlight", reports::Kind::LowNet);
    buildFlightItems(mnuReportsLowGross, mnuReportsLowGrossFlight, "mnuReportsLowGrossFlight",
                     reports::Kind::LowGross);
    buildFlightItems(mnuReportsSkinsFixedPot, mnuReportsSkinsFixedPotFlight, "mnuReportsSkinsFixedPotFlight",
                     reports::Kind::SkinsFixedPot);
    buildFlightItems(mnuReportsSkinsCarryover, mnuReportsSkinsCarryoverFlight, "mnuReportsSkinsCarryoverFlight",
                     reports::Kind::SkinsCarryover);
    buildFlightItems(mnuReportsTeamsLowGross, mnuReportsTeamLowGrossFlight, "mnuReportsTeamLowGrossFlight",
                     reports::Kind::TeamLowGross);
    buildFlightItems(mnuReportsTeamsLowNet, mnuReportsTeamLowNetFlight, "mnuReportsTeamLowNetFlight",
                     reports::Kind::TeamLowNet);
    buildFlightItems(mnuReportsTeamsBestBall, mnuReportsTeamBestBallFlight, "mnuReportsTeamBestBallFlight",
                     reports::Kind::BestBall);
    mnuReportsSkins.add(mnuReportsSkinsFixedPot);
    mnuReportsSkins.add(mnuReportsSkinsCarryover);
    mnuReportsTeams.add(mnuReportsTeamsLowGross);
    mnuReportsTeams.add(mnuReportsTeamsLowNet);
    mnuReportsTeams.add(mnuReportsTeamsBestBall);
    mnuReports.add(mnuReportsLowNet);
    mnuReports.add(mnuReportsLowGross);
    mnuReports.add(mnuReportsSkins);
    mnuReports.add(mnuReportsTeams);

    setMenu(mnuReportsStableford, "mnuReportsStableford", "Sta&bleford...");
    setMenu(mnuReportsSkinsNetFixedPot, "mnuReportsSkinsNetFixedPot", "&Net - Fixed Pot");
    setMenu(mnuReportsSkinsNetCarryover, "mnuReportsSkinsNetCarryover", "Net - Carry&over");
    buildFlightItems(mnuReportsStableford, mnuReportsStablefordFlight, "mnuReportsStablefordFlight",
                     reports::Kind::Stableford);
    buildFlightItems(mnuReportsSkinsNetFixedPot, mnuReportsSkinsNetFixedPotFlight, "mnuReportsSkinsNetFixedPotFlight",
                     reports::Kind::NetSkinsFixedPot);
    buildFlightItems(mnuReportsSkinsNetCarryover, mnuReportsSkinsNetCarryoverFlight,
                     "mnuReportsSkinsNetCarryoverFlight", reports::Kind::NetSkinsCarryover);
    mnuReportsSkins.add(mnuReportsSkinsNetFixedPot);
    mnuReportsSkins.add(mnuReportsSkinsNetCarryover);
    mnuReports.add(mnuReportsStableford);

    setMenu(mnuHelp, "mnuHelp", "&Help");
    setMenu(mnuHelpFile, "mnuHelpFile", "&File");
    setMenu(mnuHelpEdit, "mnuHelpEdit", "&Edit");
    setMenu(mnuHelpReports, "mnuHelpReports", "&Reports");
    setMenu(mnuHelpAbout, "mnuHelpAbout", "&About");
    mnuHelpFile.onClick = [this] { mnuHelpFile_Click(); };
    mnuHelpEdit.onClick = [this] { mnuHelpEdit_Click(); };
    mnuHelpReports.onClick = [this] { mnuHelpReports_Click(); };
    mnuHelpAbout.onClick = [this] { mnuHelpAbout_Click(); };
    mnuHelp.add(mnuHelpFile);
    mnuHelp.add(mnuHelpEdit);
    mnuHelp.add(mnuHelpReports);
    mnuHelp.add(mnuHelpAbout);

    menuBar_.add(mnuFile);
    menuBar_.add(mnuEdit);
    menuBar_.add(mnuReports);
    menuBar_.add(mnuHelp);
}

// Elements 0..9 start as "Flight 1".."Flight 10", hidden while no flight is
// described; element 10 runs the report for every golfer and is always shown.
void FrmGolf::buildFlightItems(tui::MenuItem& parent, std::array<tui::MenuItem, FlightItemCount>& items,
                               std::string_view name, reports::Kind kind) {
    for (int i = 0; i < FlightItemCount; ++i) {
        tui::MenuItem& item = items[static_cast<std::size_t>(i)];
        item.name = std::string(name) + "(" + std::to_string(i) + ")";
        if (i == AllGolfersItem) {
            item.caption = " >> All Golfers";
        } else {
            item.caption = "Flight " + std::to_string(i + 1);
            item.visible = false;
        }
        item.onClick = [this, kind, i] { flightItem_Click(kind, i); };
    }
    parent.add(items);
}

std::array<std::array<tui::MenuItem, FlightItemCount>*, 10> FrmGolf::flightArrays() {
    return {&mnuReportsLowNetFlight,       &mnuReportsLowGrossFlight,     &mnuReportsSkinsFixedPotFlight,
            &mnuReportsSkinsCarryoverFlight, &mnuReportsTeamLowGrossFlight, &mnuReportsTeamLowNetFlight,
            &mnuReportsTeamBestBallFlight, &mnuReportsStablefordFlight,   &mnuReportsSkinsNetFixedPotFlight,
            &mnuReportsSkinsNetCarryoverFlight};
}

void FrmGolf::Form_Load() {
    forms_.state.FileName = "Untitled";
    forms_.state.FilePath.clear();
    forms_.state.DataChanged = false;
}

void FrmGolf::applyFlightItemRule(int flight, std::string_view desc) {
    for (auto* items : flightArrays()) {
        tui::MenuItem& item = items->at(static_cast<std::size_t>(flight));
        if (desc.empty()) {
            item.visible = false;
        } else {
            item.visible = true;
            item.caption = flightItemCaption(flight, desc);
        }
    }
}

void FrmGolf::setStatusWorking(bool working) {
    Label2.caption = std::string(working ? StatusWorking : StatusReady);
}

void FrmGolf::showEditAndReports() {
    mnuEdit.visible = true;
    mnuReports.visible = true;
    mnuFileSaveAs.enabled = true;
}

void FrmGolf::hideBanner() { Label1.visible = false; }

// ---- File ----

void FrmGolf::mnuFileCreateNew_Click() { forms_.fileCommands.createNewFile(); }
void FrmGolf::mnuFileOpen_Click() { forms_.fileCommands.openExistingFile(); }
void FrmGolf::mnuFileSaveAs_Click() { forms_.fileCommands.save(); }
void FrmGolf::mnuFileExit_Click() { forms_.fileCommands.exitProgram(); }

// ---- Edit ----

void FrmGolf::mnuEditTournament_Click() { forms_.frmOptions.open(true); }

void FrmGolf::mnuEditCallaway_Click() { forms_.frmCallaway.show(); }

void FrmGolf::mnuEditCourse_Click() { forms_.frmCourseInfo.show(); }

void FrmGolf::mnuEditCoursePar_Click() { forms_.frmCoursePar.open(); }

void FrmGolf::mnuEditCompetition_Click() { forms_.frmCompetition.open(); }

void FrmGolf::mnuEditGolfersAdd_Click() {
    FrmScoreSht& sheet = forms_.frmScoreSht;
    // The sheet can reach this menu while it edits a golfer; switching it to
    // add mode then would store that golfer a second time on Done. The edit
    // is finished first: the sheet only comes to the front.
    if (sheet.isVisible() && forms_.state.EntryMode == "EDIT") {
        forms_.app.beep();
        sheet.show();
        return;
    }
    forms_.state.EntryMode = "INPUT";
    sheet.caption = "Add New Golfers";
    sheet.cmdNext.caption = "&Next Golfer";
    sheet.cmdDone.caption = "&Done";
    sheet.show();
    sheet.txtGlfName.enabled = true;
    sheet.txtGlfName.setFocus();
}

void FrmGolf::mnuEditGolfersEdit_Click() {
    FrmGolferList& list = forms_.frmGolferLIst;
    if (list.NameList.listCount() > 0) list.NameList.setListIndex(0);
    list.show();
}

// ---- Reports ----

void FrmGolf::flightItem_Click(reports::Kind kind, int index) { forms_.reportCommands.run(kind, index); }

// ---- Help ----

void FrmGolf::mnuHelpFile_Click() { forms_.frmHelp.showHelp(helpText::FileCaption, helpText::File); }
void FrmGolf::mnuHelpEdit_Click() { forms_.frmHelp.showHelp(helpText::EditCaption, helpText::Edit); }
void FrmGolf::mnuHelpReports_Click() { forms_.frmHelp.showHelp(helpText::ReportsCaption, helpText::Reports); }

void FrmGolf::mnuHelpAbout_Click() {
    std::string text = "  ";
    text += helpText::ProductName;
    text += "  \r";
    text += helpText::VersionLine;
    text += "\r";
    text += helpText::MakerLine1;
    text += "\r";
    text += helpText::MakerLine2;
    forms_.app.aboutBox(text);
}

}  // namespace brambleton::forms
