// The viewer in a text terminal beside less -S in the same tmux, each in a
// pane of 200 by 50 cells:
//  - the first screen of 1 M and 10 M rows, from just before the program
//    starts to the last byte of its first screen, set against the physical
//    limit of loading the file plus less's first screen;
//  - a Page Down at the largest size, from just before tmux is told the key
//    to the last byte of the new screen, beside less's;
//  - the bytes written for one Down key, beside what the rows it changed
//    need: their lines as tmux shows them, attributes included, and a move
//    of the cursor to each.
// A screen is taken as done once nothing more has come for 300 ms; its time
// is that of its last byte. The viewer runs on the terminal backend
// (TORVANEL_PLATFORM=terminal), less with none of the user's settings.
//
//   terminal_bench [--rows=N,N...] [Google Benchmark flags]

#include "BenchMain.hpp"
#include "LoadLimits.hpp"
#include "PeerReport.hpp"
#include "RowFile.hpp"
#include "TerminalPane.hpp"

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::unique_ptr<TerminalPane> pane;
std::map<std::size_t, RowFile> files;

std::string shellQuoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

std::string viewerCommand(const RowFile& file) {
    return "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM TORVANEL_PLATFORM=terminal " + shellQuoted(QUENDA) + " " + shellQuoted(file.path);
}

std::string pagerCommand(const RowFile& file) {
    return "env -u LESSOPEN -u LESSCLOSE LESS= LESSKEY=/dev/null less -S -- " + shellQuoted(file.path);
}

// Starts command and waits for its first screen; its seconds, or nothing.
std::optional<double> firstScreen(const std::string& command) {
    const std::optional<TerminalPane::Clock::time_point> startedAt = pane->start(command);
    if (!startedAt) return std::nullopt;
    const std::optional<TerminalPane::Burst> shown = pane->burstFrom(*startedAt);
    if (!shown) return std::nullopt;
    return shown->seconds;
}

void timeFirstScreen(benchmark::State& state, const std::string& command) {
    for (auto _ : state) {
        const std::optional<double> seconds = firstScreen(command);
        if (!seconds) {
            state.SkipWithError("no first screen");
            break;
        }
        state.SetIterationTime(*seconds);
    }
    pane->stop();
}

void timePageDown(benchmark::State& state, const std::string& command, const std::string& key) {
    if (!firstScreen(command)) state.SkipWithError("no first screen");
    for (auto _ : state) {
        const TerminalPane::Clock::time_point pressed = pane->press(key);
        const std::optional<TerminalPane::Burst> shown = pane->burstFrom(pressed);
        if (!shown) {
            state.SkipWithError("no screen after the key");
            break;
        }
        state.SetIterationTime(shown->seconds);
    }
    pane->stop();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The bytes of the lines that differ between two screens, and a move of the cursor to each.
double bytesNeeded(const std::string& before, const std::string& after) {
    constexpr double cursorMove = 8;  // ESC [ row ; column H
    const std::vector<std::string> was = linesOf(before), is = linesOf(after);
    double bytes = 0;
    for (std::size_t i = 0; i < is.size(); ++i)
        if (i >= was.size() || was[i] != is[i]) bytes += double(is[i].size()) + cursorMove;
    return bytes;
}

void bytesForDown(benchmark::State& state, std::size_t rows) {
    if (!firstScreen(viewerCommand(files.at(rows)))) state.SkipWithError("no first screen");
    double written = 0, needed = 0;
    for (auto _ : state) {
        const std::string before = pane->capture();
        const std::optional<TerminalPane::Burst> shown = pane->burstFrom(pane->press("Down"));
        if (!shown) {
            state.SkipWithError("no screen after the key");
            break;
        }
        written += double(shown->bytes);
        needed += bytesNeeded(before, pane->capture());
    }
    state.counters["bytes"] = benchmark::Counter(written, benchmark::Counter::kAvgIterations);
    state.counters["needed"] = benchmark::Counter(needed, benchmark::Counter::kAvgIterations);
    pane->stop();
}

void physicalLimit(benchmark::State& state, std::size_t rows) {
    for (auto _ : state) {
        const auto startedAt = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(LoadedLines::atPhysicalLimit(files.at(rows).path.c_str()));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count());
    }
}

void registerTimed(const std::string& name, std::function<void(benchmark::State&)> run, int iterations, int repetitions) {
    PeerReport::keepFastest(*benchmark::RegisterBenchmark(name.c_str(), std::move(run))
                                 ->UseManualTime()
                                 ->Unit(benchmark::kMillisecond)
                                 ->Iterations(iterations)
                                 ->Repetitions(repetitions));
}

}  // namespace

int main(int argc, char** argv) {
    const BenchOptions options = BenchOptions::parse(argc, argv, {1'000'000, 10'000'000});
    pane = std::make_unique<TerminalPane>(200, 50);
    PeerReport report;
    for (std::size_t rows : options.rows) {
        const RowFile& file = files.emplace(rows, RowFile::ofRows(rows)).first->second;
        file.warmPageCache();
        const std::string size = std::to_string(rows), note = " (" + size + " rows)";
        const std::string viewer = viewerCommand(file), pager = pagerCommand(file);
        registerTimed("Load/PhysicalLimit/" + size, [rows](benchmark::State& s) { physicalLimit(s, rows); }, 1, 5);
        registerTimed("Terminal/FirstScreen/quenda/" + size, [viewer](benchmark::State& s) { timeFirstScreen(s, viewer); }, 1, 5);
        registerTimed("Terminal/FirstScreen/less/" + size, [pager](benchmark::State& s) { timeFirstScreen(s, pager); }, 1, 5);
        report.compare({"terminal first screen: quenda vs 1.5x (physical limit + less -S)" + note, {"Terminal/FirstScreen/quenda/" + size},
                        {{"Load/PhysicalLimit/" + size, "", 1.5}, {"Terminal/FirstScreen/less/" + size, "", 1.5}}, 1.0});
        report.compare({"terminal first screen: quenda vs less -S" + note, {"Terminal/FirstScreen/quenda/" + size},
                        {{"Terminal/FirstScreen/less/" + size}}});
    }
    const std::size_t most = options.rows.back();
    const std::string size = std::to_string(most), note = " (" + size + " rows)";
    const std::string viewer = viewerCommand(files.at(most)), pager = pagerCommand(files.at(most));
    registerTimed("Terminal/PageDown/quenda/" + size, [viewer](benchmark::State& s) { timePageDown(s, viewer, "PageDown"); }, 10, 3);
    registerTimed("Terminal/PageDown/less/" + size, [pager](benchmark::State& s) { timePageDown(s, pager, "PageDown"); }, 10, 3);
    report.compare({"terminal Page Down: quenda vs less -S" + note, {"Terminal/PageDown/quenda/" + size}, {{"Terminal/PageDown/less/" + size}}, 2.0});
    benchmark::RegisterBenchmark(("Terminal/DownBytes/quenda/" + size).c_str(), [most](benchmark::State& s) { bytesForDown(s, most); })
        ->Iterations(10)
        ->Repetitions(3);
    report.compare({"terminal bytes for a Down key: quenda vs the changed rows' lines" + note, {"Terminal/DownBytes/quenda/" + size, "bytes"},
                    {{"Terminal/DownBytes/quenda/" + size, "needed"}}, 2.0, "B"});
    const int status = runBenchmarks(report);
    pane.reset();
    return status;
}
