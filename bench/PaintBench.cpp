// Painting the viewer's window, 600 by 800, with its seven columns and
// two-line rows: a full repaint at the top and in the middle of a thousand,
// a million and ten million rows; scrolling a page and repainting; showing
// the window until its first paint. The peer is a QTableView over a
// QStandardItemModel of the same fields, at a thousand and a million rows
// (ten million would need some 19 GB).
//
//   paint_bench [--rows=N,N...] [Google Benchmark flags]

#include "BenchMain.hpp"
#include "PaintWatch.hpp"
#include "PeerReport.hpp"
#include "QtPeers.hpp"
#include "RowFile.hpp"
#include "TableViewPeer.hpp"
#include "ViewerTable.hpp"

#include <qt/QtAccess.hpp>

#include <QCoreApplication>
#include <QScrollBar>
#include <QStandardItemModel>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int windowWidth = 600;
constexpr int windowHeight = 800;
// The largest file the peer is filled from.
constexpr std::size_t peerMostRows = 1'000'000;

QWidget& viewportOf(ViewerTable& viewer) { return *qtViewport(viewer.table().handle()); }

// The viewer's window at the screen's top left, shown and painted once.
std::unique_ptr<ViewerTable> shownViewer(const RowFile& file) {
    auto viewer = std::make_unique<ViewerTable>();
    viewer->read(file.path.c_str());
    PaintWatch watch(viewportOf(*viewer));
    viewer->show(IRectangle(0, 0, windowWidth, windowHeight));
    watch.waitForPaint();
    return viewer;
}

int viewerRowHeight() {
    ViewerTable viewer;
    IListBoxSizeItemEvent size;
    viewer.table().setItemSize(size);
    return int(size.itemSize()->height);
}

// The loaded windows of every size, made when first asked for and kept, so
// that the repetitions of all benchmarks can be interleaved: a busy machine
// then slows each of them alike. All of them take about 3 GB.
class Loaded {
public:
    ViewerTable& viewer(const RowFile& file) {
        Windows& windows = windows_[file.rows];
        if (!windows.viewer) windows.viewer = shownViewer(file);
        return *windows.viewer;
    }
    QStandardItemModel& model(const RowFile& file) {
        Windows& windows = windows_[file.rows];
        if (!windows.model) {
            windows.model = std::make_unique<QStandardItemModel>();
            fillStandardModel(*windows.model, file.path.c_str());
        }
        return *windows.model;
    }
    TableViewPeer& table(const RowFile& file) {
        QStandardItemModel& rows = model(file);
        Windows& windows = windows_[file.rows];
        if (!windows.table) {
            windows.table = std::make_unique<TableViewPeer>(rows, viewerRowHeight());
            PaintWatch watch(*windows.table->view().viewport());
            windows.table->show(windowWidth, windowHeight);
            watch.waitForPaint();
        }
        return *windows.table;
    }
    // While Qt is still there to take the windows down.
    void release() { windows_.clear(); }

private:
    struct Windows {
        std::unique_ptr<ViewerTable> viewer;
        std::unique_ptr<QStandardItemModel> model;
        std::unique_ptr<TableViewPeer> table;  // declared last: goes before its model
    };
    std::map<std::size_t, Windows> windows_;
};

Loaded loaded;

void settle() { QCoreApplication::processEvents(); }

void paintViewer(benchmark::State& state, const RowFile& file, bool middle) {
    ViewerTable& viewer = loaded.viewer(file);
    viewer.table().setTop(middle ? file.rows / 2 : 0);
    settle();
    QWidget& viewport = viewportOf(viewer);
    for (auto _ : state) viewport.repaint();
}

void paintTable(benchmark::State& state, const RowFile& file, bool middle) {
    QTableView& view = loaded.table(file).view();
    view.verticalScrollBar()->setValue(middle ? int(file.rows / 2) : 0);
    settle();
    for (auto _ : state) view.viewport()->repaint();
}

// Sixteen pages down from the middle, a page at a time, each repainted, and
// round again: every paint shows rows that the one before did not.
template <class ScrollTo>
void scrollPages(benchmark::State& state, const RowFile& file, QWidget& viewport, int page, ScrollTo scrollTo) {
    constexpr std::size_t pages = 16;
    const std::size_t span = pages * std::size_t(page);
    const std::size_t start = file.rows > span ? (file.rows - span) / 2 : 0;
    std::size_t step = 0;
    for (auto _ : state) {
        scrollTo(start + (step++ % pages) * std::size_t(page));
        viewport.repaint();
    }
}

void scrollViewer(benchmark::State& state, const RowFile& file) {
    ViewerTable& viewer = loaded.viewer(file);
    QWidget& viewport = viewportOf(viewer);
    const int page = std::max(1, viewport.height() / viewerRowHeight());
    scrollPages(state, file, viewport, page, [&](std::size_t top) { viewer.table().setTop(top); });
}

void scrollTable(benchmark::State& state, const RowFile& file) {
    QTableView& view = loaded.table(file).view();
    QScrollBar& bar = *view.verticalScrollBar();
    scrollPages(state, file, *view.viewport(), bar.pageStep(), [&](std::size_t top) { bar.setValue(int(top)); });
}

// From show to the end of the first paint; the rows are read beforehand.
void showViewer(benchmark::State& state, const RowFile& file) {
    for (auto _ : state) {
        state.PauseTiming();
        auto viewer = std::make_unique<ViewerTable>();
        viewer->read(file.path.c_str());
        PaintWatch watch(viewportOf(*viewer));
        state.ResumeTiming();
        viewer->show(IRectangle(0, 0, windowWidth, windowHeight));
        if (!watch.waitForPaint()) state.SkipWithError("never painted");
        state.PauseTiming();
        viewer.reset();
        settle();
        state.ResumeTiming();
    }
}

// From setting the model on a new view to the end of its first paint.
void showTable(benchmark::State& state, const RowFile& file) {
    QStandardItemModel& model = loaded.model(file);
    const int rowHeight = viewerRowHeight();
    for (auto _ : state) {
        auto table = std::make_unique<TableViewPeer>(model, rowHeight);
        PaintWatch watch(*table->view().viewport());
        table->show(windowWidth, windowHeight);
        if (!watch.waitForPaint()) state.SkipWithError("never painted");
        state.PauseTiming();
        table.reset();
        settle();
        state.ResumeTiming();
    }
}

void registerSize(PeerReport& report, const RowFile& file, const RowFile& smallest, const RowFile& peerFile) {
    const std::string size = std::to_string(file.rows);
    const bool withPeer = file.rows <= peerMostRows;
    auto add = [&](const std::string& name, auto run) {
        return benchmark::RegisterBenchmark(name.c_str(), run, file)->Unit(benchmark::kMicrosecond);
    };
    // Paints are short and the machine may be busy: nine repetitions, counted by their median.
    auto addRepeated = [&](const std::string& name, auto run) {
        add(name, run)->MinTime(0.1)->Repetitions(9)->ReportAggregatesOnly(true);
    };
    addRepeated("Paint/ColumnListBox/" + size + "/top", [](benchmark::State& s, const RowFile& f) { paintViewer(s, f, false); });
    addRepeated("Paint/ColumnListBox/" + size + "/middle", [](benchmark::State& s, const RowFile& f) { paintViewer(s, f, true); });
    addRepeated("Scroll/ColumnListBox/" + size, scrollViewer);
    if (withPeer) {
        addRepeated("Paint/QTableView/" + size + "/top", [](benchmark::State& s, const RowFile& f) { paintTable(s, f, false); });
        addRepeated("Paint/QTableView/" + size + "/middle", [](benchmark::State& s, const RowFile& f) { paintTable(s, f, true); });
        addRepeated("Scroll/QTableView/" + size, scrollTable);
        add("Show/QTableView/" + size, showTable)->Iterations(file.rows > 1000 ? 10 : 50);
    }
    add("Show/ColumnListBox/" + size, showViewer)->Iterations(file.rows > 1'000'000 ? 5 : file.rows > 1000 ? 20 : 50);

    // Painting is one thread's work: its CPU time is what a busy machine disturbs least.
    auto cpu = [](const std::string& name) { return Figure{name, Figure::cpuTime}; };
    const std::string peerSize = std::to_string(peerFile.rows);
    const std::string small = std::to_string(smallest.rows);
    const std::string note = withPeer ? " (" + size + " rows)" : " (" + size + " rows; peer at " + peerSize + ")";
    for (const char* where : {"top", "middle"}) {
        report.compare({std::string("repaint at ") + where + ": ColumnListBox vs QTableView" + note,
                        cpu("Paint/ColumnListBox/" + size + "/" + where),
                        {cpu("Paint/QTableView/" + peerSize + "/" + where)},
                        1.0 / 3});
    }
    report.compare({"scroll+repaint: ColumnListBox vs QTableView" + note, cpu("Scroll/ColumnListBox/" + size),
                    {cpu("Scroll/QTableView/" + peerSize)}});
    report.compare({"show: ColumnListBox vs QTableView" + note, cpu("Show/ColumnListBox/" + size), {cpu("Show/QTableView/" + peerSize)}});
    if (file.rows == smallest.rows) return;
    const std::string scale = " (" + size + " vs " + small + " rows)";
    for (const char* where : {"top", "middle"}) {
        report.compare({std::string("repaint at ") + where + ": ColumnListBox" + scale, cpu("Paint/ColumnListBox/" + size + "/" + where),
                        {cpu("Paint/ColumnListBox/" + small + "/" + where)}, 1.15, "", 1 / 1.15});
    }
    report.compare({"scroll+repaint: ColumnListBox" + scale, cpu("Scroll/ColumnListBox/" + size),
                    {cpu("Scroll/ColumnListBox/" + small)}, 1.15, "", 1 / 1.15});
    report.compare({"show: ColumnListBox" + scale, cpu("Show/ColumnListBox/" + size), {cpu("Show/ColumnListBox/" + small)}, 1.15,
                    "", 1 / 1.15});
    if (withPeer) {
        report.compare({"repaint at top: QTableView" + scale, cpu("Paint/QTableView/" + size + "/top"),
                        {cpu("Paint/QTableView/" + small + "/top")}});
        report.compare({"show: QTableView" + scale, cpu("Show/QTableView/" + size), {cpu("Show/QTableView/" + small)}});
    }
}

}  // namespace

int main(int argc, char** argv) {
    const BenchOptions options =
        BenchOptions::parse(argc, argv, {1000, 1'000'000, 10'000'000}, {"--benchmark_enable_random_interleaving=true"});
    startQt();
    PeerReport report;
    std::vector<RowFile> files;
    for (std::size_t rows : options.rows) files.push_back(RowFile::ofRows(rows));
    // The peer of a size it is not filled at is its largest size run.
    const RowFile* peerFile = &files.front();
    for (const RowFile& file : files)
        if (file.rows <= peerMostRows && file.rows >= peerFile->rows) peerFile = &file;
    for (const RowFile& file : files) registerSize(report, file, files.front(), file.rows <= peerMostRows ? file : *peerFile);
    const int status = runBenchmarks(report);
    loaded.release();
    return status;
}
