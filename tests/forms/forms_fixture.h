#pragma once
// A whole set of windows over the in-memory terminal, with its own tournament,
// running state and a printer that keeps what it was sent.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tournament.h"
#include "forms/forms.h"
#include "os/printer.h"
#include "tui/memory_terminal.h"
#include "tui/tui.h"

namespace brambleton::forms::testing {

class RecordingPrinter final : public os::Printer {
public:
    std::optional<std::string> send(std::string_view bytes) override {
        if (failure) return failure;
        jobs.emplace_back(bytes);
        return std::nullopt;
    }
    std::vector<std::string> jobs;
    std::optional<std::string> failure;  // set to make the next job fail with this text
};

class FormsTest : public ::testing::Test {
protected:
    tui::MemoryTerminal term;
    tui::App app{term};
    core::Tournament T;
    core::RunningState S;
    RecordingPrinter printer;
    Forms forms{app, T, S, printer};

    // Runs the scripted keys to their end.
    void run() { tui::runScript(app, term); }
    // Start-up past the tips, a tournament shown, then the Edit menu's item
    // of this access letter.
    void openEditItem(char letter) {
        term.press(tui::key::Enter);
        forms.startUp(std::nullopt);
        forms.FRMGOLF.showEditAndReports();
        term.alt('e');
        term.type(std::string(1, letter));
        run();
    }
    [[nodiscard]] std::string row(int r) const { return term.row(r); }

    // The screen rows from firstRow on, without their trailing blanks, are
    // the expected lines.
    void expectRows(int firstRow, const std::vector<std::string>& expected) const {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const int r = firstRow + static_cast<int>(i);
            std::string shown = row(r);
            shown.erase(shown.find_last_not_of(' ') + 1);
            EXPECT_EQ(shown, expected[i]) << "screen row " << r;
        }
    }

    // One key of a navigation table: from the control numbered `from`, the
    // key leads to the control numbered `to` with `beeps` beeps.
    struct NavCase {
        int from;
        int keyCode;
        int to;
        int beeps;
    };
    // Runs each case in window w; control(n) is the control numbered n.
    template <typename ControlAt>
    void expectMoves(const tui::Window& w, const std::vector<NavCase>& cases, ControlAt control) {
        for (const NavCase& c : cases) {
            control(c.from)->setFocus();
            term.resetBeeps();
            term.press(c.keyCode);
            run();
            EXPECT_EQ(w.activeControl(), control(c.to)) << "from box " << c.from << " key " << c.keyCode;
            EXPECT_EQ(term.beeps(), c.beeps) << "from box " << c.from << " key " << c.keyCode;
        }
    }
};

}  // namespace brambleton::forms::testing
