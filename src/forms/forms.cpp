/*
 * Builds the windows and command objects around one shared tournament and running state, then
 * brings up the first windows. Code that stores a change calls tournamentChanged, which runs the
 * listeners, among them the standings window's. boxValues instead gathers what the setup and
 * course boxes hold now.
 */
#include "forms/forms.h"

#include <algorithm>
#include <cstddef>

#include "forms/terminal_title.h"
#include "reports/money.h"

namespace brambleton::forms {

// The four references are declared, and so bound, before the windows, whose constructors may
// already read forms.app.
Forms::Forms(tui::App& app_, core::Tournament& tournament_, core::RunningState& state_, os::Printer& printer_)
    : app(app_),
      tournament(tournament_),
      state(state_),
      printer(printer_),
      FRMGOLF(*this),
      frmHelp(*this),
      frmStanding(*this),
      frmScoreSht(*this),
      frmGolferLIst(*this),
      frmOptions(*this),
      frmCourseInfo(*this),
      frmCallaway(*this),
      frmCoursePar(*this),
      frmCompetition(*this),
      frmTeeSets(*this),
      frmGolferDetails(*this),
      frmBestN(*this),
      fileCommands(*this),
      reportCommands(*this),
      rosterCommands(*this) {
    app.setMainWindow(FRMGOLF);
    app.terminalTitle = [this] { return terminalTitle(state); };
    // The open report window follows every stored change.
    tournamentChangedListeners.emplace_back([this] { frmStanding.followTournament(); });
}

void Forms::startUp(const std::optional<std::string>& file) {
    // The tips come first, on their own; closing them brings up the main window.
    frmHelp.showHelp(helpText::TipsCaption, helpText::Tips);
    frmHelp.caption = std::string(helpText::HelpCaption);
    frmHelp.hide();
    if (app.quitting()) return;  // the terminal went away while the tips were up

    FRMGOLF.Form_Load();
    FRMGOLF.show();
    app.render();

    // The main window is already drawn, as opening may ask questions or, after a failed read,
    // bring up the Open dialog.
    if (file) fileCommands.openFromCommandLine(*file);
}

void Forms::tournamentChanged() {
    // A listener must not add or remove listeners here: that could invalidate the loop's
    // iterators.
    for (const auto& listener : tournamentChangedListeners) listener();
}

reports::BoxValues Forms::boxValues() const {
    reports::BoxValues boxes;
    for (std::size_t f = 0; f < core::FlightCount; ++f) boxes.flightDesc[f] = frmOptions.txtDescFlt[f].text();
    boxes.skinAmount = frmOptions.txtSkinAmount.text();
    // One box valued 0 is enough for false, even with the other 17 filled.
    boxes.holeHdcpComplete = std::all_of(frmCourseInfo.txtHdcp.begin(), frmCourseInfo.txtHdcp.end(),
                                         [](const tui::TextBox& box) { return reports::amountValue(box.text()) != 0; });
    return boxes;
}

}  // namespace brambleton::forms
