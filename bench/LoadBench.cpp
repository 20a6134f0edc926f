// Loading a table file of a million and of ten million rows: the viewer's
// way (its own reading code into a ColumnListBox) beside the limit (one read
// and a memchr scan), a QListWidget and a QStandardItemModel of seven
// columns. Time per row and resident bytes kept per row.
//
//   load_bench [--rows=N,N...] [Google Benchmark flags]

#include "BenchMain.hpp"
#include "LoadFigures.hpp"
#include "PeerReport.hpp"
#include "QtPeers.hpp"
#include "ReadScan.hpp"
#include "RowFile.hpp"
#include "ViewerTable.hpp"

#include <QListWidget>
#include <QStandardItemModel>

#include <string>

namespace {

// The largest file that the QStandardItemModel peer is filled from: it keeps
// about 1.9 kB a row.
constexpr std::size_t standardModelMostRows = 1'000'000;

void readAndScan(benchmark::State& state, const RowFile& file) {
    LoadFigures figures(state, file);
    for (auto _ : state) {
        figures.start();
        const ScannedFile scanned = ScannedFile::readAndScan(file.path.c_str());
        figures.stop(scanned.lineEnds.size() - 1);  // less the delimiter line
    }
    figures.finish();
}

void viewer(benchmark::State& state, const RowFile& file) {
    LoadFigures figures(state, file);
    for (auto _ : state) {
        ViewerTable viewer;
        figures.start();
        viewer.read(file.path.c_str());
        figures.stop(viewer.table().count());
    }
    figures.finish();
}

void listWidget(benchmark::State& state, const RowFile& file) {
    LoadFigures figures(state, file);
    for (auto _ : state) {
        QListWidget list;
        figures.start();
        fillListWidget(list, file.path.c_str());
        figures.stop(std::size_t(list.count()));
    }
    figures.finish();
}

void standardModel(benchmark::State& state, const RowFile& file) {
    LoadFigures figures(state, file);
    for (auto _ : state) {
        QStandardItemModel model;
        figures.start();
        fillStandardModel(model, file.path.c_str());
        figures.stop(std::size_t(model.rowCount()));
    }
    figures.finish();
}

// Qt's and the control's first-use allocations (fonts, styles, caches) are
// made here, so that no load is charged with them.
void warmUp(const RowFile& small) {
    ViewerTable viewer;
    viewer.read(small.path.c_str());
    QListWidget list;
    fillListWidget(list, small.path.c_str());
    QStandardItemModel model;
    fillStandardModel(model, small.path.c_str());
}

void registerLoads(PeerReport& report, const RowFile& file, const RowFile* smaller) {
    const std::string size = std::to_string(file.rows);
    const bool large = file.rows > standardModelMostRows;
    // The two that are compared most closely are repeated, counted by their
    // fastest repetition, and the repetitions of all are interleaved, so that
    // a busy machine slows them alike.
    auto add = [&](const char* kind, void (*run)(benchmark::State&, const RowFile&), int iterations, int repetitions) {
        PeerReport::keepFastest(*benchmark::RegisterBenchmark(("Load/" + std::string(kind) + "/" + size).c_str(), run, file)
                                     ->UseManualTime()
                                     ->Unit(benchmark::kMillisecond)
                                     ->Iterations(iterations)
                                     ->Repetitions(repetitions)
                                     ->ReportAggregatesOnly(repetitions > 1));
    };
    add("ReadScan", readAndScan, large ? 1 : 3, 5);
    add("Viewer", viewer, large ? 1 : 3, 5);
    add("QListWidget", listWidget, large ? 1 : 3, 1);
    if (!large) add("QStandardItemModel", standardModel, 2, 1);

    const std::string viewerRun = "Load/Viewer/" + size;
    const std::string limitRun = "Load/ReadScan/" + size;
    const std::string rows = " (" + size + " rows)";
    report.compare({"load time: viewer vs read+scan" + rows, {viewerRun}, {{limitRun}}, 2.5});
    report.compare({"load time: viewer vs QListWidget" + rows, {viewerRun}, {{"Load/QListWidget/" + size}}});
    report.compare({"load time: viewer vs QStandardItemModel" + rows, {viewerRun}, {{"Load/QStandardItemModel/" + size}}});
    report.compare({"kept: viewer vs file bytes" + rows, {viewerRun, "kept_per_row"}, {{viewerRun, "file_per_row"}}, 1.25, "B/row"});
    report.compare({"kept: viewer vs line bytes + 16" + rows, {viewerRun, "kept_per_row"}, {{viewerRun, "budget_per_row"}}, 1.0,
                    "B/row"});
    report.compare({"kept: viewer vs read+scan" + rows, {viewerRun, "kept_per_row"}, {{limitRun, "kept_per_row"}}, {}, "B/row"});
    report.compare({"kept: viewer vs QListWidget" + rows, {viewerRun, "kept_per_row"},
                    {{"Load/QListWidget/" + size, "kept_per_row"}}, {}, "B/row"});
    report.compare({"kept: viewer vs QStandardItemModel" + rows, {viewerRun, "kept_per_row"},
                    {{"Load/QStandardItemModel/" + size, "kept_per_row"}}, {}, "B/row"});
    if (smaller) {
        const std::string before = "Load/Viewer/" + std::to_string(smaller->rows);
        const std::string scale = " (" + size + " vs " + std::to_string(smaller->rows) + ")";
        report.compare({"time per row: viewer" + scale, {viewerRun, "", 1e9 / double(file.rows)},
                        {{before, "", 1e9 / double(smaller->rows)}}, 1.10, "ns/row", 1 / 1.10});
        report.compare({"kept per row: viewer" + scale, {viewerRun, "kept_per_row"}, {{before, "kept_per_row"}}, 1.10, "B/row",
                        1 / 1.10});
    }
}

}  // namespace

int main(int argc, char** argv) {
    const BenchOptions options =
        BenchOptions::parse(argc, argv, {1'000'000, 10'000'000}, {"--benchmark_enable_random_interleaving=true"});
    startQt();
    PeerReport report;
    std::vector<RowFile> files;
    for (std::size_t rows : options.rows) files.push_back(RowFile::ofRows(rows));
    warmUp(RowFile::ofRows(1000));
    for (std::size_t i = 0; i < files.size(); ++i) {
        files[i].warmPageCache();
        registerLoads(report, files[i], i > 0 ? &files[i - 1] : nullptr);
    }
    return runBenchmarks(report);
}
