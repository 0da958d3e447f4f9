#include "forms/standing.h"

#include <string>

#include "forms/forms.h"
#include "forms/report_commands.h"
#include "forms/print_job.h"
#include "os/printer.h"

namespace brambleton::forms {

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

    // Esc leaves the window as Exit does.
    cancelButton = &cmdExit;
}

void FrmStanding::showReport(std::string_view title, std::string_view text) {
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
    } else {
        txtGrossScore.setText(outcome.refusal);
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
    const tui::PrintDialogResult choice = forms_.app.printDialog();
    if (choice.cancelled) return;
    // All copies and the closing margin reset go out as one job, so a failed
    // job sends nothing at all.
    const std::string job = buildPrintJob(forms_.tournament.TournamentName, caption, txtGrossScore.text(), choice.copies);
    if (const auto failure = forms_.printer.send(job)) {
        forms_.app.messageBox(*failure + "\r\rCan't print standings.", tui::MsgButtons::OK, "");
    }
}

void FrmStanding::cmdExit_Click() {
    cmdExit.setFocus();
    hide();
}

}  // namespace brambleton::forms
