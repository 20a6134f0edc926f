// Editing a list of a million and of ten million rows: one row inserted,
// removed or given a longer text in the middle of the viewer's ColumnListBox
// (shown, so its view knows every row), beside the floor of the store's
// layout (one memmove of the bytes behind the middle of a buffer as large as
// the rows' text) and a std::vector<std::string> doing the same; and one row
// inserted at the end, beside addItem.
//
//   edit_bench [--rows=N,N...] [Google Benchmark flags]

#include "BenchMain.hpp"
#include "PeerReport.hpp"
#include "RowGenerator.hpp"

#include <ViewerColumns.hpp>

#include <torvanel/ColumnListBox.hpp>

#include <platform/IApplication.hpp>
#include <platform/IFrameWindow.hpp>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The row every edit inserts, and the longer text a replacement gives.
const std::string insertedRow = "Inserted row\t10042\t2024-05-17\tTrondheim\tnothing to say\t1234.50";
const std::string longerRow = insertedRow + "\tand a few words more";

// The rows of one size in every form that is measured, made when first asked
// for and kept, so that the repetitions of all benchmarks can be interleaved.
struct Rows {
    explicit Rows(std::size_t count) {
        RowGenerator generator;
        std::string line;
        std::size_t textBytes = 0;
        configureViewerTable(table);
        strings.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            generator.next(line);
            table.addItem(line.c_str());
            strings.push_back(line);
            textBytes += line.size();
        }
        bytes = std::make_unique<char[]>(textBytes + longerRow.size());
        std::memset(bytes.get(), 'x', textBytes);
        byteCount = textBytes;
        frame.setClient(&table);
        frame.moveSizeTo(IRectangle(0, 0, 600, 800));
        frame.show();
        IApplication::current().processEvents();
    }

    IFrameWindow frame{1000, 2};
    ColumnListBox table{100, &frame, &frame, IRectangle(), IListBox::defaultStyle()};
    std::vector<std::string> strings;
    std::unique_ptr<char[]> bytes;
    std::size_t byteCount = 0;
};

// The windows of every size, made when first asked for; main ends them
// before returning, as Qt's own data does not outlive the process's exit.
std::map<std::size_t, std::unique_ptr<Rows>>& madeRows() {
    static std::map<std::size_t, std::unique_ptr<Rows>> made;
    return made;
}

Rows& rowsOf(std::size_t count) {
    std::unique_ptr<Rows>& rows = madeRows()[count];
    if (!rows) rows = std::make_unique<Rows>(count);
    return *rows;
}

// Times edit alone, then runs undo, so that every iteration starts from the same rows.
template <class Edit, class Undo>
void timeEach(benchmark::State& state, Edit edit, Undo undo) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        edit();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        undo();
    }
}

void insertMiddle(benchmark::State& state, std::size_t count) {
    ColumnListBox& table = rowsOf(count).table;
    timeEach(state, [&] { table.insertItem(count / 2, insertedRow.c_str()); }, [&] { table.remove(count / 2); });
}

void removeMiddle(benchmark::State& state, std::size_t count) {
    ColumnListBox& table = rowsOf(count).table;
    const IString removed = table.itemText(count / 2);
    timeEach(state, [&] { table.remove(count / 2); }, [&] { table.insertItem(count / 2, removed.text()); });
}

void replaceMiddle(benchmark::State& state, std::size_t count) {
    ColumnListBox& table = rowsOf(count).table;
    const IString old = table.itemText(count / 2);
    timeEach(state, [&] { table.setItemText(count / 2, longerRow.c_str()); }, [&] { table.setItemText(count / 2, old.text()); });
}

void insertEnd(benchmark::State& state, std::size_t count) {
    ColumnListBox& table = rowsOf(count).table;
    timeEach(state, [&] { table.insertItem(count, insertedRow.c_str()); }, [&] { table.remove(count); });
}

void addItem(benchmark::State& state, std::size_t count) {
    ColumnListBox& table = rowsOf(count).table;
    timeEach(state, [&] { table.addItem(insertedRow.c_str()); }, [&] { table.remove(count); });
}

void memmoveMiddle(benchmark::State& state, std::size_t count) {
    Rows& rows = rowsOf(count);
    char* middle = rows.bytes.get() + rows.byteCount / 2;
    const std::size_t behind = rows.byteCount - rows.byteCount / 2;
    const std::size_t length = insertedRow.size();
    timeEach(
        state, [&] { std::memmove(middle + length, middle, behind); }, [&] { std::memmove(middle, middle + length, behind); });
    benchmark::DoNotOptimize(middle[length]);
}

void vectorInsertMiddle(benchmark::State& state, std::size_t count) {
    std::vector<std::string>& strings = rowsOf(count).strings;
    const auto middle = [&] { return strings.begin() + std::ptrdiff_t(count / 2); };
    timeEach(state, [&] { strings.insert(middle(), insertedRow); }, [&] { strings.erase(middle()); });
}

void registerEdits(PeerReport& report, std::size_t count, std::size_t smaller) {
    const std::string size = std::to_string(count);
    auto add = [&](const std::string& name, void (*run)(benchmark::State&, std::size_t), int iterations) {
        PeerReport::keepFastest(*benchmark::RegisterBenchmark((name + "/" + size).c_str(), run, count)
                                     ->UseManualTime()
                                     ->Unit(benchmark::kMillisecond)
                                     ->Iterations(iterations)
                                     ->Repetitions(5)
                                     ->ReportAggregatesOnly(true));
    };
    const int middleIterations = count > 1'000'000 ? 4 : 20;
    add("Edit/InsertMiddle", insertMiddle, middleIterations);
    add("Edit/RemoveMiddle", removeMiddle, middleIterations);
    add("Edit/ReplaceMiddle", replaceMiddle, middleIterations);
    add("Edit/InsertEnd", insertEnd, 1000);
    add("Edit/AddItem", addItem, 1000);
    add("Memmove/Middle", memmoveMiddle, middleIterations);
    add("Vector/InsertMiddle", vectorInsertMiddle, middleIterations);

    const std::string rows = " (" + size + " rows)";
    const auto run = [&](const char* name) { return std::string(name) + "/" + size; };
    report.compare({"insert in the middle: ColumnListBox vs memmove of the bytes behind" + rows, {run("Edit/InsertMiddle")},
                    {{run("Memmove/Middle")}}});
    report.compare({"remove in the middle: ColumnListBox vs memmove of the bytes behind" + rows, {run("Edit/RemoveMiddle")},
                    {{run("Memmove/Middle")}}});
    report.compare({"replace in the middle: ColumnListBox vs memmove of the bytes behind" + rows,
                    {run("Edit/ReplaceMiddle")}, {{run("Memmove/Middle")}}});
    report.compare({"insert in the middle: ColumnListBox vs std::vector<std::string>" + rows, {run("Edit/InsertMiddle")},
                    {{run("Vector/InsertMiddle")}}});
    report.compare({"insert at the end: ColumnListBox vs addItem" + rows, {run("Edit/InsertEnd")}, {{run("Edit/AddItem")}}});
    if (smaller != 0) {
        const std::string scale = " (" + size + " vs " + std::to_string(smaller) + " rows)";
        const std::string before = "/" + std::to_string(smaller);
        report.compare({"insert in the middle: ColumnListBox" + scale, {run("Edit/InsertMiddle")},
                        {{"Edit/InsertMiddle" + before}}});
        report.compare({"insert at the end: ColumnListBox" + scale, {run("Edit/InsertEnd")}, {{"Edit/InsertEnd" + before}}});
    }
}

}  // namespace

int main(int argc, char** argv) {
    const BenchOptions options =
        BenchOptions::parse(argc, argv, {1'000'000, 10'000'000}, {"--benchmark_enable_random_interleaving=true"});
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    IApplication::current();
    PeerReport report;
    for (std::size_t i = 0; i < options.rows.size(); ++i)
        registerEdits(report, options.rows[i], i > 0 ? options.rows[i - 1] : 0);
    const int status = runBenchmarks(report);
    madeRows().clear();
    return status;
}
