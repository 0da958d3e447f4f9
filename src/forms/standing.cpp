#include "forms/standing.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/glf_file.h"
#include "core/safe_file.h"
#include "forms/forms.h"
#include "forms/print_job.h"
#include "forms/report_commands.h"
#include "os/cups_printer.h"
#include "os/printer.h"
#include "render/formats.h"
#include "render/pdf.h"
#include "text/cp437.h"

namespace brambleton::forms {

namespace {

// The formats Save As writes, by the extensions that choose them.
constexpr std::string_view SaveFilter = "*.pdf;*.html;*.htm;*.csv;*.txt";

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
    showReport(report.title, report.text);
    table_ = report.table;
}

void FrmStanding::showReport(std::string_view title, std::string_view text) {
    table_ = {};
    caption = std::string(title);
    txtGrossScore.setText(text);
    show();
    txtGrossScore.setFocus();
}

void FrmStanding::follow(reports::Kind kind, int index) { followed_ = Followed{kind, index}; }

void FrmStanding::followTournament() {
    if (!isVisible() || !followed_) return;
    const reports::Outcome outcome = forms_.reportCommands.build(followed_->kind, followed_->index);
    const int top = txtGrossScore.topLine();
    const int caret = txtGrossScore.selStart();
    if (outcome.report) {
        caption = outcome.report->title;
        txtGrossScore.setText(outcome.report->text);
        table_ = outcome.report->table;
    } else {
        txtGrossScore.setText(outcome.refusal);
        table_ = {};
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

void FrmStanding::cmdPrint_Click() {
    cmdExit.setFocus();
    if (os::Spooler* spooler = forms_.printer.spooler()) {
        printThroughSpooler(*spooler);
        return;
    }
    const tui::PrintDialogResult choice = forms_.app.printDialog();
    if (choice.cancelled) return;
    // All copies and the closing margin reset go out as one job, so a failed
    // job sends nothing at all.
    const std::string job =
        buildPrintJob(forms_.tournament.TournamentName, caption, txtGrossScore.text(), choice.copies);
    if (const auto failure = forms_.printer.send(job)) {
        showPrintFailure(*failure);
    }
}

// The user picks one of the system's queues; the job is followed until CUPS
// says how it went, and only a job CUPS reports printed passes in silence.
void FrmStanding::printThroughSpooler(os::Spooler& spooler) {
    const os::QueueList list = spooler.queues();
    if (!list.error.empty()) {
        showPrintFailure(text::utf8ToCp437Replacing(list.error));
        return;
    }
    if (list.queues.empty()) {
        showPrintFailure("No printers are set up.");
        return;
    }
    const tui::PrintDialogResult choice =
        forms_.app.printDialog({queueEntries(list.queues), defaultQueue(list.queues), PrintWays});
    if (choice.cancelled) return;
    const os::PrintQueue& queue = list.queues.at(static_cast<std::size_t>(choice.destination));
    forms_.app.setBusy(true);
    const os::Result<os::SpoolerJob> job = spoolerJob(forms_.tournament.TournamentName, caption, txtGrossScore.text(),
                                                      choice.copies, queue, choice.way == LineBytesWay);
    const os::JobOutcome outcome =
        job ? spooler.print(*job) : os::JobOutcome{os::JobOutcome::Status::Failed, job.error()};
    forms_.app.setBusy(false);
    switch (outcome.status) {
    case os::JobOutcome::Status::Printed: break;
    case os::JobOutcome::Status::Sent:
        forms_.app.messageBox(sentMessage(text::utf8ToCp437Replacing(queue.name)), tui::MsgButtons::OK, "");
        break;
    case os::JobOutcome::Status::Failed: showPrintFailure(text::utf8ToCp437Replacing(outcome.message)); break;
    }
}

void FrmStanding::showPrintFailure(std::string_view reason) {
    forms_.app.messageBox(std::string(reason) + "\r\rCan't print standings.", tui::MsgButtons::OK, "");
}

// The report as the window holds it, in the format the typed extension
// chooses, written through the safe save so a failure leaves no partial file.
void FrmStanding::cmdSaveAs_Click() {
    tui::FileDialogOptions options;
    options.fileName = offeredReportFileName(forms_.state.FileName, caption);
    options.directory = forms_.state.FilePath;
    options.filter = SaveFilter;
    options.offerAsGiven = true;
    const tui::FileDialogResult chosen = forms_.app.fileSave(options);
    if (chosen.cancelled) return;
    const render::SaveTarget target = render::saveTargetFor(chosen.path());
    const reports::Report report{caption, std::string(txtGrossScore.text()), table_};
    const os::Result<std::string> bytes = render::renderReport(target.format, forms_.tournament.TournamentName, report);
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
