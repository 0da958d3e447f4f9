// The renderings of the largest reports of a 200-golfer tournament: CSV and
// the web page from each table, and the PDF of the longest printed copy.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "render/csv_report.h"
#include "render/html.h"
#include "render/pdf.h"
#include "reports/kinds.h"
#include "support/big_tournament.h"

namespace {

using namespace brambleton;

reports::Report bigReport(reports::Kind kind) {
    // With par; the kinds that refuse its Callaway golfers get it without them.
    core::Tournament t = fixtures::makeBigTournament();
    t.Par = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5};
    reports::Outcome outcome = reports::build(kind, t, reports::boxValuesOf(t), reports::AllGolfers);
    if (outcome.refused()) {
        t = fixtures::withoutCallaway(std::move(t));
        outcome = reports::build(kind, t, reports::boxValuesOf(t), reports::AllGolfers);
    }
    return outcome.refused() ? reports::Report{} : *outcome.report;
}

void BM_Csv(benchmark::State& state, reports::Kind kind) {
    const reports::Report report = bigReport(kind);
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The string is made anew in each pass, so its allocation and its release at the end of
        // the pass count in the time.
        std::string csv = render::tableCsv(report.table);
        bytes = csv.size();
        // Without this the compiler could drop work whose only visible result is the size.
        benchmark::DoNotOptimize(csv);
    }
    state.counters["rows"] = static_cast<double>(report.table.rows.size());
    // The size comes from the last pass; the report is const, so the passes all render the same
    // input.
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

// The CSV and the web page of every kind, named by its row.
[[maybe_unused]] const bool EveryKind = [] {
    for (const reports::KindRow& row : reports::Kinds) {
        benchmark::RegisterBenchmark(("BM_Csv/" + std::string(row.name)).c_str(), BM_Csv, row.kind);
        benchmark::RegisterBenchmark(("BM_Html/" + std::string(row.name)).c_str(), BM_Html, row.kind);
    }
    return true;
}();
BENCHMARK(BM_PdfLongest)->Unit(benchmark::kMillisecond);

}  // namespace
