#include "app/windows_main.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "app/command_line.h"
#include "app/recovery.h"
#include "app/serve_command.h"
#include "forms/file_windows.h"
#include "forms/forms.h"
#include "os/printer.h"
#include "serve/server.h"
#include "serve/snapshot.h"
#include "tui/app.h"
#include "tui/ncurses/ncurses_terminal.h"

namespace brambleton::app {
namespace {

// The terminal as the windows see it, telling once of the first key typed.
class FirstKeyWatch final : public tui::Terminal {
public:
    explicit FirstKeyWatch(tui::Terminal& terminal) : terminal_(terminal) {}
    std::function<void()> onFirstKey;

    [[nodiscard]] int rows() const override { return terminal_.rows(); }
    [[nodiscard]] int cols() const override { return terminal_.cols(); }
    std::optional<tui::InputEvent> read() override {
        std::optional<tui::InputEvent> event = terminal_.read();
        if (event && onFirstKey && std::holds_alternative<tui::KeyEvent>(*event)) std::exchange(onFirstKey, {})();
        return event;
    }
    void present(const tui::CellBuffer& screen, int cursorRow, int cursorCol) override {
        terminal_.present(screen, cursorRow, cursorCol);
    }
    void beep() override { terminal_.beep(); }
    void setBusy(bool busy) override { terminal_.setBusy(busy); }
    void setTitle(std::string_view utf8) override { terminal_.setTitle(utf8); }

private:
    tui::Terminal& terminal_;
};

// The leaderboard, when --serve asks for it; it starts before the terminal
// is taken over, so that a refused address or a library that cannot be
// loaded is a plain message, and the windows do not start.
struct Leaderboard {
    std::unique_ptr<serve::Server> server;
    StartFailure failure;
};

Leaderboard startLeaderboard(const std::string& address, const core::Tournament& t) {
    Leaderboard leaderboard;
    serve::Listener listener = serve::openListener(*serve::parseListenAddress(address));
    if (!listener.error.empty()) {
        leaderboard.failure = {listenFailure(address, listener.error), UsageStatus};
        return leaderboard;
    }
    os::Result<std::unique_ptr<serve::Server>> started = serve::Server::start(
        std::move(listener), serve::leaderboardRoutes(), serve::makeSnapshot(t, reports::boxValuesOf(t), 0));
    if (started) {
        leaderboard.server = std::move(*started);
    } else {
        leaderboard.failure = startFailure(address, started.failure());
    }
    return leaderboard;
}

}  // namespace

int runWindows(const WindowsOptions& options, core::Tournament& t, core::RunningState& S, std::ostream& err) {
    // The printer is chosen before the terminal is taken over; choosing it
    // touches nothing (the destination is opened for each job).
    const std::unique_ptr<os::Printer> printer = os::choosePrinter(options.printer, std::getenv("BRAMBLETON_PRINTER"));

    Leaderboard leaderboard;
    if (options.serve) {
        leaderboard = startLeaderboard(*options.serve, t);
        if (!leaderboard.server) {
            err << leaderboard.failure.message << '\n';
            return leaderboard.failure.status;
        }
    }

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
        FirstKeyWatch watch(*terminal);
        tui::App app(watch);
        forms::Forms forms(app, t, S, *printer);
        std::uint64_t version = 0;
        const auto publish = [&] { leaderboard.server->publish(serve::makeSnapshot(t, forms.boxValues(), ++version)); };
        if (leaderboard.server) forms.tournamentChangedListeners.push_back(publish);
        try {
            forms.startUp(options.file);
            if (leaderboard.server && !app.quitting()) {
                publish();
                // Where to find the leaderboard, until the user starts typing.
                const std::string notice = "  Leaderboard: " + leaderboard.server->url();
                forms.FRMGOLF.Label2.caption = notice;
                watch.onFirstKey = [&forms, notice] {
                    if (forms.FRMGOLF.Label2.caption == notice)
                        forms.FRMGOLF.Label2.caption = std::string(forms::StatusReady);
                };
                app.render();
            }
            if (!app.quitting()) app.run();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (const int signal = terminal->endingSignal(); signal != 0) status = 128 + signal;
        // File > Exit has asked about unsaved changes; any other way out keeps
        // them in a recovery file rather than dropping them.
        if (status != 0 || !failure.empty()) kept = keepUnsavedChanges(t, S, forms::FormsFileWindows(forms));
    }
    terminal.reset();  // the terminal is the user's again before we speak
    if (!failure.empty()) {
        err << "brambleton: internal error: " << failure << '\n';
        status = InternalErrorStatus;
    }
    if (const std::string said = keptChangesMessage(kept); !said.empty()) err << said << '\n';
    return status;
}

}  // namespace brambleton::app
