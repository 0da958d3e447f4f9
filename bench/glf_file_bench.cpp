// The tournament file with 200 golfers: parsing it from memory, formatting it
// into memory, reading it from disk, and a whole safe save (temporary file,
// fsync, rename, directory fsync) onto a real disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/file_boxes.h"
#include "core/glf_file.h"
#include "core/safe_file.h"
#include "support/big_tournament.h"

namespace {

using namespace brambleton::core;

void BM_ParseTournament(benchmark::State& state) {
    const std::string content = formatTournament(brambleton::fixtures::makeBigTournament());
    Tournament t;  // reused, as the program reuses its one tournament
    FileBoxes boxes;
    for (auto _ : state) {
        boxes.clearGolferList();
        FileResult r = parseTournament(content, t, boxes);
        benchmark::DoNotOptimize(r);
        if (!r.ok) state.SkipWithError(r.error.c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(content.size()));
}
BENCHMARK(BM_ParseTournament)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_FormatTournament(benchmark::State& state) {
    const Tournament t = brambleton::fixtures::makeBigTournament();
    for (auto _ : state) {
        std::string content = formatTournament(t);
        benchmark::DoNotOptimize(content);
    }
}
BENCHMARK(BM_FormatTournament)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// A directory beside the working directory's files, so the save meets a real disk rather than a tmpfs.
class BenchDir {
public:
    BenchDir() {
        std::string templ = (std::filesystem::current_path() / ".bench-glf-XXXXXX").string();
        if (::mkdtemp(templ.data()) != nullptr) path_ = templ;
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    ~BenchDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    [[nodiscard]] std::string file(const char* name) const { return (path_ / name).string(); }
    [[nodiscard]] bool ok() const { return !path_.empty(); }

private:
    std::filesystem::path path_;
};

void BM_ReadTournamentFile(benchmark::State& state) {
    BenchDir dir;
    Tournament t = brambleton::fixtures::makeBigTournament();
    const std::string path = dir.file("BIG.GLF");
    if (!dir.ok() || !writeTournamentFile(path, t, FileBoxes(t)).ok) state.SkipWithError("cannot write the file");
    FileBoxes boxes;
    for (auto _ : state) {
        FileResult r = readTournamentFile(path, t, boxes);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ReadTournamentFile)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SafeSave(benchmark::State& state) {
    BenchDir dir;
    Tournament t = brambleton::fixtures::makeBigTournament();
    const FileBoxes boxes(t);
    const std::string path = dir.file("BIG.GLF");
    if (!dir.ok()) state.SkipWithError("cannot make a directory");
    for (auto _ : state) {
        FileResult r = writeTournamentFile(path, t, boxes);
        if (!r.ok) state.SkipWithError(r.error.c_str());
    }
}
BENCHMARK(BM_SafeSave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
