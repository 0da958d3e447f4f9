/*
 * Lays out the program's main screen and turns menu choices into calls on the other windows and
 * command objects, which are reached through the shared Forms object. The constructor places the
 * banner and status line, then buildMenus links the fixed items, while buildReportMenus makes the
 * Reports menu from the tables in reports. Each report kind gets an item with its own array of
 * flight items, whose clicks meet in flightItem_Click. Edit, Reports and Save start out of reach
 * until showEditAndReports is called, and flights stay hidden until applyFlightItemRule is given
 * their descriptions.
 */
#include "forms/frmgolf.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "forms/forms.h"

namespace brambleton::forms {
namespace {

// Gives six lines when each part is a single line: a blank one, the product, the version, another
// blank one and two maker lines. Inside its border the nine-row Label1 has room for them, so a
// longer text needs a taller rectangle.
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

// Flights count from 0 here but from 1 on the screen. Flight 0 with "A&B" gives " 1. A&&B", and
// flight 9 gives "10. A&&B"; the leading blank keeps the dots of one-digit and two-digit numbers
// in the same column.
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
    // Rectangles are written as top, left, height, width: here 25 rows of 80 columns from the top
    // left corner.
    rect = {0, 0, 25, 80};
    menuBar = &menuBar_;

    Label1.name = "Label1";
    Label1.rect = {11, 34, 9, 38};
    Label1.caption = bannerText();
    Label1.alignment = tui::Alignment::Center;
    Label1.border = true;
    // The banner shows its text as it stands, so an "&" in a product or maker line is not taken
    // for an access letter.
    Label1.useMnemonic = false;
    add(Label1);

    Label2.name = "Label2";
    Label2.rect = {21, 0, 1, 78};
    Label2.caption = std::string(StatusReady);
    Label2.useMnemonic = false;
    add(Label2);

    buildMenus();
}

// Names and captions one item and links it last under its parent (the bar or
// a menu); `click`, when given, is the handler the item runs when chosen.
template <typename Parent>
void FrmGolf::addItem(Parent& parent, tui::MenuItem& item, std::string_view itemName, std::string_view itemCaption,
                      Click click) {
    item.name = std::string(itemName);
    item.caption = std::string(itemCaption);
    // The handler keeps the address of this window, so the window must neither move nor go away
    // while its items can be chosen. Without a click the item's onClick is left alone, as for the
    // menus and the report kinds, which only hold other items.
    if (click != nullptr) item.onClick = [this, click] { (this->*click)(); };
    parent.add(item);
}

void FrmGolf::buildMenus() {
    addItem(menuBar_, mnuFile, "mnuFile", "&File");
    addItem(mnuFile, mnuFileCreateNew, "mnuFileCreateNew", "Create &New File", &FrmGolf::mnuFileCreateNew_Click);
    addItem(mnuFile, mnuFileOpen, "mnuFileOpen", "&Open Existing File", &FrmGolf::mnuFileOpen_Click);
    addItem(mnuFile, mnuFileSaveAs, "mnuFileSaveAs", "&Save", &FrmGolf::mnuFileSaveAs_Click);
    addItem(mnuFile, mnuFileExit, "mnuFileExit", "E&xit", &FrmGolf::mnuFileExit_Click);
    // Save stays in sight but cannot be chosen until showEditAndReports enables it.
    mnuFileSaveAs.enabled = false;
    addItem(mnuFile, mnuFileImport, "mnuFileImport", "&Import Golfers...", &FrmGolf::mnuFileImport_Click);
    addItem(mnuFile, mnuFileExport, "mnuFileExport", "&Export Golfers...", &FrmGolf::mnuFileExport_Click);

    addItem(menuBar_, mnuEdit, "mnuEdit", "&Edit");
    addItem(mnuEdit, mnuEditTournament, "mnuEditTournament", "&Tournament Setup", &FrmGolf::mnuEditTournament_Click);
    addItem(mnuEdit, mnuEditCallaway, "mnuEditCallaway", "Callaway &Hidden Holes", &FrmGolf::mnuEditCallaway_Click);
    addItem(mnuEdit, mnuEditCourse, "mnuEditCourse", "&Course Handicap", &FrmGolf::mnuEditCourse_Click);
    addItem(mnuEdit, mnuEditGolfersAdd, "mnuEditGolfersAdd", "&Add New Golfers", &FrmGolf::mnuEditGolfersAdd_Click);
    addItem(mnuEdit, mnuEditGolfersEdit, "mnuEditGolfersEdit", "&Edit Existing Golfers",
            &FrmGolf::mnuEditGolfersEdit_Click);
    // Hides the whole Edit menu, including the items linked below, until showEditAndReports.
    mnuEdit.visible = false;
    addItem(mnuEdit, mnuEditCoursePar, "mnuEditCoursePar", "Course &Par", &FrmGolf::mnuEditCoursePar_Click);
    addItem(mnuEdit, mnuEditCompetition, "mnuEditCompetition", "Competition &Options",
            &FrmGolf::mnuEditCompetition_Click);
    addItem(mnuEdit, mnuEditTeeSets, "mnuEditTeeSets", "Tee &Sets...", &FrmGolf::mnuEditTeeSets_Click);
    addItem(mnuEdit, mnuEditBestN, "mnuEditBestN", "&Best N Per Hole...", &FrmGolf::mnuEditBestN_Click);

    addItem(menuBar_, mnuReports, "mnuReports", "&Reports");
    // The submenus and kinds are linked under mnuReports here; hiding that one item afterwards
    // puts all of them out of reach together.
    buildReportMenus();
    mnuReports.visible = false;

    addItem(menuBar_, mnuHelp, "mnuHelp", "&Help");
    addItem(mnuHelp, mnuHelpFile, "mnuHelpFile", "&File", &FrmGolf::mnuHelpFile_Click);
    addItem(mnuHelp, mnuHelpEdit, "mnuHelpEdit", "&Edit", &FrmGolf::mnuHelpEdit_Click);
    addItem(mnuHelp, mnuHelpReports, "mnuHelpReports", "&Reports", &FrmGolf::mnuHelpReports_Click);
    addItem(mnuHelp, mnuHelpAbout, "mnuHelpAbout", "&About", &FrmGolf::mnuHelpAbout_Click);
}

// Turns a menu named in the report tables into the item that stands for it. Reports leaves the
// switch and shares the last return, so a new submenu needs its own case here, or its items would
// land directly in the Reports menu.
tui::MenuItem& FrmGolf::reportMenu(reports::ReportMenu menu) {
    switch (menu) {
    case reports::ReportMenu::Skins: return mnuReportsSkins;
    case reports::ReportMenu::Teams: return mnuReportsTeams;
    case reports::ReportMenu::Reports: break;
    }
    return mnuReports;
}

// The items of the Reports menu and its submenus from the kinds' rows: each
// menu's items (kinds and submenus) in the order of their positions, then
// each kind's flight items.
void FrmGolf::buildReportMenus() {
    // Pairs a row of the tables with the item it describes, so that submenus and kinds can be
    // sorted together although they come from two tables. Both pointers only refer to their
    // objects: the rows belong to reports, the items to this window.
    struct Entry {
        const reports::MenuPlace* place;
        tui::MenuItem* item;
    };
    std::vector<Entry> entries;
    entries.reserve(reports::ReportSubmenus.size() + reports::KindCount);
    for (const reports::ReportSubmenu& submenu : reports::ReportSubmenus) {
        entries.push_back({&submenu.place, &reportMenu(submenu.menu)});
    }
    for (std::size_t k = 0; k < reports::KindCount; ++k)
        entries.push_back({&reports::Kinds[k].menu, &mnuReportsKind[k]});
    // addItem links each item last under its parent, so the order on the screen is the order of
    // this list. Sorting by parent and then position lets a submenu stand between two kinds:
    // positions 1 (kind), 2 (submenu) and 3 (kind) under one parent come out in just that order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::pair(a.place->parent, a.place->position) < std::pair(b.place->parent, b.place->position);
    });
    for (const Entry& entry : entries) {
        // No click is passed, so a kind's own item runs nothing; the report starts from one of the
        // flight items below it.
        addItem(reportMenu(entry.place->parent), *entry.item, entry.place->itemName, entry.place->caption);
    }
    for (std::size_t k = 0; k < reports::KindCount; ++k) {
        const reports::KindRow& row = reports::Kinds[k];
        // Row k, item k and flight array k belong together. The click handlers get row.kind, while
        // flightItems finds the array by the number of the kind, so the rows must stand in the
        // order of the kind's values.
        buildFlightItems(mnuReportsKind[k], mnuReportsKindFlight[k], std::string(row.menu.itemName) + "Flight",
                         row.kind);
    }
}

// Elements 0..9 start as "Flight 1".."Flight 10", hidden while no flight is
// described; element 10 runs the report for every golfer and is always shown.
void FrmGolf::buildFlightItems(tui::MenuItem& parent, FlightItems& items, std::string_view name, reports::Kind kind) {
    for (std::size_t i = 0; i < FlightItemCount; ++i) {
        tui::MenuItem& item = items[i];
        // The selection is worked out once from the element's index and copied into the click
        // handler. Element 0 stands for flight 1, element 9 for flight 10, and element 10 for all
        // golfers.
        const reports::Selection selection = reports::Selection::ofItem(i);
        // Names follow the pattern of a control array: the kind's item name, "Flight" and the
        // index in brackets, such as "(0)" for the first.
        item.name = std::string(name) + "(" + std::to_string(i) + ")";
        if (selection.isAllGolfers()) {
            item.caption = " >> All Golfers";
        } else {
            item.caption = "Flight " + std::to_string(selection.flightNumber());
            item.visible = false;
        }
        item.onClick = [this, kind, selection] { flightItem_Click(kind, selection); };
    }
    parent.add(items);
}

// The pointers lead into this window's own arrays, so changes made through them show in the menus,
// and they are good only as long as the window lives.
std::array<FlightItems*, reports::KindCount> FrmGolf::flightArrays() {
    std::array<FlightItems*, reports::KindCount> arrays{};
    for (std::size_t k = 0; k < reports::KindCount; ++k) arrays[k] = &mnuReportsKindFlight[k];
    return arrays;
}

// Uses the number of the kind as the index; at() throws std::out_of_range for a value beyond the
// rows.
FlightItems& FrmGolf::flightItems(reports::Kind kind) {
    return mnuReportsKindFlight.at(static_cast<std::size_t>(kind));
}

// Resets only the file name, path and changed mark. The golfers, the menus and the banner are left
// as they are.
void FrmGolf::Form_Load() {
    forms_.state.FileName = "Untitled";
    forms_.state.FilePath.clear();
    forms_.state.DataChanged = false;
}

// A flight's description is common to all reports, so one call changes the same element in every
// kind's array. The flight must be 0 to 9: at() throws for a negative number or one above 10, but
// 10 is the All Golfers element and would be hidden or captioned anew.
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

void FrmGolf::setStatusWorking(bool working) { Label2.caption = std::string(working ? StatusWorking : StatusReady); }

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
void FrmGolf::mnuFileImport_Click() { forms_.rosterCommands.importGolfers(); }
void FrmGolf::mnuFileExport_Click() { forms_.rosterCommands.exportGolfers(); }

// ---- Edit ----

void FrmGolf::mnuEditTournament_Click() { forms_.frmOptions.open(true); }

void FrmGolf::mnuEditCallaway_Click() { forms_.frmCallaway.show(); }

void FrmGolf::mnuEditCourse_Click() { forms_.frmCourseInfo.show(); }

void FrmGolf::mnuEditCoursePar_Click() { forms_.frmCoursePar.open(); }

void FrmGolf::mnuEditCompetition_Click() { forms_.frmCompetition.open(); }

void FrmGolf::mnuEditTeeSets_Click() { forms_.frmTeeSets.open(); }

void FrmGolf::mnuEditBestN_Click() { forms_.frmBestN.open(); }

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
    sheet.openForAdding();
}

void FrmGolf::mnuEditGolfersEdit_Click() {
    FrmGolferList& list = forms_.frmGolferLIst;
    // Picks the first name, so that Edit or Delete has a golfer to work on at once. An empty list
    // has no entry 0 to pick.
    if (list.NameList.listCount() > 0) list.NameList.setListIndex(0);
    list.show();
}

// ---- Reports ----

void FrmGolf::flightItem_Click(reports::Kind kind, reports::Selection selection) {
    forms_.reportCommands.run(kind, selection);
}

// ---- Help ----

void FrmGolf::mnuHelpFile_Click() { forms_.frmHelp.showHelp(helpText::FileCaption, helpText::File); }
void FrmGolf::mnuHelpEdit_Click() { forms_.frmHelp.showHelp(helpText::EditCaption, helpText::Edit); }
void FrmGolf::mnuHelpReports_Click() { forms_.frmHelp.showHelp(helpText::ReportsCaption, helpText::Reports); }

// Puts together the same four texts as bannerText, but parts them with a single "\r" and without
// blank lines, so a new line of text has to be added in both places.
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
