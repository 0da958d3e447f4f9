// Each report builder on a full tournament of 200 golfers, for all golfers
// (the largest report of each kind).
#include <benchmark/benchmark.h>

#include "reports/kinds.h"
#include "support/big_tournament.h"

namespace {

using namespace brambleton;

// Best Ball, Stableford and the net skins take strokes from the hole handicaps
// and refuse Callaway handicaps; Stableford needs par.
bool needsStrokeTable(reports::Kind kind) {
    return kind == reports::Kind::BestBall || kind == reports::Kind::Stableford ||
           kind == reports::Kind::NetSkinsFixedPot || kind == reports::Kind::NetSkinsCarryover;
}

void BM_Report(benchmark::State& state, reports::Kind kind, core::TieBreak method) {
    core::Tournament t = needsStrokeTable(kind) ? fixtures::withoutCallaway(fixtures::makeBigTournament())
                                                : fixtures::makeBigTournament();
    t.Par = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5};
    t.TieBreakMethod = method;
    const reports::BoxValues boxes = reports::boxValuesOf(t);
    std::size_t bytes = 0;
    for (auto _ : state) {
        reports::Outcome outcome = reports::build(kind, t, boxes, reports::AllGolfers);
        if (outcome.refused()) {
            state.SkipWithError(outcome.refusal.c_str());
            break;
        }
        bytes = outcome.report->text.size();
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["text_bytes"] = static_cast<double>(bytes);
}

BENCHMARK_CAPTURE(BM_Report, LowGross, reports::Kind::LowGross, core::TieBreak::Card);
BENCHMARK_CAPTURE(BM_Report, LowNet, reports::Kind::LowNet, core::TieBreak::Card);
BENCHMARK_CAPTURE(BM_Report, TeamLowGross, reports::Kind::TeamLowGross, core::TieBreak::Card);
BENCHMARK_CAPTURE(BM_Report, TeamLowNet, reports::Kind::TeamLowNet, core::TieBreak::Card);
BENCHMARK_CAPTURE(BM_Report, BestBall, reports::Kind::BestBall, core::TieBreak::Card);
BENCHMARK_CAPTURE(BM_Report, SkinsFixedPot, reports::Kind::SkinsFixedPot, core::TieBreak::Card);
BENCHMARK_CAPTURE(BM_Report, SkinsCarryover, reports::Kind::SkinsCarryover, core::TieBreak::Card);
BENCHMARK_CAPTURE(BM_Report, Stableford, reports::Kind::Stableford, core::TieBreak::Card);
BENCHMARK_CAPTURE(BM_Report, NetSkinsFixedPot, reports::Kind::NetSkinsFixedPot, core::TieBreak::Card);
BENCHMARK_CAPTURE(BM_Report, NetSkinsCarryover, reports::Kind::NetSkinsCarryover, core::TieBreak::Card);
// The ranked reports under countback, the costliest tie-break.
BENCHMARK_CAPTURE(BM_Report, StablefordCountback, reports::Kind::Stableford, core::TieBreak::Countback);
BENCHMARK_CAPTURE(BM_Report, LowGrossCountback, reports::Kind::LowGross, core::TieBreak::Countback);
BENCHMARK_CAPTURE(BM_Report, LowNetCountback, reports::Kind::LowNet, core::TieBreak::Countback);
BENCHMARK_CAPTURE(BM_Report, TeamLowNetCountback, reports::Kind::TeamLowNet, core::TieBreak::Countback);
BENCHMARK_CAPTURE(BM_Report, BestBallCountback, reports::Kind::BestBall, core::TieBreak::Countback);
BENCHMARK_CAPTURE(BM_Report, LowNetShared, reports::Kind::LowNet, core::TieBreak::Shared);

}  // namespace
