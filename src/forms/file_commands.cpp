#include "forms/file_commands.h"

#include <filesystem>
#include <system_error>

#include "text/cp437.h"
#include "core/glf_file.h"
#include "forms/forms.h"
#include "tui/file_pattern.h"

namespace brambleton::forms {
namespace {

constexpr std::string_view Untitled = "Untitled";
constexpr std::string_view OpenFilter = "*.glf";
constexpr std::string_view SaveFilter = "*.GLF";

// File names are the file system's (UTF-8); the message box shows code page
// 437.
std::string shownName(std::string_view fileName) {
    const auto last = fileName.find_last_not_of(' ');
    const std::string_view trimmed = last == std::string_view::npos ? std::string_view{} : fileName.substr(0, last + 1);
    return text::utf8ToCp437(trimmed).value_or(std::string(trimmed));
}

}  // namespace

std::string applySaveExtension(std::string_view typed) {
    const auto dot = typed.find('.');
    if (dot == std::string_view::npos) return std::string(typed) + ".GLF";
    return std::string(typed.substr(0, dot)) + ".glf";
}

// ---- The unsaved-changes prompt ----

bool FileCommands::promptUnsaved() {
    if (!forms_.state.DataChanged) return true;
    const tui::MsgResult answer =
        forms_.app.messageBox("Save " + shownName(forms_.state.FileName) + "?", tui::MsgButtons::YesNoCancel, "");
    switch (answer) {
    case tui::MsgResult::Yes: return saveForPrompt();
    case tui::MsgResult::No: return true;
    default: return false;
    }
}

// Only a tournament that was really written lets the command go on: a
// cancelled dialog or a failed write keeps the changes and stops New, Open
// and Exit, so they are never dropped unseen.
bool FileCommands::saveForPrompt() {
    if (forms_.state.FileName == Untitled && forms_.state.FilePath.empty()) return saveAs();
    return writeCurrentFile();
}

// ---- Save ----

void FileCommands::save() { saveAs(); }

bool FileCommands::saveAs() {
    tui::FileDialogOptions options;
    options.fileName = forms_.state.FileName;
    options.directory = forms_.state.FilePath;
    options.filter = SaveFilter;
    const tui::FileDialogResult chosen = forms_.app.fileSave(options);
    if (chosen.cancelled) return false;
    // The dialog offers the name in capitals and the extension rule writes
    // ".glf" in lower case: accepting the offered name must still replace the
    // opened file where letter case tells names apart.
    forms_.state.FileName = tui::existingNameIgnoringCase(chosen.directory, applySaveExtension(chosen.fileName));
    forms_.state.FilePath = chosen.directory;
    return writeCurrentFile();
}

bool FileCommands::writeCurrentFile() {
    const core::FileResult result =
        core::writeTournamentFile(core::fullPath(forms_.state.FilePath, forms_.state.FileName), forms_.tournament, fileWindows_);
    if (!result.ok) {
        forms_.app.messageBox(core::writeFailureMessage(result.error), tui::MsgButtons::OK, "");
        return false;
    }
    forms_.state.DataChanged = false;
    return true;
}

// ---- Exit ----

void FileCommands::exitProgram() {
    if (!promptUnsaved()) return;
    forms_.app.quit();
}

// ---- Create New File ----

void FileCommands::createNewFile() {
    forms_.FRMGOLF.hideBanner();
    if (!promptUnsaved()) return;
    forms_.state.FileName = Untitled;
    forms_.state.FilePath.clear();
    forms_.state.DataChanged = false;
    emptyWindowsForNewTournament();
    forms_.FRMGOLF.showEditAndReports();
    forms_.state.NewTournament = "yes";
    forms_.tournamentChanged();
    forms_.frmOptions.open(true);
}

void FileCommands::emptyWindowsForNewTournament() {
    FrmOptions& setup = forms_.frmOptions;
    setup.txtCourseName.setText("");
    forms_.frmScoreSht.clearSheet();
    for (tui::TextBox& box : forms_.frmCourseInfo.txtHdcp) box.setText("");
    // Hole handicaps, the golfer slots in use, the golfer count, the name, the
    // skins amount and the hidden holes start over.
    forms_.tournament.reset();
    forms_.frmGolferLIst.NameList.clear();
    for (tui::TextBox& box : forms_.frmCallaway.txtHHole) box.setText("");
    // Par and the competition options start over too, even in a window left open.
    forms_.frmCoursePar.showTournamentPar();
    forms_.frmCompetition.showTournamentSettings();
    setup.txtSkinAmount.setText("");
    for (std::size_t f = 0; f < core::FlightCount; ++f) {
        forms_.FRMGOLF.mnuReportsLowNetFlight[f].visible = false;
        forms_.FRMGOLF.mnuReportsLowGrossFlight[f].visible = false;
        setup.txtDescFlt[f].setText("");
    }
}

// ---- Open Existing File ----

void FileCommands::openExistingFile() {
    forms_.FRMGOLF.hideBanner();
    // A file that fails to read brings up a new dialog, until a file is read,
    // the prompt stops the command or the dialog is cancelled.
    for (;;) {
        tui::FileDialogOptions options;
        options.filter = OpenFilter;
        const tui::FileDialogResult chosen = forms_.app.fileOpen(options);
        if (chosen.cancelled) return;
        if (openChosen(chosen.fileName, chosen.directory)) return;
    }
}

void FileCommands::openFromCommandLine(const std::string& path) {
    forms_.FRMGOLF.hideBanner();
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    if (error) full = path;
    std::string directory = full.parent_path().string();
    if (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    if (!openChosen(full.filename().string(), directory)) openExistingFile();
}

bool FileCommands::openChosen(const std::string& name, const std::string& directory) {
    if (!promptUnsaved()) {
        showTournament();
        return true;
    }
    forms_.state.FileName = name;
    forms_.state.FilePath = directory;
    const bool read = readCurrentFile();
    // A failed read has changed the tournament too: it holds what came before the failure.
    forms_.tournamentChanged();
    if (!read) return false;
    showTournament();
    return true;
}

bool FileCommands::readCurrentFile() {
    const core::FileResult result =
        core::readTournamentFile(core::fullPath(forms_.state.FilePath, forms_.state.FileName), forms_.tournament, fileWindows_);
    // The par and competition windows show what the file gave, even when left open.
    forms_.frmCoursePar.showTournamentPar();
    forms_.frmCompetition.showTournamentSettings();
    if (result.ok) return true;
    forms_.app.messageBox(core::readFailureMessage(result.error), tui::MsgButtons::OK, "");
    forms_.state.DataChanged = false;
    return false;
}

void FileCommands::showTournament() {
    forms_.FRMGOLF.showEditAndReports();
    tui::ListBox& list = forms_.frmGolferLIst.NameList;
    if (list.listCount() > 0) {
        list.setListIndex(0);
        forms_.frmGolferLIst.show();
    } else {
        forms_.frmOptions.show();
    }
}

}  // namespace brambleton::forms
