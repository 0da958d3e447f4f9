// Each report builder on a full tournament of 200 golfers, for all golfers
// (the largest report of each kind).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "reports/kinds.h"
#include "reports/playing_handicaps.h"
#include "support/big_tournament.h"

namespace {

using namespace brambleton;

// The big tournament with par; kinds that take strokes from the hole
// handicaps refuse its Callaway golfers, and get it without them.
core::Tournament tournamentFor(reports::Kind kind, core::TieBreak method) {
    core::Tournament t = fixtures::makeBigTournament();
    t.Par = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5};
    t.TieBreakMethod = method;
    if (reports::build(kind, t, reports::boxValuesOf(t), reports::AllGolfers).refused()) {
        t = fixtures::withoutCallaway(std::move(t));
    }
    return t;
}

void BM_Report(benchmark::State& state, reports::Kind kind, core::TieBreak method) {
    const core::Tournament t = tournamentFor(kind, method);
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

// The big tournament, every golfer with a Handicap Index from +2.0 up, on
// two tee sets of different par: every report that uses a handicap computes
// Playing Handicaps and mixed-par strokes for all 200.
core::Tournament withIndexes(core::Tournament t) {
    t = fixtures::withoutCallaway(std::move(t));
    for (std::size_t tee = 0; tee < 2; ++tee) {
        core::TeeSet& set = t.TeeSets.at(tee);
        set.Name = tee == 0 ? "White" : "Red";
        set.Rating = static_cast<std::int16_t>(tee == 0 ? 711 : 735);
        set.Slope = static_cast<std::int16_t>(tee == 0 ? 129 : 124);
        set.Par = t.Par;
    }
    t.TeeSets[1].Par[0] = 5;
    for (int g = 1; g <= t.GolferCount; ++g) {
        const auto s = static_cast<std::size_t>(g);
        t.GolferIndex[s] = static_cast<std::int16_t>(-20 + (g * 37) % 560);
        t.GolferTee[s] = static_cast<std::int16_t>(1 + g % 2);
    }
    return t;
}

// Every golfer's Playing Handicap for one report: what it adds to a report.
void BM_PlayingHandicaps(benchmark::State& state) {
    const core::Tournament t = withIndexes(tournamentFor(reports::Kind::LowNet, core::TieBreak::Card));
    for (auto _ : state) {
        const reports::PlayingHandicaps handicaps(t, reports::AllGolfers, core::NetFamily::LowNet);
        benchmark::DoNotOptimize(handicaps);
    }
    state.counters["golfers"] = static_cast<double>(t.GolferCount);
}
BENCHMARK(BM_PlayingHandicaps);

// The same with the strokes of every golfer on every hole, as Best Ball,
// Stableford and the net skins ask for them.
void BM_PlayingHandicapsWithStrokes(benchmark::State& state) {
    const core::Tournament t = withIndexes(tournamentFor(reports::Kind::BestBall, core::TieBreak::Card));
    for (auto _ : state) {
        const reports::PlayingHandicaps handicaps(t, reports::AllGolfers, core::NetFamily::BestBall);
        int strokes = 0;
        for (int g = 1; g <= t.GolferCount; ++g) {
            for (int h = 0; h < core::HoleCount; ++h) strokes += handicaps.strokes(g, h);
        }
        benchmark::DoNotOptimize(strokes);
    }
}
BENCHMARK(BM_PlayingHandicapsWithStrokes);

// A report of Index golfers, beside BM_Report of the same kind without them.
void BM_IndexReport(benchmark::State& state, reports::Kind kind) {
    const core::Tournament t = withIndexes(tournamentFor(kind, core::TieBreak::Card));
    const reports::BoxValues boxes = reports::boxValuesOf(t);
    for (auto _ : state) {
        reports::Outcome outcome = reports::build(kind, t, boxes, reports::AllGolfers);
        if (outcome.refused()) {
            state.SkipWithError(outcome.refusal.c_str());
            break;
        }
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK_CAPTURE(BM_IndexReport, low - net, reports::Kind::LowNet);
BENCHMARK_CAPTURE(BM_IndexReport, best - ball, reports::Kind::BestBall);
BENCHMARK_CAPTURE(BM_IndexReport, stableford, reports::Kind::Stableford);
BENCHMARK_CAPTURE(BM_IndexReport, handicaps, reports::Kind::Handicaps);

// Every kind, named by its row.
[[maybe_unused]] const bool EveryKind = [] {
    for (const reports::KindRow& row : reports::Kinds) {
        benchmark::RegisterBenchmark(("BM_Report/" + std::string(row.name)).c_str(), BM_Report, row.kind,
                                     core::TieBreak::Card);
    }
    return true;
}();
// The ranked reports under countback, the costliest tie-break.
BENCHMARK_CAPTURE(BM_Report, StablefordCountback, reports::Kind::Stableford, core::TieBreak::Countback);
BENCHMARK_CAPTURE(BM_Report, LowGrossCountback, reports::Kind::LowGross, core::TieBreak::Countback);
BENCHMARK_CAPTURE(BM_Report, LowNetCountback, reports::Kind::LowNet, core::TieBreak::Countback);
BENCHMARK_CAPTURE(BM_Report, TeamLowNetCountback, reports::Kind::TeamLowNet, core::TieBreak::Countback);
BENCHMARK_CAPTURE(BM_Report, BestBallCountback, reports::Kind::BestBall, core::TieBreak::Countback);
BENCHMARK_CAPTURE(BM_Report, LowNetShared, reports::Kind::LowNet, core::TieBreak::Shared);

// The team formats on 200 golfers in 50 teams of four, under countback (goal:
// under 100 us each).
void BM_TeamsOfFour(benchmark::State& state, reports::Kind kind) {
    core::Tournament t = tournamentFor(kind, core::TieBreak::Countback);
    for (int g = 1; g <= t.GolferCount; ++g) {
        if (!t.isDeleted(g)) t.GolferTeam.at(static_cast<std::size_t>(g)) = static_cast<std::int16_t>((g + 3) / 4);
    }
    const reports::BoxValues boxes = reports::boxValuesOf(t);
    for (auto _ : state) {
        reports::Outcome outcome = reports::build(kind, t, boxes, reports::AllGolfers);
        if (outcome.refused()) {
            state.SkipWithError(outcome.refusal.c_str());
            break;
        }
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK_CAPTURE(BM_TeamsOfFour, TeamBestNGross, reports::Kind::TeamBestNGross);
BENCHMARK_CAPTURE(BM_TeamsOfFour, TeamBestNNet, reports::Kind::TeamBestNNet);
BENCHMARK_CAPTURE(BM_TeamsOfFour, TeamHandicaps, reports::Kind::TeamHandicaps);

}  // namespace
