#pragma once
// A whole set of windows over the in-memory terminal, with its own tournament,
// running state and a printer that keeps what it was sent.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/tournament.h"
#include "forms/forms.h"
#include "tui/memory_terminal.h"
#include "tui/printer.h"
#include "tui/tui.h"

namespace brambleton::forms::testing {

class RecordingPrinter final : public tui::Printer {
public:
    std::optional<std::string> send(std::string_view bytes) override {
        if (failure) return failure;
        jobs.emplace_back(bytes);
        return std::nullopt;
    }
    std::vector<std::string> jobs;
    std::optional<std::string> failure;   // set to make the next job fail with this text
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
    [[nodiscard]] std::string row(int r) const { return term.row(r); }
};

}  // namespace brambleton::forms::testing
