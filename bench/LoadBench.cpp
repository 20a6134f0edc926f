// Loading a table file: the viewer's way (its own reading code into a
// ColumnListBox) beside the physical limit (one read into huge pages and a
// memchr index of the lines), the same limit on as many threads as the
// viewer reads with, less than a load (the file mapped and its lines
// counted), and the containers people pick instead: a QListWidget, a
// QStandardItemModel of seven columns, a QStringListModel, FLTK's Fl_Browser
// and a lean list model over one byte buffer. Time per row, and the resident
// bytes kept, and held at the peak, per row. The viewer and the limits run at
// every size, so that their growth with the rows is a fit over all of them;
// the peers at the fewest rows and the most up to ten million. Files of more
// rows are made in $TMPDIR for the run, where memory and disk allow.
//
//   load_bench [--rows=N,N...] [Google Benchmark flags]

#include "BenchMain.hpp"
#include "FltkPeer.hpp"
#include "LeanListModel.hpp"
#include "LoadFigures.hpp"
#include "LoadLimits.hpp"
#include "PeerReport.hpp"
#include "QtPeers.hpp"
#include "RowFile.hpp"
#include "ViewerTable.hpp"
#include "XvfbDisplay.hpp"

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>

#include <QListView>
#include <QListWidget>
#include <QStandardItemModel>
#include <QStringListModel>

#include <LineReader.hpp>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The largest file that the QStandardItemModel peer is filled from: it keeps
// about 1.9 kB a row.
constexpr std::size_t standardModelMostRows = 1'000'000;
// The largest that any peer is: a QListWidget of ten million rows takes 9 s.
constexpr std::size_t peerMostRows = 10'000'000;
// The largest file kept in the data folder between runs.
constexpr std::size_t keptFileMostRows = 10'000'000;

// The threads the viewer loads with: its line readers and the thread that
// adds the rows.
std::size_t viewerThreads() { return LineReader::threadsToSpare() + 1; }

using LoadRun = void (*)(benchmark::State&, const RowFile&);

void physicalLimit(benchmark::State& state, const RowFile& file) {
    LoadFigures figures(state, file);
    for (auto _ : state) {
        figures.start();
        const LoadedLines loaded = LoadedLines::atPhysicalLimit(file.path.c_str());
        figures.stop(loaded.lines - 1);  // less the delimiter line
    }
    figures.finish();
}

void physicalLimitOnThreads(benchmark::State& state, const RowFile& file) {
    LoadFigures figures(state, file);
    for (auto _ : state) {
        figures.start();
        const LoadedLines loaded = LoadedLines::atPhysicalLimitOn(file.path.c_str(), viewerThreads());
        figures.stop(loaded.lines - 1);
    }
    figures.finish();
}

void mappedCount(benchmark::State& state, const RowFile& file) {
    LoadFigures figures(state, file);
    for (auto _ : state) {
        figures.start();
        const std::size_t lines = countMappedLines(file.path.c_str());
        figures.stop(lines - 1);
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

// The two list models are shown by a list view, as the viewer's rows are by its own.
template <class Model, std::size_t (*fill)(Model&, const char*)>
void listModel(benchmark::State& state, const RowFile& file) {
    LoadFigures figures(state, file);
    for (auto _ : state) {
        Model model;
        QListView view;
        view.setUniformItemSizes(true);
        view.setModel(&model);
        figures.start();
        fill(model, file.path.c_str());
        figures.stop(std::size_t(model.rowCount()));
    }
    figures.finish();
}

void browser(benchmark::State& state, const RowFile& file) {
    LoadFigures figures(state, file);
    for (auto _ : state) {
        Fl_Browser list(0, 0, 600, 800);
        figures.start();
        fillBrowser(list, file.path.c_str());
        figures.stop(std::size_t(list.size()));
    }
    figures.finish();
}

// Qt's, FLTK's and the control's first-use allocations (fonts, styles,
// caches) are made here, so that no load is charged with them.
void warmUp(const RowFile& small) {
    ViewerTable viewer;
    viewer.read(small.path.c_str());
    QListWidget list;
    fillListWidget(list, small.path.c_str());
    QStandardItemModel model;
    fillStandardModel(model, small.path.c_str());
    QStringListModel strings;
    fillStringListModel(strings, small.path.c_str());
    LeanListModel lean;
    fillLeanModel(lean, small.path.c_str());
    Fl_Browser lines(0, 0, 600, 800);
    fillBrowser(lines, small.path.c_str());
}

std::string loadName(const char* kind, const RowFile& file) { return "Load/" + std::string(kind) + "/" + std::to_string(file.rows); }

// Every load is wall-clock time; the repetitions of all loads are
// interleaved, so that a busy machine slows them alike, and a repeated load
// counts with its fastest repetition.
void addLoad(const char* kind, LoadRun run, const RowFile& file, int iterations, int repetitions) {
    PeerReport::keepFastest(*benchmark::RegisterBenchmark(loadName(kind, file).c_str(), run, file)
                                 ->UseManualTime()
                                 ->Unit(benchmark::kMillisecond)
                                 ->Iterations(iterations)
                                 ->Repetitions(repetitions));
}

// The viewer and the limits at one size, compared with each other.
void registerViewerAndLimits(PeerReport& report, const RowFile& file) {
    const bool small = file.rows <= 1'000'000;
    const int repetitions = file.rows > keptFileMostRows ? 3 : 5;
    addLoad("PhysicalLimit", physicalLimit, file, small ? 3 : 1, repetitions);
    addLoad("PhysicalLimitOnThreads", physicalLimitOnThreads, file, small ? 3 : 1, repetitions);
    addLoad("MappedCount", mappedCount, file, small ? 3 : 1, repetitions);
    addLoad("Viewer", viewer, file, small ? 3 : 1, repetitions);

    const std::string viewerRun = loadName("Viewer", file);
    const std::string limitRun = loadName("PhysicalLimit", file);
    const std::string rows = " (" + std::to_string(file.rows) + " rows)";
    report.compare({"load time: viewer vs physical limit (huge pages + memchr index)" + rows, {viewerRun}, {{limitRun}}, 1.0});
    report.compare({"load time: viewer vs physical limit on " + std::to_string(viewerThreads()) + " threads" + rows, {viewerRun},
                    {{loadName("PhysicalLimitOnThreads", file)}}});
    report.compare({"load time: viewer vs mmap + memchr count" + rows, {viewerRun}, {{loadName("MappedCount", file)}}});
    report.compare({"kept: viewer vs line bytes + 8" + rows, {viewerRun, "kept_per_row"}, {{viewerRun, "budget_per_row"}}, 1.0,
                    "B/row"});
    report.compare({"kept: viewer vs file bytes" + rows, {viewerRun, "kept_per_row"}, {{viewerRun, "file_per_row"}}, {}, "B/row"});
    report.compare({"peak: viewer vs what it keeps" + rows, {viewerRun, "peak_per_row"}, {{viewerRun, "kept_per_row"}}, 1.1,
                    "B/row"});
    report.compare({"kept: viewer vs physical limit" + rows, {viewerRun, "kept_per_row"}, {{limitRun, "kept_per_row"}}, {},
                    "B/row"});
}

// The peers at one size, each compared with the viewer.
void registerPeers(PeerReport& report, const RowFile& file) {
    struct Peer {
        const char* kind;
        const char* title;
        LoadRun run;
        bool onlySmall;
    };
    const Peer peers[] = {
        {"QListWidget", "QListWidget", listWidget, false},
        {"QStandardItemModel", "QStandardItemModel", standardModel, true},
        {"QStringListModel", "QStringListModel", listModel<QStringListModel, fillStringListModel>, false},
        {"Fl_Browser", "FLTK Fl_Browser", browser, false},
        {"LeanListModel", "lean byte-buffer list model", listModel<LeanListModel, fillLeanModel>, false},
    };
    const bool small = file.rows <= 1'000'000;
    const std::string viewerRun = loadName("Viewer", file);
    const std::string rows = " (" + std::to_string(file.rows) + " rows)";
    for (const Peer& peer : peers) {
        if (peer.onlySmall && file.rows > standardModelMostRows) continue;
        addLoad(peer.kind, peer.run, file, 1, small ? 3 : 1);
        const std::string peerRun = loadName(peer.kind, file);
        report.compare({"load time: viewer vs " + std::string(peer.title) + rows, {viewerRun}, {{peerRun}}});
        report.compare({"kept: viewer vs " + std::string(peer.title) + rows, {viewerRun, "kept_per_row"}, {{peerRun, "kept_per_row"}},
                        {}, "B/row"});
    }
}

void registerScaling(PeerReport& report, const std::vector<RowFile>& files) {
    if (files.size() < 2) return;
    // Nothing may cost more by the row at more rows. Fitted over the files
    // kept between runs: at 100 M rows the file, its page cache and the
    // rows fill most of the machine, and the limit slows as the viewer does.
    ScalingFit viewerFit{"scaling: viewer's load time per row", {}, "", true, 1.10};
    ScalingFit limitFit{"scaling: physical limit's load time per row", {}, "", true};
    for (const RowFile& file : files) {
        if (file.rows > keptFileMostRows) continue;
        viewerFit.runs.emplace_back(loadName("Viewer", file), double(file.rows));
        limitFit.runs.emplace_back(loadName("PhysicalLimit", file), double(file.rows));
    }
    report.fit(viewerFit);
    report.fit(limitFit);
    const RowFile& fewest = files.front();
    const RowFile& most = files.back();
    const std::string scale = " (" + std::to_string(most.rows) + " vs " + std::to_string(fewest.rows) + ")";
    report.compare({"kept per row: viewer" + scale, {loadName("Viewer", most), "kept_per_row"},
                    {{loadName("Viewer", fewest), "kept_per_row"}}, 1.10, "B/row", 1 / 1.10});
}

}  // namespace

int main(int argc, char** argv) {
    const BenchOptions options = BenchOptions::parse(
        argc, argv, {1'000'000, 2'000'000, 3'000'000, 5'000'000, 7'000'000, 10'000'000, 100'000'000},
        {"--benchmark_enable_random_interleaving=true"});
    // FLTK measures every line it is given on an X display.
    const XvfbDisplay display;
    Fl::display(display.name().c_str());
    startQt();
    PeerReport report;
    std::vector<RowFile> files;
    std::vector<std::unique_ptr<ScratchRowFile>> scratchFiles;
    for (std::size_t rows : options.rows) {
        if (rows <= keptFileMostRows) {
            files.push_back(RowFile::ofRows(rows));
        } else if (const std::optional<std::string> why = ScratchRowFile::shortage(rows)) {
            report.note("load of " + std::to_string(rows) + " rows skipped: " + *why);
        } else {
            scratchFiles.push_back(std::make_unique<ScratchRowFile>(rows));
            files.push_back(scratchFiles.back()->file());
        }
    }
    std::sort(files.begin(), files.end(), [](const RowFile& a, const RowFile& b) { return a.rows < b.rows; });
    warmUp(RowFile::ofRows(1000));
    const RowFile* largestPeer = &files.front();
    for (const RowFile& file : files)
        if (file.rows <= peerMostRows) largestPeer = &file;
    for (const RowFile& file : files) {
        file.warmPageCache();
        registerViewerAndLimits(report, file);
        if (&file == &files.front() || &file == largestPeer) registerPeers(report, file);
    }
    registerScaling(report, files);
    return runBenchmarks(report);
}
