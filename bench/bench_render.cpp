// The renderings of the largest reports of a 200-golfer tournament: CSV and
// the web page from each table, and the PDF of the longest printed copy.
#include <benchmark/benchmark.h>

#include "render/csv_report.h"
#include "render/html.h"
#include "render/pdf.h"
#include "reports/reports.h"
#include "support/big_tournament.h"

namespace {

using namespace brambleton;

reports::Report bigReport(reports::Kind kind) {
    const core::Tournament t = kind == reports::Kind::BestBall
                                   ? fixtures::withoutCallaway(fixtures::makeBigTournament())
                                   : fixtures::makeBigTournament();
    reports::Outcome outcome = reports::build(kind, t, reports::boxValuesOf(t), reports::AllGolfers);
    return outcome.refused() ? reports::Report{} : *outcome.report;
}

void BM_Csv(benchmark::State& state, reports::Kind kind) {
    const reports::Report report = bigReport(kind);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string csv = render::tableCsv(report.table);
        bytes = csv.size();
        benchmark::DoNotOptimize(csv);
    }
    state.counters["rows"] = static_cast<double>(report.table.rows.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_Html(benchmark::State& state, reports::Kind kind) {
    const reports::Report report = bigReport(kind);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string html = render::reportHtml("Brambleton Spring Open", report);
        bytes = html.size();
        benchmark::DoNotOptimize(html);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// Low Gross has two lines per golfer: the longest printed copy.
void BM_PdfLongest(benchmark::State& state) {
    const reports::Report report = bigReport(reports::Kind::LowGross);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string pdf = render::printedCopyPdf("Brambleton Spring Open", report, {595.0, 842.0}).value();
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["pages"] =
        static_cast<double>(render::printedCopyPages("Brambleton Spring Open", report, 61).size());
}

BENCHMARK_CAPTURE(BM_Csv, LowGross, reports::Kind::LowGross);
BENCHMARK_CAPTURE(BM_Csv, LowNet, reports::Kind::LowNet);
BENCHMARK_CAPTURE(BM_Csv, TeamLowNet, reports::Kind::TeamLowNet);
BENCHMARK_CAPTURE(BM_Csv, BestBall, reports::Kind::BestBall);
BENCHMARK_CAPTURE(BM_Html, LowGross, reports::Kind::LowGross);
BENCHMARK_CAPTURE(BM_Html, LowNet, reports::Kind::LowNet);
BENCHMARK_CAPTURE(BM_Html, TeamLowNet, reports::Kind::TeamLowNet);
BENCHMARK_CAPTURE(BM_Html, BestBall, reports::Kind::BestBall);
BENCHMARK(BM_PdfLongest)->Unit(benchmark::kMillisecond);

}  // namespace
