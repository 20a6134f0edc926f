// A log table that gets a row a second: the processor time the whole process
// uses over five and a half seconds of its event loop (five ticks, for a
// coarse QTimer too, which may come 5% late), when the tick comes from an
// ITimer, against the same window whose tick comes from a QTimer, in the same
// IApplication::run(). Beside them, what programs did before the platform had
// timers: IApplication::processEvents() in a loop with a sleep of 20 ms or
// 5 ms, looking at the clock for the tick. Each run also counts how far from
// its time a tick came, on average: a QTimer of the default kind may come up
// to 5% early, a poll up to its sleep late.
//
//   timer_bench [Google Benchmark flags]

#include "BenchMain.hpp"
#include "PeerReport.hpp"
#include "QtPeers.hpp"

#include <torvanel/ColumnListBox.hpp>

#include <platform/IApplication.hpp>
#include <platform/IFrameWindow.hpp>
#include <platform/ITimer.hpp>
#include <platform/testing/TestDriver.hpp>

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto tick = 1s;
constexpr auto runFor = 5500ms;

// The window, made once and shown for each run.
struct LogTable {
    LogTable() {
        list.addColumn(4, 60, DT_RIGHT);
        list.addColumn(80, 400, DT_LEFT);
        frame.setClient(&list);
        frame.moveSizeTo(IRectangle(0, 0, 600, 400));
    }

    // The row of a tick, followed to the end of the list; how far from its time it came is counted.
    void addRow() {
        const Clock::time_point now = Clock::now();
        off += now > due ? now - due : due - now;
        due += tick;
        ++ticks;
        const std::string row = std::to_string(list.count() + 1) + "\tthe row of a tick";
        list.addItem(row.c_str());
        list.setTop(list.count() - 1);
    }

    // Shown and painted, outside the figure; the ticks are due from then on.
    void show(benchmark::State& state) {
        state.PauseTiming();
        frame.show();
        TestDriver::pumpEvents();
        off = {};
        ticks = 0;
        state.ResumeTiming();
        started = Clock::now();
        due = started + tick;
    }

    void count(benchmark::State& state) const {
        state.counters["off ms"] = ticks ? std::chrono::duration<double, std::milli>(off).count() / ticks : 0;
        state.counters["ticks"] = ticks;
    }

    IFrameWindow frame{1};
    ColumnListBox list{100, &frame, &frame, IRectangle(), IListBox::defaultStyle()};
    Clock::time_point started, due;
    Clock::duration off{};
    int ticks = 0;
};

LogTable& table() {
    // Never destroyed: at exit Qt's own globals may be gone before it.
    static LogTable& shown = *new LogTable;
    return shown;
}

void withITimer(benchmark::State& state) {
    LogTable& log = table();
    for (auto _ : state) {
        ITimer ticker([&] { log.addRow(); });
        ITimer end([&] { log.frame.close(); });
        log.show(state);
        ticker.start(tick);
        end.startOnce(runFor);
        IApplication::current().run();
    }
    log.count(state);
}

void withQTimer(benchmark::State& state) {
    LogTable& log = table();
    for (auto _ : state) {
        QTimer ticker, end;
        QObject::connect(&ticker, &QTimer::timeout, [&] { log.addRow(); });
        QObject::connect(&end, &QTimer::timeout, [&] { log.frame.close(); });
        end.setSingleShot(true);
        // Precise, as ITimer is, so that both windows are open as long; the tick stays of the default kind.
        end.setTimerType(Qt::PreciseTimer);
        log.show(state);
        ticker.start(tick);
        end.start(runFor);
        IApplication::current().run();
    }
    log.count(state);
}

void byPolling(benchmark::State& state, std::chrono::milliseconds poll) {
    LogTable& log = table();
    for (auto _ : state) {
        log.show(state);
        const Clock::time_point end = log.started + runFor;
        for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
            IApplication::current().processEvents();
            if (now >= log.due) log.addRow();
            std::this_thread::sleep_for(poll);
        }
        log.frame.close();
    }
    log.count(state);
}

// The figures compared most closely are repeated most.
void add(const char* name, auto run, int repetitions) {
    PeerReport::keepFastest(*benchmark::RegisterBenchmark(name, run)
                                 ->Unit(benchmark::kMillisecond)
                                 ->Iterations(1)
                                 ->Repetitions(repetitions)
                                 ->MeasureProcessCPUTime()
                                 ->UseRealTime());
}

}  // namespace

int main(int argc, char** argv) {
    BenchOptions::parse(argc, argv, {}, {"--benchmark_enable_random_interleaving=true"});
    startQt();
    PeerReport report;
    add("Tick/ITimer", withITimer, 9);
    add("Tick/QTimer", withQTimer, 9);
    add("Tick/Poll20ms", [](benchmark::State& state) { byPolling(state, 20ms); }, 3);
    add("Tick/Poll5ms", [](benchmark::State& state) { byPolling(state, 5ms); }, 3);
    const Figure peer{"Tick/QTimer", Figure::cpuTime};
    // Some 3 ms of which a run's noise is a tenth, even the least of nine: "no more" within it.
    report.compare({"processor time, 5 ticks a second apart: ITimer vs QTimer", {"Tick/ITimer", Figure::cpuTime}, {peer}, 1.1});
    report.compare({"processor time, 5 ticks a second apart: processEvents and 20 ms sleeps vs QTimer",
                    {"Tick/Poll20ms", Figure::cpuTime}, {peer}});
    report.compare({"processor time, 5 ticks a second apart: processEvents and 5 ms sleeps vs QTimer",
                    {"Tick/Poll5ms", Figure::cpuTime}, {peer}});
    report.compare({"how far from its time a tick came: ITimer vs QTimer", {"Tick/ITimer", "off ms"}, {{"Tick/QTimer", "off ms"}}, {}, "ms"});
    return runBenchmarks(report);
}
