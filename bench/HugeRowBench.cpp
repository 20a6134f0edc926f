// A full repaint of the viewer's window, 600 by 800, whose rows are 200 MB
// each, beside the same window of as many short rows; and the cells of a
// shown row as an assistive tool reads them, through the platform's bridge
// to such tools. A painting bounded by what is shown keeps the first within
// twice the second, and so does a cell read from its own field, cut to
// what a tool reads. The huge rows take about 6 GB; the benchmark is
// skipped, and says so, where less is free.
//
//   huge_row_bench [Google Benchmark flags]

#include "BenchMain.hpp"
#include "HugeRow.hpp"
#include "PeerReport.hpp"
#include "QtPeers.hpp"
#include "ResidentMemory.hpp"
#include "RowGenerator.hpp"
#include "ViewerTable.hpp"

#include <platform/testing/TestDriver.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int windowWidth = 600;
constexpr int windowHeight = 800;
constexpr std::size_t hugeRowBytes = std::size_t(200) << 20;

// As many rows as the window shows, and two more.
int shownRows() { return windowHeight / ViewerTable().rowHeight() + 2; }

// A shown viewer window holding `rows` copies each of the texts made by row().
template <class Row>
std::unique_ptr<ViewerTable> windowOf(int rows, Row row) {
    auto viewer = std::make_unique<ViewerTable>();
    for (int i = 0; i < rows; ++i) viewer->table().addItem(row(i).c_str());
    ViewerTable& shown = *viewer;
    TestDriver::paintAfter(shown.table(), [&] { shown.show(IRectangle(0, 0, windowWidth, windowHeight)); });
    return viewer;
}

std::unique_ptr<ViewerTable> hugeRows;
std::unique_ptr<ViewerTable> shortRows;

void repaint(benchmark::State& state, ViewerTable* viewer) {
    for (auto _ : state) TestDriver::repaintNow(viewer->table());
}

// One iteration: each of the seven cells of the second row, in turn.
void readCells(benchmark::State& state, ViewerTable* viewer) {
    std::size_t read = 0;
    for (auto _ : state)
        for (std::size_t column = 0; column < 7; ++column) read += TestDriver::accessibleName(viewer->table(), 1, column).size();
    benchmark::DoNotOptimize(read);
}

}  // namespace

int main(int argc, char** argv) {
    BenchOptions::parse(argc, argv, {});
    startQt();
    PeerReport report;
    const int rows = shownRows();
    const double needed = (rows + 2) * double(hugeRowBytes) * 1.1 + double(std::size_t(1) << 30);
    if (double(availableMemory()) < needed) {
        char why[160];
        std::snprintf(why, sizeof why, "repaint of 200 MB rows skipped: needs %.1f GB of available memory, %.1f GB are", needed / 1e9,
                      double(availableMemory()) / 1e9);
        report.note(why);
        return runBenchmarks(report);
    }
    {
        const std::string huge = hugeRow(hugeRowBytes);
        hugeRows = windowOf(rows, [&](int) -> const std::string& { return huge; });
    }
    RowGenerator generator;
    std::vector<std::string> lines(static_cast<std::size_t>(rows));
    for (std::string& line : lines) generator.next(line);
    shortRows = windowOf(rows, [&](int i) -> const std::string& { return lines[std::size_t(i)]; });

    // Both are sampled alike: a painting bounded by what is shown keeps a
    // repaint of the huge rows within a small factor of the other.
    PeerReport::keepFastest(*benchmark::RegisterBenchmark("Paint/ColumnListBox/200 MB rows", repaint, hugeRows.get())
                                 ->Unit(benchmark::kMicrosecond)
                                 ->MinTime(0.04)
                                 ->Repetitions(25));
    PeerReport::keepFastest(*benchmark::RegisterBenchmark("Paint/ColumnListBox/short rows", repaint, shortRows.get())
                                 ->Unit(benchmark::kMicrosecond)
                                 ->MinTime(0.04)
                                 ->Repetitions(25));
    report.compare({"repaint: " + std::to_string(rows) + " rows of 200 MB vs as many short rows",
                    {"Paint/ColumnListBox/200 MB rows", Figure::cpuTime},
                    {{"Paint/ColumnListBox/short rows", Figure::cpuTime}},
                    2.0});
    PeerReport::keepFastest(*benchmark::RegisterBenchmark("Read/ColumnListBox/cells of a 200 MB row", readCells, hugeRows.get())
                                 ->Unit(benchmark::kMicrosecond)
                                 ->MinTime(0.04)
                                 ->Repetitions(25));
    PeerReport::keepFastest(*benchmark::RegisterBenchmark("Read/ColumnListBox/cells of a short row", readCells, shortRows.get())
                                 ->Unit(benchmark::kMicrosecond)
                                 ->MinTime(0.04)
                                 ->Repetitions(25));
    report.compare({"a tool's cell: of a 200 MB row vs of a short row",
                    {"Read/ColumnListBox/cells of a 200 MB row", Figure::cpuTime},
                    {{"Read/ColumnListBox/cells of a short row", Figure::cpuTime}},
                    2.0});
    const int status = runBenchmarks(report);
    hugeRows.reset();
    shortRows.reset();
    return status;
}
