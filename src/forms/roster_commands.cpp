/*
 * Moves golfers between the tournament and CSV files chosen in file dialogs. Import reads the
 * file, plans the changes, and applies them only if the plan is not refused; then it brings the
 * golfer list, the main window and the unsaved-changes flag into line. Export writes the roster in
 * one step and speaks up only on failure.
 */
#include "forms/roster_commands.h"

#include <filesystem>

#include "core/glf_file.h"
#include "core/roster.h"
#include "core/safe_file.h"
#include "forms/forms.h"

namespace brambleton::forms {
namespace {

constexpr std::string_view CsvFilter = "*.csv";
constexpr std::string_view LineBreak = "\r\n";
constexpr std::string_view ExportFailure = " Can't export golfers.";

}  // namespace

std::string applyCsvExtension(std::string_view typed) {
    // Any period counts as an extension: "field" becomes "field.csv", while "field.txt" and
    // "field." stay as typed.
    if (typed.find('.') == std::string_view::npos) return std::string(typed) + ".csv";
    return std::string(typed);
}

void RosterCommands::importGolfers() {
    // Comes before the dialog, so that cancelling the question about an open golfer ends the
    // command before a file is chosen.
    if (!forms_.frmScoreSht.settleEditedGolfer()) return;
    tui::FileDialogOptions options;
    options.filter = CsvFilter;
    const tui::FileDialogResult chosen = forms_.app.fileOpen(options);
    if (chosen.cancelled) return;
    std::string bytes;
    if (const core::FileResult read = core::readRosterFile(chosen.path(), bytes); !read.ok) {
        forms_.app.messageBox(core::readFailureMessage(read.error), tui::MsgButtons::OK, "");
        return;
    }
    importBytes(bytes);
}

void RosterCommands::importBytes(std::string_view bytes) {
    core::Tournament& T = forms_.tournament;
    // The plan is made in full before anything is applied, so a refused file returns without
    // reaching applyRosterImport.
    const core::RosterImport plan = core::planRosterImport(T, bytes);
    if (plan.refused()) {
        forms_.app.messageBox(core::joinLines(core::refusalLines(plan.problems), LineBreak), tui::MsgButtons::OK, "");
        return;
    }
    core::applyRosterImport(plan, T);
    // The golfer list follows as when the score sheet stores golfers, and the
    // imported field is a tournament to edit and report on.
    for (const core::RosterGolfer& g : plan.golfers) {
        // Updated golfers get no second entry in the list.
        if (g.added) forms_.frmGolferLIst.NameList.addItem(g.card.name);
    }
    // A file of headings alone changes nothing, and leaves nothing to save.
    if (plan.summary.added + plan.summary.updated > 0) forms_.state.DataChanged = true;
    forms_.FRMGOLF.hideBanner();
    forms_.FRMGOLF.showEditAndReports();
    forms_.tournamentChanged();
    // Shown last, when the windows already reflect the import.
    forms_.app.messageBox(core::joinLines(core::summaryLines(plan.summary), LineBreak), tui::MsgButtons::OK, "");
}

void RosterCommands::exportGolfers() {
    tui::FileDialogOptions options;
    // A FileName of "club.glf" is offered as "club.csv".
    options.fileName = std::filesystem::path(forms_.state.FileName).stem().string() + ".csv";
    options.directory = forms_.state.FilePath;
    options.filter = CsvFilter;
    options.offerAsGiven = true;
    const tui::FileDialogResult chosen = forms_.app.fileSave(options);
    if (chosen.cancelled) return;
    const std::string path = core::fullPath(chosen.directory, applyCsvExtension(chosen.fileName));
    if (const core::FileResult written = core::replaceFile(path, core::exportRoster(forms_.tournament)); !written.ok) {
        forms_.app.messageBox(written.error + std::string(ExportFailure), tui::MsgButtons::OK, "");
    }
}

}  // namespace brambleton::forms
