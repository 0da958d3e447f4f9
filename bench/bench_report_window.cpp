// From the click on a Reports menu item to the report on the screen, for a
// tournament of 200 golfers, over the in-memory terminal: the report built,
// handed to the report window, the frame drawn and presented. Counters: the
// cells of the screen that the click changes (a terminal needs at least one
// byte for each), and the report's length.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/tournament.h"
#include "forms/forms.h"
#include "os/printer.h"
#include "reports/kinds.h"
#include "tui/memory_terminal.h"
#include "tui/tui.h"

namespace {

using namespace brambleton;

class NoPrinter final : public os::Printer {
public:
    std::optional<std::string> send(std::string_view) override { return std::nullopt; }
};

// 200 golfers in two flights and 40 teams, every hole scored, hole handicaps
// 1..18, no Callaway golfer, so that every report can be built.
void fill(forms::Forms& f) {
    core::Tournament& t = f.tournament;
    t.TournamentName = "Brambleton Two Hundred";
    t.GolferCount = core::MaxGolfers;
    for (std::size_t g = 1; g <= core::MaxGolfers; ++g) {
        t.GolferName[g] = "Golfer " + std::to_string(g);
        t.GolferHdcp[g] = static_cast<std::int16_t>(g % 30);
        t.GolferTeam[g] = static_cast<std::int16_t>(1 + g % 40);
        t.GolferFlight[g] = static_cast<std::int16_t>(1 + g % 2);
        t.SkinsPlayer[g] = 0;
        for (std::size_t h = 0; h < core::HoleCount; ++h)
            t.HoleScore[g][h] = static_cast<std::int16_t>(3 + (g * 7 + h * 3) % 5);
        f.frmGolferLIst.NameList.addItem(t.GolferName[g]);
    }
    for (std::size_t h = 0; h < core::HoleCount; ++h) {
        t.HoleHdcp[h] = static_cast<std::int16_t>(h + 1);
        f.frmCourseInfo.txtHdcp[h].setText(" " + std::to_string(h + 1));
    }
    f.frmOptions.txtDescFlt[0].setText("Men");
    f.frmOptions.txtDescFlt[1].setText("Ladies");
    f.frmOptions.txtSkinAmount.setText("5.00");
    f.FRMGOLF.applyFlightItemRule(0, "Men");
    f.FRMGOLF.applyFlightItemRule(1, "Ladies");
    f.FRMGOLF.showEditAndReports();
    f.FRMGOLF.hideBanner();
}

int changedCells(const tui::CellBuffer& a, const tui::CellBuffer& b) {
    int n = 0;
    for (int r = 0; r < tui::ScreenRows; ++r) {
        for (int c = 0; c < tui::ScreenCols; ++c) n += a.at(r, c) == b.at(r, c) ? 0 : 1;
    }
    return n;
}

// The access letters after Alt+R that open a report's flight submenu.
struct Path {
    std::string keys;
};

// The windows over the in-memory terminal, the main window shown and the
// 200 golfers filled in.
struct Screen {
    tui::MemoryTerminal term;
    tui::App app{term};
    core::Tournament T;
    core::RunningState S;
    NoPrinter printer;
    forms::Forms f{app, T, S, printer};
    Screen() {
        f.FRMGOLF.show();
        fill(f);
    }
};

void reportClick(benchmark::State& state, const Path& path) {
    Screen screen;
    tui::MemoryTerminal& term = screen.term;
    tui::App& app = screen.app;
    forms::Forms& f = screen.f;
    app.render();

    int cells = 0;
    std::size_t textBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.frmStanding.hide();
        app.render();
        // Reports, the report's submenu, then down to " >> All Golfers" (two
        // flights above it).
        term.alt('r');
        for (char c : path.keys) term.type(std::string(1, c));
        term.press(tui::key::Down);
        term.press(tui::key::Down);
        while (term.pending() > 0) app.step();
        const tui::CellBuffer before = term.screen();
        term.press(tui::key::Enter);
        state.ResumeTiming();

        app.step();  // the click: build, hand-off, draw, present

        state.PauseTiming();
        if (!f.frmStanding.isVisible()) state.SkipWithError("the report window did not come");
        cells = changedCells(before, term.screen());
        textBytes = f.frmStanding.txtGrossScore.text().size();
        state.ResumeTiming();
    }
    state.counters["changed_cells"] = cells;
    state.counters["report_bytes"] = static_cast<double>(textBytes);
}

const Path LowNet{"n"};
const Path LowGross{"g"};
const Path TeamLowNet{"tn"};
const Path BestBall{"tb"};
const Path SkinsCarryover{"sc"};

BENCHMARK_CAPTURE(reportClick, LowNet, LowNet)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(reportClick, LowGross, LowGross)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(reportClick, TeamLowNet, TeamLowNet)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(reportClick, BestBall, BestBall)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(reportClick, SkinsCarryover, SkinsCarryover)->Unit(benchmark::kMillisecond);

// A stored change while the report window shows Low Gross for all 200
// golfers: the window builds the report again and the frame is drawn and
// presented, as after each score sheet Done.
void followChange(benchmark::State& state) {
    Screen screen;
    tui::App& app = screen.app;
    core::Tournament& T = screen.T;
    forms::Forms& f = screen.f;
    f.reportCommands.run(reports::Kind::LowGross, reports::AllGolfers);
    app.render();
    std::int16_t score = 3;
    for (auto _ : state) {
        score = static_cast<std::int16_t>(score == 3 ? 4 : 3);
        T.HoleScore[1][0] = score;
        f.tournamentChanged();
        app.render();
    }
    if (!f.frmStanding.isVisible()) state.SkipWithError("the report window is not open");
}

BENCHMARK(followChange)->Unit(benchmark::kMillisecond);

}  // namespace
