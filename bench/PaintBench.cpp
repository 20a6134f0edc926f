// Painting the viewer's window, 600 by 800, with its seven columns and
// two-line rows: a full repaint at the top and in the middle of a thousand
// to ten million rows, and scrolling a page and repainting; how each grows
// with the rows is a fit over every size. The peer is a QTableView over a
// QStandardItemModel of the same fields, at the fewest rows and at a million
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

#include <platform/testing/TestDriver.hpp>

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

// The loaded windows of every size, made when first asked for and kept, so
// that the repetitions of all benchmarks can be interleaved: a busy machine
// then slows each of them alike. All of them take about 3 GB.
class Loaded {
public:
    ViewerTable& viewer(const RowFile& file) {
        Windows& windows = windows_[file.rows];
        if (!windows.viewer) {
            windows.viewer = std::make_unique<ViewerTable>();
            windows.viewer->read(file.path.c_str());
            ViewerTable& viewer = *windows.viewer;
            TestDriver::paintAfter(viewer.table(), [&] { viewer.show(IRectangle(0, 0, windowWidth, windowHeight)); });
        }
        return *windows.viewer;
    }
    TableViewPeer& table(const RowFile& file) {
        Windows& windows = windows_[file.rows];
        if (!windows.table) {
            windows.model = std::make_unique<QStandardItemModel>();
            fillStandardModel(*windows.model, file.path.c_str());
            windows.table = std::make_unique<TableViewPeer>(*windows.model, viewer(file).rowHeight());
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

void paintViewer(benchmark::State& state, const RowFile& file, bool middle) {
    ViewerTable& viewer = loaded.viewer(file);
    viewer.table().setTop(middle ? file.rows / 2 : 0);
    TestDriver::pumpEvents();
    for (auto _ : state) TestDriver::repaintNow(viewer.table());
}

void paintTable(benchmark::State& state, const RowFile& file, bool middle) {
    QTableView& view = loaded.table(file).view();
    view.verticalScrollBar()->setValue(middle ? int(file.rows / 2) : 0);
    QCoreApplication::processEvents();
    for (auto _ : state) view.viewport()->repaint();
}

// Page after page through the first 960 rows, each repainted, and round
// again. Every file begins with the same rows, so each size scrolls through
// the same texts; they are far more than the drawing keeps, so every paint
// shows rows it has not seen for long (the fields that recur, cities, dates
// and words, may still be found again). One round unmeasured first leaves the
// drawing as steady scrolling keeps it, whatever ran before.
template <class ScrollTo, class Repaint>
void scrollPages(benchmark::State& state, const RowFile& file, int page, ScrollTo scrollTo, Repaint repaint) {
    constexpr std::size_t scrolledRows = 960;
    const std::size_t pages = std::max<std::size_t>(1, std::min(file.rows, scrolledRows) / std::size_t(page));
    for (std::size_t step = 0; step < pages; ++step) {
        scrollTo(step * std::size_t(page));
        repaint();
    }
    std::size_t step = 0;
    for (auto _ : state) {
        scrollTo((step++ % pages) * std::size_t(page));
        repaint();
    }
}

void scrollViewer(benchmark::State& state, const RowFile& file) {
    ViewerTable& viewer = loaded.viewer(file);
    const int page = std::max(1, int(TestDriver::areaSize(viewer.table()).height) / viewer.rowHeight());
    scrollPages(
        state, file, page, [&](std::size_t top) { viewer.table().setTop(top); },
        [&] { TestDriver::repaintNow(viewer.table()); });
}

void scrollTable(benchmark::State& state, const RowFile& file) {
    QTableView& view = loaded.table(file).view();
    QScrollBar& bar = *view.verticalScrollBar();
    scrollPages(
        state, file, bar.pageStep(), [&](std::size_t top) { bar.setValue(int(top)); }, [&] { view.viewport()->repaint(); });
}

void registerSize(PeerReport& report, const RowFile& file, bool withPeer, const RowFile& peerFile) {
    const std::string size = std::to_string(file.rows);
    // Paints are short and the machine may be busy: many short repetitions, counted by the fastest.
    auto add = [&](const std::string& name, auto run) {
        PeerReport::keepFastest(*benchmark::RegisterBenchmark(name.c_str(), run, file)
                                     ->Unit(benchmark::kMicrosecond)
                                     ->MinTime(0.04)
                                     ->Repetitions(25));
    };
    add("Paint/ColumnListBox/" + size + "/top", [](benchmark::State& s, const RowFile& f) { paintViewer(s, f, false); });
    add("Paint/ColumnListBox/" + size + "/middle", [](benchmark::State& s, const RowFile& f) { paintViewer(s, f, true); });
    add("Scroll/ColumnListBox/" + size, scrollViewer);
    if (withPeer) {
        add("Paint/QTableView/" + size + "/top", [](benchmark::State& s, const RowFile& f) { paintTable(s, f, false); });
        add("Paint/QTableView/" + size + "/middle", [](benchmark::State& s, const RowFile& f) { paintTable(s, f, true); });
        add("Scroll/QTableView/" + size, scrollTable);
    }
    // Only where the peer ran, or beyond its largest size.
    if (!withPeer && file.rows <= peerMostRows) return;

    // Painting is one thread's work: its CPU time is what a busy machine disturbs least.
    auto cpu = [](const std::string& name) { return Figure{name, Figure::cpuTime}; };
    const std::string peerSize = std::to_string(peerFile.rows);
    const std::string note = withPeer ? " (" + size + " rows)" : " (" + size + " rows; peer at " + peerSize + ")";
    for (const char* where : {"top", "middle"}) {
        report.compare({std::string("repaint at ") + where + ": ColumnListBox vs QTableView" + note,
                        cpu("Paint/ColumnListBox/" + size + "/" + where),
                        {cpu("Paint/QTableView/" + peerSize + "/" + where)},
                        1.0 / 3});
    }
    report.compare({"scroll+repaint: ColumnListBox vs QTableView" + note, cpu("Scroll/ColumnListBox/" + size),
                    {cpu("Scroll/QTableView/" + peerSize)}});
}

// Nothing may cost time by the row: each figure's growth from the fewest
// rows to the most, fitted over every size, at most 15%.
void registerScaling(PeerReport& report, const std::vector<RowFile>& files, const std::vector<const RowFile*>& peerFiles) {
    auto fit = [&](const std::string& title, const std::string& prefix, const std::string& suffix,
                   const std::vector<const RowFile*>& sizes, bool judged) {
        ScalingFit scaling{title, {}, Figure::cpuTime};
        for (const RowFile* file : sizes) scaling.runs.emplace_back(prefix + std::to_string(file->rows) + suffix, double(file->rows));
        if (judged) scaling.atMost = 1.15;
        report.fit(scaling);
    };
    std::vector<const RowFile*> all;
    for (const RowFile& file : files) all.push_back(&file);
    fit("scaling: repaint at top, ColumnListBox", "Paint/ColumnListBox/", "/top", all, true);
    fit("scaling: repaint at middle, ColumnListBox", "Paint/ColumnListBox/", "/middle", all, true);
    fit("scaling: scroll+repaint, ColumnListBox", "Scroll/ColumnListBox/", "", all, true);
    fit("scaling: repaint at top, QTableView", "Paint/QTableView/", "/top", peerFiles, false);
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
    const int status = runBenchmarks(report);
    loaded.release();
    return status;
}
