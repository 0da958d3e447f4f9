// brambleton: the windows, one report on standard output or printed, golfers in from and out
// to CSV, or the live leaderboard of a file.

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/print_command.h"
#include "app/report_command.h"
#include "app/roster_command.h"
#include "app/serve_command.h"
#include "app/windows_main.h"
#include "core/tournament.h"

int main(int argc, char** argv) {
    namespace app = brambleton::app;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const app::CommandLine line = app::parseCommandLine(args);
    switch (line.action) {
    case app::CommandLine::Action::Help: std::cout << app::Usage << '\n' << app::helpText(); return 0;
    case app::CommandLine::Action::Version: std::cout << app::VersionText; return 0;
    case app::CommandLine::Action::UsageError:
        std::cerr << "brambleton: " << line.error << '\n' << app::Usage;
        return app::UsageStatus;
    case app::CommandLine::Action::Print:
        return app::runPrintCommand(line.commandArgs, std::cerr, std::getenv("BRAMBLETON_PRINTER"));
    case app::CommandLine::Action::Report:
        return app::runReportCommand(line.commandArgs, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1);
    case app::CommandLine::Action::Import: return app::runImportCommand(line.commandArgs, std::cout, std::cerr);
    case app::CommandLine::Action::Export: return app::runExportCommand(line.commandArgs, std::cout, std::cerr);
    case app::CommandLine::Action::Serve: return app::runServeCommand(line.commandArgs, std::cout, std::cerr);
    case app::CommandLine::Action::Windows: break;
    }
    // The one tournament of this run; the windows read and write it directly.
    brambleton::core::Tournament tournament;
    brambleton::core::RunningState state;
    return app::runWindows({line.printer, line.file, line.serve}, tournament, state, std::cerr);
}
