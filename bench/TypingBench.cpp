// Finding a row by typing, at a million to a hundred million rows: every row
// but the last starts with "row", the last with "zebra", and "z" is typed
// from the first row until the last is selected. Our list box looks through
// rows for a bounded time a key, so it takes several keys at scale, each of
// them short; the peer, a QListView over a QStringListModel of the same
// texts, finds the row in one key that reads every row before it (up to ten
// million rows; a hundred million would need some 7 GB for the peer).
//
//   typing_bench [--rows=N,N...] [Google Benchmark flags]

#include "BenchMain.hpp"
#include "PeerReport.hpp"
#include "QtPeers.hpp"

#include <platform/IFrameWindow.hpp>
#include <platform/IListBox.hpp>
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

constexpr std::size_t peerMostRows = 10'000'000;
// Keys stop here, found or not, so that a fault cannot run for ever.
constexpr int mostKeys = 100'000;

std::string rowText(std::size_t row, std::size_t rows) {
    if (row + 1 == rows) return "zebra";
    char text[32];
    std::snprintf(text, sizeof text, "row %zu", row);
    return text;
}

struct OurList {
    explicit OurList(std::size_t rows) {
        for (std::size_t row = 0; row < rows; ++row) list.addItem(rowText(row, rows).c_str());
        frame.setClient(&list);
        frame.moveSizeTo(IRectangle(0, 0, 600, 800));
        frame.show();
        list.setFocus();
        TestDriver::pumpEvents();
    }
    IFrameWindow frame{1};
    IListBox list{100, &frame, &frame, IRectangle(), IListBox::defaultStyle()};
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

// One iteration: "z" again and again from the first row until the last is
// selected. The slowest key and the keys it took are counters.
void findByTyping(benchmark::State& state, std::size_t rows) {
    OurList& ours = listOf<OurList>(rows);
    double slowest = 0;
    int keys = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ours.list.select(0);
        TestDriver::pumpEvents();
        state.ResumeTiming();
        for (keys = 0; ours.list.selection() != rows - 1 && keys < mostKeys; ++keys) {
            const auto start = std::chrono::steady_clock::now();
            TestDriver::typeText(ours.list, "z");
            slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        if (ours.list.selection() != rows - 1) state.SkipWithError("the last row was never found");
    }
    state.counters["keys"] = keys;
    state.counters["slowest key"] = slowest;
    state.counters["rows a key"] = double(rows) / std::max(keys, 1);
}

// One iteration: "z" once from the first row, which selects the last.
void findByTypingInPeer(benchmark::State& state, std::size_t rows) {
    PeerList& peer = listOf<PeerList>(rows);
    bool found = true;
    for (auto _ : state) {
        state.PauseTiming();
        peer.view.setCurrentIndex(peer.model.index(0));
        QApplication::processEvents();
        state.ResumeTiming();
        typeZ(peer.view);
        found = found && peer.view.currentIndex().row() == int(rows - 1);
    }
    if (!found) state.SkipWithError("the peer did not find the last row");
}

void registerSize(PeerReport& report, std::size_t rows, std::size_t peerRows) {
    const std::string size = std::to_string(rows), peerSize = std::to_string(peerRows);
    auto add = [&](const std::string& name, auto run, std::size_t n) {
        PeerReport::keepFastest(*benchmark::RegisterBenchmark(name.c_str(), run, n)
                                     ->Unit(benchmark::kMillisecond)
                                     ->Iterations(1)
                                     ->Repetitions(3)
                                     ->UseRealTime()
                                     ->ReportAggregatesOnly(true));
    };
    add("Typing/ListBox/" + size, findByTyping, rows);
    if (rows <= peerMostRows) add("Typing/QListView/" + size, findByTypingInPeer, rows);

    const std::string note = rows == peerRows ? " (" + size + " rows)" : " (" + size + " rows; peer at " + peerSize + ")";
    const Figure peerKey{"Typing/QListView/" + peerSize};
    report.compare({"slowest key: ListBox vs QListView's one key" + note, {"Typing/ListBox/" + size, "slowest key"}, {peerKey}, 0.1});
    report.compare({"all keys to the last row: ListBox vs QListView's one key" + note, {"Typing/ListBox/" + size}, {peerKey}});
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
