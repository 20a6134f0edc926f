// A full repaint of the viewer's window, 600 by 800, whose rows are 200 MB
// each, beside the same window of as many short rows. A painting bounded by
// what is shown keeps the first within twice the second. The huge rows take
// about 6 GB; the benchmark is skipped, and says so, where less is free.
//
//   huge_row_bench [Google Benchmark flags]

#include "BenchMain.hpp"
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

// A row of 200 MB: the fields of one generated row after another, each
// joined to the same field of the rows before by a blank, so that every
// column gets a field of some 28 MB of the kind it is made for.
std::string hugeRow() {
    std::vector<std::string> fields(7);
    RowGenerator generator;
    std::string line;
    for (std::size_t bytes = 0; bytes < hugeRowBytes;) {
        generator.next(line);
        std::string_view rest = line;
        for (std::string& field : fields) {
            const std::size_t end = std::min(rest.find('\t'), rest.size());
            if (!field.empty()) field += ' ';
            field += rest.substr(0, end);
            bytes += end + 1;
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
    std::string row = fields.front();
    for (std::size_t i = 1; i < fields.size(); ++i) (row += '\t') += fields[i];
    return row;
}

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
        const std::string huge = hugeRow();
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
    const int status = runBenchmarks(report);
    hugeRows.reset();
    shortRows.reset();
    return status;
}
