// The whole process, from its start to the end of its first frame: quenda on
// a file of a million and of ten million rows, beside the floor (a minimal Qt
// program showing an empty list view) and the read-and-scan limit of the
// same file, measured in this process. The first-paint probe, preloaded into
// each program, tells when the frame is done and ends the program.
//
//   first_frame_bench [--rows=N,N...] [Google Benchmark flags]

#include "BenchMain.hpp"
#include "FirstPaintRun.hpp"
#include "PeerReport.hpp"
#include "ReadScan.hpp"
#include "RowFile.hpp"

#include <chrono>
#include <string>

namespace {

void firstPaint(benchmark::State& state, const std::vector<std::string>& command) {
    for (auto _ : state) {
        const std::optional<double> seconds = secondsToFirstPaint(command, FIRST_PAINT_PROBE);
        if (!seconds) {
            state.SkipWithError(("no first paint from " + command[0]).c_str());
            break;
        }
        state.SetIterationTime(*seconds);
    }
}

void readAndScan(benchmark::State& state, const RowFile& file) {
    for (auto _ : state) {
        const auto startedAt = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ScannedFile::readAndScan(file.path.c_str()));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const BenchOptions options = BenchOptions::parse(argc, argv, {1'000'000, 10'000'000});
    PeerReport report;
    benchmark::RegisterBenchmark("FirstFrame/EmptyListView", firstPaint, std::vector<std::string>{EMPTY_LIST_VIEW})
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    for (std::size_t rows : options.rows) {
        const RowFile file = RowFile::ofRows(rows);
        file.warmPageCache();
        const std::string size = std::to_string(rows);
        const bool large = rows > 1'000'000;
        benchmark::RegisterBenchmark(("Load/ReadScan/" + size).c_str(), readAndScan, file)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(large ? 3 : 10);
        benchmark::RegisterBenchmark(("FirstFrame/quenda/" + size).c_str(), firstPaint,
                                     std::vector<std::string>{QUENDA, file.path})
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(large ? 3 : 10);

        const std::string quenda = "FirstFrame/quenda/" + size;
        report.compare({"first frame: quenda vs 4x read+scan + empty view (" + size + " rows)",
                        {quenda},
                        {{"Load/ReadScan/" + size, "", 4}, {"FirstFrame/EmptyListView"}},
                        1.0});
        report.compare({"first frame: quenda vs empty list view (" + size + " rows)", {quenda}, {{"FirstFrame/EmptyListView"}}});
        report.compare({"first frame: quenda vs read+scan (" + size + " rows)", {quenda}, {{"Load/ReadScan/" + size}}});
    }
    return runBenchmarks(report);
}
