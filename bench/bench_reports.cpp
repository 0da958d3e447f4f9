// Each report builder on a full tournament of 200 golfers, for all golfers
// (the largest report of each kind).
#include <benchmark/benchmark.h>

#include "reports/reports.h"
#include "support/big_tournament.h"

namespace {

using namespace brambleton;

void BM_Report(benchmark::State& state, reports::Kind kind) {
    const core::Tournament t = kind == reports::Kind::BestBall ? fixtures::withoutCallaway(fixtures::makeBigTournament())
                                                               : fixtures::makeBigTournament();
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

BENCHMARK_CAPTURE(BM_Report, LowGross, reports::Kind::LowGross);
BENCHMARK_CAPTURE(BM_Report, LowNet, reports::Kind::LowNet);
BENCHMARK_CAPTURE(BM_Report, TeamLowGross, reports::Kind::TeamLowGross);
BENCHMARK_CAPTURE(BM_Report, TeamLowNet, reports::Kind::TeamLowNet);
BENCHMARK_CAPTURE(BM_Report, BestBall, reports::Kind::BestBall);
BENCHMARK_CAPTURE(BM_Report, SkinsFixedPot, reports::Kind::SkinsFixedPot);
BENCHMARK_CAPTURE(BM_Report, SkinsCarryover, reports::Kind::SkinsCarryover);

}  // namespace
