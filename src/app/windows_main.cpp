#include "app/windows_main.h"

#include <cstdlib>
#include <exception>
#include <string>
#include <memory>

#include "app/recovery.h"
#include "forms/file_windows.h"
#include "forms/forms.h"
#include "tui/app.h"
#include "tui/ncurses/ncurses_terminal.h"
#include "os/printer.h"

namespace brambleton::app {

int runWindows(const WindowsOptions& options, core::Tournament& T, core::RunningState& S, std::ostream& err) {
    // The printer is chosen before the terminal is taken over; choosing it
    // touches nothing (the destination is opened for each job).
    const std::unique_ptr<os::Printer> printer = os::choosePrinter(options.printer, std::getenv("BRAMBLETON_PRINTER"));

    std::unique_ptr<tui::NcursesTerminal> terminal;
    try {
        terminal = std::make_unique<tui::NcursesTerminal>();
    } catch (const tui::TerminalUnavailable& e) {
        err << e.what() << '\n';
        return 1;
    }

    int status = 0;
    std::string failure;
    KeptChanges kept;
    {
        tui::App app(*terminal);
        forms::Forms forms(app, T, S, *printer);
        try {
            forms.startUp(options.file);
            if (!app.quitting()) app.run();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (const int signal = terminal->endingSignal(); signal != 0) status = 128 + signal;
        // File > Exit has asked about unsaved changes; any other way out keeps
        // them in a recovery file rather than dropping them.
        if (status != 0 || !failure.empty()) kept = keepUnsavedChanges(T, S, forms::FormsFileWindows(forms));
    }
    terminal.reset();   // the terminal is the user's again before we speak
    if (!failure.empty()) {
        err << "brambleton: internal error: " << failure << '\n';
        status = InternalErrorStatus;
    }
    if (const std::string said = keptChangesMessage(kept); !said.empty()) err << said << '\n';
    return status;
}

}  // namespace brambleton::app
