// Showing the viewer's window, 600 by 800, until its first paint is done,
// with a thousand to ten million rows read into it beforehand; beside a
// QTableView over a QStandardItemModel of the same fields, at the fewest
// rows and at a million. How showing grows with the rows is a fit over
// every size. Before each show the processor's caches are flushed, as
// reading the rows would have flushed them, so that every size starts
// alike. Nothing here may cost time by the row.
//
//   show_bench [--rows=N,N...] [Google Benchmark flags]

#include "BenchMain.hpp"
#include "PaintWatch.hpp"
#include "PeerReport.hpp"
#include "QtPeers.hpp"
#include "RowFile.hpp"
#include "TableViewPeer.hpp"
#include "ViewerTable.hpp"

#include <platform/testing/TestDriver.hpp>

#include <QCoreApplication>
#include <QStandardItemModel>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int windowWidth = 600;
constexpr int windowHeight = 800;
// The largest file the peer is filled from.
constexpr std::size_t peerMostRows = 1'000'000;

// Writes and reads back twice the largest last-level cache of today's processors.
void flushCaches() {
    static std::vector<char> sweep(std::size_t(128) << 20);
    for (std::size_t i = 0; i < sweep.size(); i += 64) ++sweep[i];
    benchmark::DoNotOptimize(sweep.data());
}

// From show to the end of the first paint; the rows are read beforehand.
void showViewer(benchmark::State& state, const RowFile& file) {
    for (auto _ : state) {
        state.PauseTiming();
        auto viewer = std::make_unique<ViewerTable>();
        viewer->read(file.path.c_str());
        flushCaches();
        state.ResumeTiming();
        const bool painted =
            TestDriver::paintAfter(viewer->table(), [&] { viewer->show(IRectangle(0, 0, windowWidth, windowHeight)); });
        if (!painted) state.SkipWithError("never painted");
        state.PauseTiming();
        viewer.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// From setting the model on a new view to the end of its first paint.
void showTable(benchmark::State& state, const RowFile& file) {
    QStandardItemModel model;
    fillStandardModel(model, file.path.c_str());
    const int rowHeight = ViewerTable().rowHeight();
    for (auto _ : state) {
        state.PauseTiming();
        flushCaches();
        state.ResumeTiming();
        auto table = std::make_unique<TableViewPeer>(model, rowHeight);
        PaintWatch watch(*table->view().viewport());
        table->show(windowWidth, windowHeight);
        if (!watch.waitForPaint()) state.SkipWithError("never painted");
        state.PauseTiming();
        table.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// Qt's, the fonts' and the control's first show happen here, so that no
// repetition is charged with them.
void warmUp(const RowFile& file) {
    ViewerTable viewer;
    viewer.read(file.path.c_str());
    TestDriver::paintAfter(viewer.table(), [&] { viewer.show(IRectangle(0, 0, windowWidth, windowHeight)); });
    QStandardItemModel model;
    fillStandardModel(model, file.path.c_str());
    TableViewPeer table(model, viewer.rowHeight());
    PaintWatch watch(*table.view().viewport());
    table.show(windowWidth, windowHeight);
    watch.waitForPaint();
}

void registerSize(PeerReport& report, const RowFile& file, bool withPeer, const RowFile& peerFile) {
    const std::string size = std::to_string(file.rows);
    auto add = [&](const std::string& name, auto run, int iterations) {
        PeerReport::keepFastest(*benchmark::RegisterBenchmark(name.c_str(), run, file)
                                     ->Unit(benchmark::kMillisecond)
                                     ->Iterations(iterations)
                                     ->Repetitions(5));
    };
    add("Show/ColumnListBox/" + size, showViewer, file.rows > 1'000'000 ? 1 : 4);
    if (withPeer) add("Show/QTableView/" + size, showTable, 4);
    // Only where the peer ran, or beyond its largest size.
    if (!withPeer && file.rows <= peerMostRows) return;

    auto cpu = [](const std::string& name) { return Figure{name, Figure::cpuTime}; };
    const std::string peerSize = std::to_string(peerFile.rows);
    const std::string note = withPeer ? " (" + size + " rows)" : " (" + size + " rows; peer at " + peerSize + ")";
    report.compare({"show: ColumnListBox vs QTableView" + note, cpu("Show/ColumnListBox/" + size), {cpu("Show/QTableView/" + peerSize)}});
}

// Nothing in showing may cost time by the row: the growth from the fewest
// rows to the most, fitted over every size, at most 15%.
void registerScaling(PeerReport& report, const std::vector<RowFile>& files, const std::vector<const RowFile*>& peerFiles) {
    ScalingFit viewer{"scaling: show, ColumnListBox", {}, Figure::cpuTime, false, 1.15};
    for (const RowFile& file : files) viewer.runs.emplace_back("Show/ColumnListBox/" + std::to_string(file.rows), double(file.rows));
    ScalingFit table{"scaling: show, QTableView", {}, Figure::cpuTime};
    for (const RowFile* file : peerFiles) table.runs.emplace_back("Show/QTableView/" + std::to_string(file->rows), double(file->rows));
    report.fit(viewer);
    report.fit(table);
}

}  // namespace

int main(int argc, char** argv) {
    const BenchOptions options = BenchOptions::parse(argc, argv, {1000, 10'000, 100'000, 1'000'000, 10'000'000},
                                                     {"--benchmark_enable_random_interleaving=true"});
    startQt();
    PeerReport report;
    const FilesWithPeers sized = FilesWithPeers::ofRows(options.rows, peerMostRows);
    for (const RowFile& file : sized.files) {
        const bool withPeer = sized.hasPeer(file);
        registerSize(report, file, withPeer, withPeer ? file : *sized.largestPeer);
    }
    registerScaling(report, sized.files, sized.peerFiles);
    warmUp(sized.files.front());
    return runBenchmarks(report);
}
