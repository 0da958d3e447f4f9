#include "forms/file_commands.h"

#include <filesystem>
#include <system_error>

#include "core/glf_file.h"
#include "forms/forms.h"
#include "os/file_stamp.h"
#include "text/cp437.h"
#include "text/lines.h"
#include "tui/file_pattern.h"

namespace brambleton::forms {
namespace {

constexpr std::string_view Untitled = "Untitled";
constexpr std::string_view OpenFilter = "*.glf";
constexpr std::string_view SaveFilter = "*.GLF";

// File names are the file system's (UTF-8); the message box shows code page
// 437.
std::string shownName(std::string_view fileName) {
    const std::string_view trimmed = text::trimmed(fileName, text::TrimEnds::Back);
    return text::utf8ToCp437(trimmed).value_or(std::string(trimmed));
}

bool sameDirectory(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    if (fs::path(a).lexically_normal() == fs::path(b).lexically_normal()) return true;
    std::error_code error;
    return fs::equivalent(a, b, error);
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
    // ".glf" in lower case: accepting the offer unchanged, in the directory
    // of the tournament's own file, means that file. Any other name is saved
    // in the letter case typed, so no other file is replaced because its name
    // differs only in case.
    const bool offerAccepted = !forms_.state.FilePath.empty() &&
                               chosen.fileName == tui::offeredSaveName(forms_.state.FileName) &&
                               sameDirectory(chosen.directory, forms_.state.FilePath);
    const std::string name = offerAccepted ? forms_.state.FileName : applySaveExtension(chosen.fileName);
    const std::string path = core::fullPath(chosen.directory, name);
    // A No keeps the tournament's name and directory: nothing was saved.
    if (!mayReplace(path, name)) return false;
    forms_.state.FileName = name;
    forms_.state.FilePath = chosen.directory;
    return writeFile(path);
}

bool FileCommands::writeCurrentFile() {
    const std::string path = core::fullPath(forms_.state.FilePath, forms_.state.FileName);
    if (!mayReplace(path, forms_.state.FileName)) return false;
    return writeFile(path);
}

bool FileCommands::writeFile(const std::string& path) {
    const core::FileResult result = core::writeTournamentFile(path, forms_.tournament, fileWindows_);
    if (!result.ok) {
        forms_.app.messageBox(core::writeFailureMessage(result.error), tui::MsgButtons::OK, "");
        return false;
    }
    // The save put a new file in place of the old one: the lock and the
    // stamp follow it.
    rememberFile(path);
    forms_.state.DataChanged = false;
    return true;
}

// ---- The file that is open ----

void FileCommands::rememberFile(const std::string& path) {
    lock_.release();
    lock_ = os::FileLock::take(path);
    stamp_ = os::stampFile(path);
    stampedPath_ = path;
}

void FileCommands::forgetFile() {
    lock_.release();
    stamp_.reset();
    stampedPath_.clear();
}

bool FileCommands::mayOpen(const std::string& path) {
    const std::optional<pid_t> other = lock_.otherHolder(path);
    if (!other) return true;
    const std::string name = shownName(std::filesystem::path(path).filename().string());
    const std::string question =
        name + " is open in another Brambleton (process " + std::to_string(*other) + "). Open it anyway?";
    return forms_.app.messageBox(question, tui::MsgButtons::YesNo, "", tui::MsgDefault::Second) == tui::MsgResult::Yes;
}

bool FileCommands::isOwnFile(const std::string& path) const {
    if (!stamp_ || stampedPath_.empty()) return false;
    if (path == stampedPath_) return true;
    std::error_code error;
    return std::filesystem::equivalent(path, stampedPath_, error);
}

// Another program may have saved the tournament's own file since it was read
// here (another scorer's cards), and any other existing file may be last
// week's tournament or one open in another Brambleton: replacing it is asked
// first, and No writes nothing.
bool FileCommands::mayReplace(const std::string& path, std::string_view fileName) {
    const std::string name = shownName(fileName);
    std::string question;
    if (isOwnFile(path)) {
        const std::optional<os::FileStamp> now = os::stampFile(path);
        if (!now || *now == *stamp_) return true;
        question = name + " has changed on disk since it was opened. Replace it?";
    } else {
        std::error_code error;
        if (!std::filesystem::exists(path, error)) return true;
        if (const std::optional<pid_t> other = lock_.otherHolder(path)) {
            question = name + " is open in another Brambleton (process " + std::to_string(*other) + "). Replace it?";
        } else {
            question = name + " already exists. Replace it?";
        }
    }
    return forms_.app.messageBox(question, tui::MsgButtons::YesNo, "", tui::MsgDefault::Second) == tui::MsgResult::Yes;
}

// ---- Exit ----

void FileCommands::exitProgram() {
    if (!forms_.frmScoreSht.settleCard()) return;
    if (!promptUnsaved()) return;
    forms_.app.quit();
}

// ---- Create New File ----

void FileCommands::createNewFile() {
    forms_.FRMGOLF.hideBanner();
    if (!forms_.frmScoreSht.settleCard()) return;
    if (!promptUnsaved()) return;
    forgetFile();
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
    // A card of the tournament that ends can never be stored into the next.
    forms_.frmScoreSht.closeEmpty();
    for (tui::TextBox& box : forms_.frmCourseInfo.txtHdcp) box.setText("");
    // Hole handicaps, the golfer slots in use, the golfer count, the name, the
    // skins amount and the hidden holes start over.
    forms_.tournament.reset();
    forms_.frmGolferLIst.NameList.clear();
    for (tui::TextBox& box : forms_.frmCallaway.txtHHole) box.setText("");
    // Par and the competition options start over too, even in a window left open.
    forms_.frmCoursePar.showTournamentPar();
    forms_.frmCompetition.showTournamentSettings();
    forms_.frmTeeSets.showTournamentTees();
    forms_.frmBestN.showTournamentBestN();
    setup.txtSkinAmount.setText("");
    // Every report's flight items go, so that no report offers a flight of
    // the tournament that ended.
    for (auto* items : forms_.FRMGOLF.flightArrays()) {
        for (std::size_t f = 0; f < core::FlightCount; ++f) items->at(f).visible = false;
    }
    for (tui::TextBox& box : setup.txtDescFlt) box.setText("");
}

// ---- Open Existing File ----

void FileCommands::openExistingFile() {
    forms_.FRMGOLF.hideBanner();
    if (!forms_.frmScoreSht.settleCard()) return;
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
    if (!mayOpen(core::fullPath(directory, name)) || !promptUnsaved()) {
        showTournament();
        return true;
    }
    forms_.state.FileName = name;
    forms_.state.FilePath = directory;
    const bool read = readCurrentFile();
    forms_.tournamentChanged();
    if (!read) return false;
    showTournament();
    return true;
}

bool FileCommands::readCurrentFile() {
    // Nothing of the tournament that ends is kept, even where the file fails
    // before it reaches that part.
    forgetFile();
    emptyWindowsForNewTournament();
    const std::string path = core::fullPath(forms_.state.FilePath, forms_.state.FileName);
    rememberFile(path);
    const core::FileResult result = core::readTournamentFile(path, forms_.tournament, fileWindows_);
    if (!result.ok) {
        // What was read whole stays; the golfer read in part and every slot
        // after it are blank. The damaged file is no longer the tournament's
        // file, so no save and no prompt's Yes can write over it.
        forms_.tournament.keepGolfers(result.golfersRead);
        forgetFile();
        forms_.state.FileName = Untitled;
        forms_.state.FilePath.clear();
    }
    listGolfers();
    // The par and competition windows show what the file gave, even when left open.
    forms_.frmCoursePar.showTournamentPar();
    forms_.frmCompetition.showTournamentSettings();
    forms_.frmTeeSets.showTournamentTees();
    forms_.frmBestN.showTournamentBestN();
    if (result.ok) return true;
    forms_.app.messageBox(core::readFailureMessage(result.error), tui::MsgButtons::OK, "");
    forms_.state.DataChanged = false;
    return false;
}

// Each entry carries its golfer's slot, so that namesakes stay apart.
void FileCommands::listGolfers() {
    const core::Tournament& T = forms_.tournament;
    tui::ListBox& list = forms_.frmGolferLIst.NameList;
    list.clear();
    for (int g = 1; g <= T.GolferCount; ++g) {
        if (!T.isDeleted(g)) list.addItemWithData(T.GolferName.at(static_cast<std::size_t>(g)), g);
    }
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
