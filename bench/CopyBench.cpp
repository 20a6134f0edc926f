// Copying a row of 512 MB from the viewer's table with the copy key, as a
// person does: the time from the key until the clipboard holds the row, the
// longest the window went without its events meanwhile (the key's own step,
// or one pass of the event loop), and the memory the copy added at its
// peak. The peer is one copy of the row's bytes into fresh memory (memcpy),
// the least a copy can cost; the memory is set against the row's bytes,
// since the clipboard keeps the one text the copy makes. It takes some
// 1.6 GB; the benchmark is skipped, and says so, where less is free.
//
//   copy_bench [Google Benchmark flags]

#include "BenchMain.hpp"
#include "HugeRow.hpp"
#include "PeerReport.hpp"
#include "QtPeers.hpp"
#include "ResidentMemory.hpp"
#include "ViewerTable.hpp"

#include <platform/testing/TestDriver.hpp>

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t rowBytes = std::size_t(512) << 20;
constexpr auto mostWait = std::chrono::seconds(60);

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct Table {
    Table() {
        const std::string row = hugeRow(rowBytes);
        bytes = row.size();
        viewer.table().addItem("a short row\tbefore it");
        viewer.table().addItem(row.c_str());
        viewer.show(IRectangle(0, 0, 600, 800));
        viewer.table().setFocus();
        viewer.table().select(1);
        TestDriver::pumpEvents();
    }
    ViewerTable viewer;
    std::size_t bytes = 0;
};

std::unique_ptr<Table> table;

// One iteration: the copy key, then the events handled until the clipboard
// has changed, as Qt's clipboard tells (the text is never read back: that
// would be the clipboard's cost, not the copy's). The longest frame and the
// memory added at the peak are counters.
void copyRow(benchmark::State& state) {
    ColumnListBox& list = table->viewer.table();
    QClipboard& clipboard = *QGuiApplication::clipboard();
    double longest = 0, added = 0;
    bool copied = true;
    for (auto _ : state) {
        state.PauseTiming();
        TestDriver::setClipboardText("before");
        releaseFreedMemory();
        resetPeakResident();
        const std::size_t before = residentBytes();
        bool changed = false;
        const QMetaObject::Connection watch = QObject::connect(&clipboard, &QClipboard::dataChanged, [&] { changed = true; });
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        TestDriver::pressKey(list, TestDriver::Key::Copy);
        longest = std::max(longest, secondsSince(start));
        while (!changed && Clock::now() - start < mostWait) {
            const Clock::time_point pass = Clock::now();
            TestDriver::pumpEvents();
            longest = std::max(longest, secondsSince(pass));
        }
        state.PauseTiming();
        QObject::disconnect(watch);
        copied = copied && changed;
        added = std::max(added, double(peakResidentBytes()) - double(before));
        state.ResumeTiming();
    }
    if (!copied) state.SkipWithError("the row never reached the clipboard");
    state.counters["longest frame"] = longest;
    state.counters["MB added at peak"] = added / 1e6;
    state.counters["row MB"] = double(table->bytes) / 1e6;
}

// One iteration: the row's bytes copied once into fresh memory.
void copyBytes(benchmark::State& state) {
    const std::string row = hugeRow(rowBytes);
    for (auto _ : state) {
        std::unique_ptr<char[]> copy(new char[row.size()]);
        std::memcpy(copy.get(), row.data(), row.size());
        benchmark::DoNotOptimize(copy.get());
        benchmark::ClobberMemory();
    }
}

}  // namespace

int main(int argc, char** argv) {
    BenchOptions::parse(argc, argv, {});
    startQt();
    PeerReport report;
    const double needed = 3.2 * double(rowBytes) + double(std::size_t(1) << 30);
    if (double(availableMemory()) < needed) {
        char why[160];
        std::snprintf(why, sizeof why, "copy of a 512 MB row skipped: needs %.1f GB of available memory, %.1f GB are", needed / 1e9,
                      double(availableMemory()) / 1e9);
        report.note(why);
        return runBenchmarks(report);
    }
    table = std::make_unique<Table>();
    for (auto* benchmark : {benchmark::RegisterBenchmark("Copy/ColumnListBox/512 MB row", copyRow),
                            benchmark::RegisterBenchmark("Copy/memcpy/512 MB", copyBytes)})
        PeerReport::keepFastest(*benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime());
    const Figure ours{"Copy/ColumnListBox/512 MB row"}, memcpyPeer{"Copy/memcpy/512 MB"};
    report.compare({"copy key to the clipboard: ListBox vs one memcpy of the row", ours, {memcpyPeer}});
    report.compare({"longest frame meanwhile: ListBox vs one memcpy of the row", {ours.benchmark, "longest frame"}, {memcpyPeer}, 0.1});
    report.compare({"memory added at the peak: ListBox vs the row's bytes", {ours.benchmark, "MB added at peak"},
                    {{ours.benchmark, "row MB"}}, 1.05, "MB"});
    const int status = runBenchmarks(report);
    table.reset();
    return status;
}
