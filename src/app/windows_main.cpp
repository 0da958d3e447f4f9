#include "app/windows_main.h"

#include <cstdlib>
#include <memory>

#include "forms/forms.h"
#include "tui/app.h"
#include "tui/ncurses_terminal.h"
#include "tui/printer.h"

namespace brambleton::app {

int runWindows(const WindowsOptions& options, core::Tournament& T, core::RunningState& S, std::ostream& err) {
    // The printer is chosen before the terminal is taken over; choosing it
    // touches nothing (the destination is opened for each job).
    const std::unique_ptr<tui::Printer> printer = tui::choosePrinter(options.printer, std::getenv("BRAMBLETON_PRINTER"));

    std::unique_ptr<tui::NcursesTerminal> terminal;
    try {
        terminal = std::make_unique<tui::NcursesTerminal>();
    } catch (const tui::TerminalUnavailable& e) {
        err << e.what() << '\n';
        return 1;
    }

    int status = 0;
    {
        tui::App app(*terminal);
        forms::Forms forms(app, T, S, *printer);
        forms.startUp(options.file);
        if (!app.quitting()) app.run();
        if (const int signal = terminal->endingSignal(); signal != 0) status = 128 + signal;
    }
    return status;
}

}  // namespace brambleton::app
