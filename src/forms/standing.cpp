#include "forms/standing.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/glf_file.h"
#include "core/safe_file.h"
#include "forms/forms.h"
#include "forms/report_commands.h"
#include "os/cups_printer.h"
#include "render/formats.h"
#include "render/pdf.h"
#include "text/cp437.h"

namespace brambleton::forms {

namespace {

// The formats Save As writes, by the extensions that choose them.
constexpr std::string_view SaveFilter = "*.pdf;*.html;*.htm;*.csv;*.txt";

constexpr std::size_t NameColumn = 24;  // a queue name longer than this pushes its location right

// The Print dialog's list entries, one per queue in the same order: the name
// and, in a column beside it, the location (code page 437).
std::vector<std::string> queueEntries(const std::vector<os::PrintQueue>& queues) {
    std::vector<std::string> entries;
    entries.reserve(queues.size());
    for (const os::PrintQueue& q : queues) {
        std::string entry = text::utf8ToCp437Replacing(q.name);
        if (!q.location.empty()) {
            entry.resize(std::max(entry.size() + 1, NameColumn + 1), ' ');
            entry += text::utf8ToCp437Replacing(q.location);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The Print dialog chooses for the printing: its ways are the documents, in
// the order of print::DocumentCaptions.
class PrintDialogChooser final : public print::Chooser {
public:
    explicit PrintDialogChooser(tui::App& app) : app_(app) {}

    print::Answer choose(const print::Offer& offer) override {
        tui::PrintDialogOptions options;
        if (!offer.queues.empty()) {
            options.destinations = queueEntries(offer.queues);
            options.destination = static_cast<int>(offer.selected);
            options.ways.assign(print::DocumentCaptions.begin(), print::DocumentCaptions.end());
            for (const print::Document d : offer.documents) options.wayFor.push_back(static_cast<int>(d));
        }
        const tui::PrintDialogResult chosen = app_.printDialog(options);
        if (chosen.cancelled) return {};
        print::Choice choice;
        choice.copies = chosen.copies;
        if (!offer.queues.empty()) {
            choice.queue = static_cast<std::size_t>(chosen.destination);
            choice.document = static_cast<print::Document>(chosen.way);
        }
        return {choice, {}};
    }
    void working(bool busy) override { app_.setBusy(busy); }

private:
    tui::App& app_;
};

}  // namespace

std::string offeredReportFileName(std::string_view tournamentFileName, std::string_view title) {
    const std::size_t dot = tournamentFileName.rfind('.');
    std::string name(dot == std::string_view::npos || dot == 0 ? tournamentFileName
                                                               : tournamentFileName.substr(0, dot));
    name += '-';
    std::string cleanTitle = text::cp437ToUtf8(render::withoutSurroundingBlanks(title));
    for (char& c : cleanTitle) {
        if (c == '/') c = '-';
    }
    name += cleanTitle;
    name += ".pdf";
    return name;
}

FrmStanding::FrmStanding(Forms& forms) : tui::Window(forms.app), forms_(forms) {
    rect = {0, 0, 25, 80};

    txtGrossScore.name = "txtGrossScore";
    txtGrossScore.multiLine = true;
    txtGrossScore.scrollBar = true;
    txtGrossScore.rect = {0, 0, 19, 78};
    // Read-only: besides the typed characters refused below, Delete must not
    // change the report that Print sends.
    txtGrossScore.locked = true;
    txtGrossScore.onKeyPress = [this](int& keyAscii) { txtGrossScore_KeyPress(keyAscii); };
    add(txtGrossScore);

    cmdPrint.name = "cmdPrint";
    cmdPrint.caption = "&Print";
    cmdPrint.rect = {19, 54, 3, 9};
    cmdPrint.onClick = [this] { cmdPrint_Click(); };
    add(cmdPrint);

    cmdExit.name = "cmdExit";
    cmdExit.caption = "E&xit";
    cmdExit.rect = {19, 64, 3, 9};
    cmdExit.onClick = [this] { cmdExit_Click(); };
    add(cmdExit);

    // Left of Print, so Print and Exit keep their places; last in the tab order.
    cmdSaveAs.name = "cmdSaveAs";
    cmdSaveAs.caption = "Save &As...";
    cmdSaveAs.rect = {19, 39, 3, 14};
    cmdSaveAs.onClick = [this] { cmdSaveAs_Click(); };
    add(cmdSaveAs);

    // Esc leaves the window as Exit does.
    cancelButton = &cmdExit;
}

void FrmStanding::showReport(const reports::Report& report) {
    shown_ = {report, {}, {}};
    caption = report.title;
    txtGrossScore.setText(report.text);
    show();
    txtGrossScore.setFocus();
}

void FrmStanding::follow(reports::Kind kind, reports::Selection selection) { followed_ = Followed{kind, selection}; }

void FrmStanding::followTournament() {
    if (!isVisible() || !followed_) return;
    shown_ = forms_.reportCommands.build(followed_->kind, followed_->selection);
    const int top = txtGrossScore.topLine();
    const int caret = txtGrossScore.selStart();
    if (shown_.report) {
        caption = shown_.report->title;
        txtGrossScore.setText(shown_.report->text);
    } else {
        txtGrossScore.setText(shown_.refusal);
    }
    txtGrossScore.setSelStart(caret);
    txtGrossScore.setTopLine(top);
}

// The report is for reading: every character key, Backspace and Enter
// included, is refused; the cursor and page keys make no character and keep
// scrolling.
void FrmStanding::txtGrossScore_KeyPress(int& keyAscii) {
    forms_.app.beep();
    keyAscii = 0;
}

// The user picks one of the system's queues (or the copies alone for a file
// or device); only a job the printer or CUPS reports printed passes in
// silence.
void FrmStanding::cmdPrint_Click() {
    cmdExit.setFocus();
    if (!shown_.report) {
        showPrintFailure(shown_.refusal);
        return;
    }
    PrintDialogChooser chooser(forms_.app);
    const print::Result result =
        print::printReport(forms_.printer, forms_.tournament.TournamentName, *shown_.report, chooser, printChoices_);
    switch (result.status) {
    case print::Result::Status::Printed:
    case print::Result::Status::Cancelled: break;
    case print::Result::Status::Sent:
        forms_.app.messageBox(text::utf8ToCp437Replacing(result.message), tui::MsgButtons::OK, "");
        break;
    case print::Result::Status::Failed: showPrintFailure(text::utf8ToCp437Replacing(result.message)); break;
    }
}

void FrmStanding::showPrintFailure(std::string_view reason) {
    forms_.app.messageBox(std::string(reason) + "\r\r" + std::string(print::NotPrinted), tui::MsgButtons::OK, "");
}

// The report the window holds, in the format the typed extension chooses,
// written through the safe save so a failure leaves no partial file. A report
// that can no longer be built is not saved: the window says why. An existing
// file is replaced only when the user says so.
void FrmStanding::cmdSaveAs_Click() {
    if (!shown_.report) {
        forms_.app.messageBox(shown_.refusal, tui::MsgButtons::OK, "");
        return;
    }
    tui::FileDialogOptions options;
    options.fileName = offeredReportFileName(forms_.state.FileName, caption);
    options.directory = forms_.state.FilePath;
    options.filter = SaveFilter;
    options.offerAsGiven = true;
    const tui::FileDialogResult chosen = forms_.app.fileSave(options);
    if (chosen.cancelled) return;
    const render::SaveTarget target = render::saveTargetFor(chosen.path());
    std::error_code ignored;
    if (std::filesystem::exists(target.path, ignored)) {
        const std::string name = std::filesystem::path(target.path).filename().string();
        const std::string question = text::utf8ToCp437Replacing(name) + " already exists. Replace it?";
        if (forms_.app.messageBox(question, tui::MsgButtons::YesNo, "", tui::MsgDefault::Second) !=
            tui::MsgResult::Yes) {
            return;
        }
    }
    const os::Result<std::string> bytes =
        render::renderReport(target.format, forms_.tournament.TournamentName, *shown_.report);
    if (!bytes && bytes.failure().libraryNotLoaded) {
        // No file is written; the text names the library and its package.
        forms_.app.messageBox(text::utf8ToCp437Replacing(bytes.error()), tui::MsgButtons::OK, "");
        return;
    }
    const core::FileResult result =
        bytes ? core::replaceFile(target.path, *bytes) : core::FileResult{false, bytes.error()};
    if (!result.ok) forms_.app.messageBox(core::writeFailureMessage(result.error), tui::MsgButtons::OK, "");
}

void FrmStanding::cmdExit_Click() {
    cmdExit.setFocus();
    hide();
}

}  // namespace brambleton::forms
