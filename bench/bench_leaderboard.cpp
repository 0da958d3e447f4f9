// The leaderboard's snapshot of a full tournament of 200 golfers in five
// flights, with par: every report for every flight and all golfers, and the
// page bodies, all made (a snapshot makes them on first use, on the server's
// thread, after the event has gone out).
#include <benchmark/benchmark.h>

#include "serve/snapshot.h"
#include "support/big_tournament.h"

namespace {

using namespace brambleton;

core::Tournament withPar() {
    core::Tournament t = fixtures::makeBigTournament();
    t.Par = {4, 5, 3, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4};
    return t;
}

void BM_Snapshot(benchmark::State& state) {
    const core::Tournament t = withPar();
    const reports::BoxValues boxes = reports::boxValuesOf(t);
    std::uint64_t version = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto snapshot = serve::makeSnapshot(t, boxes, ++version);
        bytes = snapshot->indexPage().size() + snapshot->tvPage().size() + snapshot->json().size() +
                snapshot->standingsHtml().size() + snapshot->event().size();
        benchmark::DoNotOptimize(snapshot);
    }
    state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMillisecond);

}  // namespace
