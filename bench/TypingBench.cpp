// Finding a row by typing, at a million to a hundred million rows of the
// viewer's table: every row but the last starts with "row", the last with
// "zebra", and one "z" is typed from the first row. The search goes on by
// itself between events until it finds the last row, which is then shown.
// The figures: the time from the key to the paint that shows the row, and
// the longest the window went without its events meanwhile (the key's own
// step, or one pass of the event loop). The peer, a QListView over a
// QStringListModel of the same texts, finds the row in one key that reads
// every row before it, and then paints (up to ten million rows; a hundred
// million would need some 9 GB for the peer).
//
//   typing_bench [--rows=N,N...] [Google Benchmark flags]

#include "BenchMain.hpp"
#include "PaintWatch.hpp"
#include "PeerReport.hpp"
#include "QtPeers.hpp"
#include "ViewerTable.hpp"

#include <platform/testing/TestDriver.hpp>

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QStringListModel>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t peerMostRows = 10'000'000;
// Longer than any search should take: a fault must not run for ever.
constexpr auto mostWait = std::chrono::seconds(60);

// A row of three fields; the first is what typing finds it by.
std::string rowText(std::size_t row, std::size_t rows) {
    char text[48];
    std::snprintf(text, sizeof text, "%s %zu\t%zu\tx", row + 1 == rows ? "zebra" : "row", row, row % 977);
    return text;
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct OurList {
    explicit OurList(std::size_t rows) {
        for (std::size_t row = 0; row < rows; ++row) viewer.table().addItem(rowText(row, rows).c_str());
        viewer.show(IRectangle(0, 0, 600, 800));
        viewer.table().setFocus();
        TestDriver::pumpEvents();
    }
    ViewerTable viewer;
};

struct PeerList {
    explicit PeerList(std::size_t rows) {
        QStringList texts;
        texts.reserve(qsizetype(rows));
        for (std::size_t row = 0; row < rows; ++row) texts.append(QString::fromStdString(rowText(row, rows)));
        model.setStringList(texts);
        view.setModel(&model);
        view.resize(600, 800);
        view.show();
        view.setFocus();
        QApplication::processEvents();
    }
    QStringListModel model;
    QListView view;
};

// Lists of every size, made when first asked for and kept, so that the
// repetitions of all benchmarks can be interleaved. They are never
// destroyed: at exit Qt's own globals may be gone before them.
template <class List>
List& listOf(std::size_t rows) {
    static auto& lists = *new std::map<std::size_t, List*>;
    List*& list = lists[rows];
    if (!list) list = new List(rows);
    return *list;
}

void typeZ(QWidget& to) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QApplication::sendEvent(&to, &press);
    QApplication::sendEvent(&to, &release);
}

// One iteration: "z" once from the first row, then the events handled until
// the last row is selected and painted. The longest frame is a counter.
void findByTyping(benchmark::State& state, std::size_t rows) {
    ColumnListBox& table = listOf<OurList>(rows).viewer.table();
    double longest = 0;
    bool found = true;
    for (auto _ : state) {
        state.PauseTiming();
        table.select(0);
        TestDriver::pumpEvents();
        state.ResumeTiming();
        const bool shown = TestDriver::paintAfter(table, [&] {
            const Clock::time_point start = Clock::now();
            TestDriver::typeText(table, "z");
            longest = std::max(longest, secondsSince(start));
            while (table.selection() != rows - 1 && Clock::now() - start < mostWait) {
                const Clock::time_point pass = Clock::now();
                TestDriver::pumpEvents();
                longest = std::max(longest, secondsSince(pass));
            }
        });
        found = found && shown && table.selection() == rows - 1;
    }
    if (!found) state.SkipWithError("the last row was not found and shown");
    state.counters["longest frame"] = longest;
}

// One iteration: "z" once from the first row, which selects the last, and its paint.
void findByTypingInPeer(benchmark::State& state, std::size_t rows) {
    PeerList& peer = listOf<PeerList>(rows);
    bool found = true;
    for (auto _ : state) {
        state.PauseTiming();
        peer.view.setCurrentIndex(peer.model.index(0));
        QApplication::processEvents();
        state.ResumeTiming();
        PaintWatch painted(*peer.view.viewport());
        typeZ(peer.view);
        found = found && painted.waitForPaint() && peer.view.currentIndex().row() == int(rows - 1);
    }
    if (!found) state.SkipWithError("the peer did not find and show the last row");
}

void registerSize(PeerReport& report, std::size_t rows, std::size_t peerRows) {
    const std::string size = std::to_string(rows), peerSize = std::to_string(peerRows);
    auto add = [&](const std::string& name, auto run, std::size_t n) {
        PeerReport::keepFastest(*benchmark::RegisterBenchmark(name.c_str(), run, n)
                                     ->Unit(benchmark::kMillisecond)
                                     ->Iterations(1)
                                     ->Repetitions(3)
                                     ->UseRealTime());
    };
    add("Typing/ListBox/" + size, findByTyping, rows);
    if (rows <= peerMostRows) add("Typing/QListView/" + size, findByTypingInPeer, rows);

    const std::string note = rows == peerRows ? " (" + size + " rows)" : " (" + size + " rows; peer at " + peerSize + ")";
    const Figure peerKey{"Typing/QListView/" + peerSize};
    report.compare({"one key to the last row shown: ListBox vs QListView's one key" + note, {"Typing/ListBox/" + size}, {peerKey}});
    report.compare({"longest frame meanwhile: ListBox vs QListView's one key" + note, {"Typing/ListBox/" + size, "longest frame"},
                    {peerKey}, 0.1});
}

}  // namespace

int main(int argc, char** argv) {
    const BenchOptions options = BenchOptions::parse(argc, argv, {1'000'000, 10'000'000, 100'000'000},
                                                     {"--benchmark_enable_random_interleaving=true"});
    startQt();
    PeerReport report;
    std::size_t peerRows = 0;
    for (std::size_t rows : options.rows)
        if (rows <= peerMostRows) peerRows = std::max(peerRows, rows);
    for (std::size_t rows : options.rows) registerSize(report, rows, rows <= peerMostRows ? rows : peerRows);
    return runBenchmarks(report);
}
