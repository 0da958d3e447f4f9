#pragma once
// The program's windows. One Forms object owns all of them; it is built once at
// start-up and lives until the program ends. Windows reach each other and the
// tournament through it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/tournament.h"
#include "forms/best_n.h"
#include "forms/callaway.h"
#include "forms/competition.h"
#include "forms/course.h"
#include "forms/course_par.h"
#include "forms/file_commands.h"
#include "forms/frmgolf.h"
#include "forms/golfer_details.h"
#include "forms/golfrlst.h"
#include "forms/help.h"
#include "forms/options.h"
#include "forms/report_commands.h"
#include "forms/roster_commands.h"
#include "forms/scoresht.h"
#include "forms/standing.h"
#include "forms/tee_sets.h"
#include "tui/tui.h"

namespace brambleton::os {
class Printer;
}

namespace brambleton::forms {

class Forms {
public:
    Forms(tui::App& app, core::Tournament& tournament, core::RunningState& state, os::Printer& printer);
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    tui::App& app;
    core::Tournament& tournament;  // the tournament variables
    core::RunningState& state;     // the running-state variables
    os::Printer& printer;

    FrmGolf FRMGOLF;
    FrmHelp frmHelp;
    FrmStanding frmStanding;
    FrmScoreSht frmScoreSht;
    FrmGolferList frmGolferLIst;
    FrmOptions frmOptions;
    FrmCourseInfo frmCourseInfo;
    FrmCallaway frmCallaway;
    FrmCoursePar frmCoursePar;
    FrmCompetition frmCompetition;
    FrmTeeSets frmTeeSets;
    FrmGolferDetails frmGolferDetails;
    FrmBestN frmBestN;

    FileCommands fileCommands;      // File menu: New, Open, Save, Exit, the unsaved-changes prompt
    ReportCommands reportCommands;  // Reports menu items
    RosterCommands rosterCommands;  // File menu: Import Golfers, Export Golfers

    // Start-up: the tips, then the main window; with a file, it opens as
    // Open Existing File would open it.
    void startUp(const std::optional<std::string>& file);

    // Called after every change stored into the tournament (a score sheet's
    // Next Golfer or Done, a delete, a setup, course or hidden-holes Done, an
    // import, an Open, a Create New File), so that whatever shows the
    // standings can follow them.
    void tournamentChanged();
    std::vector<std::function<void()>> tournamentChangedListeners;

    // The values the reports read from the setup and course windows' boxes,
    // as those boxes hold them at this moment (stored or saved or not).
    [[nodiscard]] reports::BoxValues boxValues() const;
};

}  // namespace brambleton::forms
