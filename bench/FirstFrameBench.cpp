// Time to the first window, on a virtual X display (Xvfb): the whole quenda
// process on files of a thousand to a hundred million rows, from just before
// it is started to the end of its first paint, beside
//  - the physical limit of loading the same file (in this process),
//  - the empty-window floor: a minimal Qt program showing an empty list view,
//  - less showing its first screen of the same file in a tmux pane.
// The first-paint probe, preloaded into both Qt programs, tells when the
// frame is done and ends the program. Each of them starts from memory the
// machine holds, as the loads do (holdFreeMemory). Each file is made for the run in
// $TMPDIR and removed once its size's figures are taken; a size for which
// memory or disk is short is skipped, and the report says so.
//
//   first_frame_bench [--rows=N,N...] [Google Benchmark flags]

#include "BenchMain.hpp"
#include "FirstPaintRun.hpp"
#include "LoadLimits.hpp"
#include "PagerRun.hpp"
#include "PeerReport.hpp"
#include "ResidentMemory.hpp"
#include "RowFile.hpp"
#include "XvfbDisplay.hpp"

#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace {

std::vector<std::string> childEnvironment;
std::unique_ptr<PagerRun> pager;

// The file of each size exists while that size's benchmarks run, which run
// one after the other in the order they were registered.
struct SizeFile {
    std::unique_ptr<ScratchRowFile> scratch;
    int callsLeft = 0;  // of the benchmark functions of that size, one a repetition
};
std::map<std::size_t, SizeFile> sizeFiles;

const RowFile& acquire(std::size_t rows) {
    SizeFile& size = sizeFiles[rows];
    if (!size.scratch) {
        size.scratch = std::make_unique<ScratchRowFile>(rows);
        size.scratch->file().warmPageCache();
    }
    return size.scratch->file();
}

void release(std::size_t rows) {
    SizeFile& size = sizeFiles[rows];
    if (--size.callsLeft == 0) size.scratch.reset();
}

// Memory the machine holds for everything timed here, as for the loads
// (holdFreeMemory): as much as the viewer keeps of a file, and more.
std::size_t heldFor(std::size_t rows) { return std::size_t(double(RowFile::expectedBytes(rows)) * 1.25); }

void firstPaint(benchmark::State& state, const std::vector<std::string>& command, std::size_t rows) {
    for (auto _ : state) {
        holdFreeMemory(heldFor(rows));
        const std::optional<double> seconds = secondsToFirstPaint(command, FIRST_PAINT_PROBE, childEnvironment);
        if (!seconds) {
            state.SkipWithError(("no first paint from " + command[0]).c_str());
            break;
        }
        state.SetIterationTime(*seconds);
    }
}

void emptyWindow(benchmark::State& state) { firstPaint(state, {EMPTY_LIST_VIEW}, 0); }

void quenda(benchmark::State& state, std::size_t rows) {
    const RowFile& file = acquire(rows);
    firstPaint(state, {QUENDA, file.path}, rows);
    release(rows);
}

void less(benchmark::State& state, std::size_t rows) {
    const RowFile& file = acquire(rows);
    for (auto _ : state) {
        holdFreeMemory(heldFor(rows));
        const std::optional<double> seconds = pager->secondsToFirstScreen(file.path);
        if (!seconds) {
            state.SkipWithError("no first screen from less");
            break;
        }
        state.SetIterationTime(*seconds);
    }
    release(rows);
}

void physicalLimit(benchmark::State& state, std::size_t rows) {
    const RowFile& file = acquire(rows);
    for (auto _ : state) {
        holdFreeMemory(heldFor(rows));
        const auto startedAt = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(LoadedLines::atPhysicalLimit(file.path.c_str()));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count());
    }
    release(rows);
}

void registerSize(PeerReport& report, std::size_t rows) {
    const std::string size = std::to_string(rows);
    if (const std::optional<std::string> why = ScratchRowFile::shortage(rows)) {
        report.note("first window at " + size + " rows skipped: " + *why);
        return;
    }
    const int repetitions = rows > 10'000'000 ? 3 : rows > 1'000'000 ? 5 : 10;
    const int limitIterations = rows > 1'000'000 ? 1 : 3;
    auto add = [&](const std::string& name, void (*run)(benchmark::State&, std::size_t), int iterations) {
        PeerReport::keepFastest(*benchmark::RegisterBenchmark(name.c_str(), run, rows)
                                     ->UseManualTime()
                                     ->Unit(benchmark::kMillisecond)
                                     ->Iterations(iterations)
                                     ->Repetitions(repetitions));
        sizeFiles[rows].callsLeft += repetitions;
    };
    add("Load/PhysicalLimit/" + size, physicalLimit, limitIterations);
    add("FirstFrame/quenda/" + size, quenda, 1);
    add("FirstScreen/less/" + size, less, 1);

    const std::string quendaRun = "FirstFrame/quenda/" + size;
    const std::string limitRun = "Load/PhysicalLimit/" + size;
    const std::string floorRun = "FirstFrame/EmptyListView";
    const std::string note = " (" + size + " rows)";
    // A thousand rows load in well under a millisecond: there the window is all start-up.
    std::optional<double> budget;
    if (rows >= 1'000'000) budget = 1.0;
    report.compare({"first window: quenda vs 1.2x (physical limit + empty window)" + note, {quendaRun},
                    {{limitRun, "", 1.2}, {floorRun, "", 1.2}}, budget});
    report.compare({"first window: quenda vs 1.5x physical limit + empty window" + note, {quendaRun},
                    {{limitRun, "", 1.5}, {floorRun}}});
    report.compare({"first window: quenda vs less's first screen in tmux" + note, {quendaRun}, {{"FirstScreen/less/" + size}}});
    report.compare({"first window: quenda vs empty window" + note, {quendaRun}, {{floorRun}}});
    report.compare({"first window: quenda vs physical limit" + note, {quendaRun}, {{limitRun}}});
}

}  // namespace

int main(int argc, char** argv) {
    const BenchOptions options = BenchOptions::parse(argc, argv, {1000, 1'000'000, 10'000'000, 100'000'000});
    const XvfbDisplay display;
    childEnvironment = {"DISPLAY=" + display.name(), "QT_QPA_PLATFORM=xcb"};
    pager = std::make_unique<PagerRun>();
    PeerReport report;
    PeerReport::keepFastest(*benchmark::RegisterBenchmark("FirstFrame/EmptyListView", emptyWindow)
                                 ->UseManualTime()
                                 ->Unit(benchmark::kMillisecond)
                                 ->Iterations(1)
                                 ->Repetitions(10));
    for (std::size_t rows : options.rows) registerSize(report, rows);
    const int status = runBenchmarks(report);
    pager.reset();
    return status;
}
