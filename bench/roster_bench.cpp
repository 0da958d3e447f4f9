// The roster with 200 golfers: an import of a 200-golfer CSV file into an
// empty tournament (checked whole, then stored; goal under 1 ms), and the
// export of a full tournament.
#include <benchmark/benchmark.h>

#include <string>

#include "core/roster.h"
#include "support/big_tournament.h"

namespace {

using namespace brambleton::core;

// A full field with no deleted golfer, so that every one of the 200 rows is imported.
Tournament fullField() {
    Tournament t = brambleton::fixtures::makeBigTournament();
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (t.isDeleted(g)) {
            t.GolferName[static_cast<std::size_t>(g)] = "Late Entry " + std::to_string(g);
            t.GolferTeam[static_cast<std::size_t>(g)] = 0;
        }
    }
    return t;
}

void BM_ImportTwoHundredGolfers(benchmark::State& state) {
    const std::string csv = exportRoster(fullField());
    for (auto _ : state) {
        Tournament t;
        const RosterImport plan = planRosterImport(t, csv);
        if (plan.refused()) state.SkipWithError(plan.problems.front().c_str());
        applyRosterImport(plan, t);
        benchmark::DoNotOptimize(t.GolferCount);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(csv.size()));
}
BENCHMARK(BM_ImportTwoHundredGolfers)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_ExportTwoHundredGolfers(benchmark::State& state) {
    const Tournament t = fullField();
    for (auto _ : state) {
        std::string csv = exportRoster(t);
        benchmark::DoNotOptimize(csv);
    }
}
BENCHMARK(BM_ExportTwoHundredGolfers)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
