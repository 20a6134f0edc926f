#include "PeerReport.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>

#include <unistd.h>

void PeerReport::keepFastest(benchmark::internal::Benchmark& benchmark) {
    benchmark.ComputeStatistics(fastest, [](const std::vector<double>& values) {
        return *std::min_element(values.begin(), values.end());
    });
}

PeerReport::PeerReport() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void PeerReport::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations == 0) continue;
        // Of a repeated run, times count with the fastest repetition, else
        // the median; counters (bytes kept, say) with the median.
        const bool aggregate = run.run_type == Run::RT_Aggregate;
        const bool median = aggregate && run.aggregate_name == "median";
        const bool best = aggregate && run.aggregate_name == fastest;
        if (aggregate && !median && !best) continue;
        // Keyed by the name it was registered with, without the run's modifiers.
        Measured& m = measured_[run.run_name.function_name];
        const int timeRank = best ? 2 : median ? 1 : 0;
        if (timeRank >= m.timeRank) {
            m.timeRank = timeRank;
            m.secondsPerIteration = run.real_accumulated_time / double(run.iterations);
            m.cpuSecondsPerIteration = run.cpu_accumulated_time / double(run.iterations);
        }
        const int counterRank = best ? -1 : median ? 1 : 0;
        if (counterRank >= m.counterRank) {
            m.counterRank = counterRank;
            for (const auto& [name, counter] : run.counters) m.counters[name] = counter.value;
        }
    }
}

std::optional<double> PeerReport::valueOf(const Figure& figure) const {
    const auto found = measured_.find(figure.benchmark);
    if (found == measured_.end()) return std::nullopt;
    if (figure.counter.empty()) return figure.weight * found->second.secondsPerIteration;
    if (figure.counter == Figure::cpuTime) return figure.weight * found->second.cpuSecondsPerIteration;
    const auto counter = found->second.counters.find(figure.counter);
    if (counter == found->second.counters.end()) return std::nullopt;
    return figure.weight * counter->second;
}

std::string PeerReport::formatted(double value, const std::string& unit) const {
    char text[64];
    if (!unit.empty()) std::snprintf(text, sizeof text, "%.1f %s", value, unit.c_str());
    else if (value >= 1) std::snprintf(text, sizeof text, "%.3f s", value);
    else if (value >= 1e-3) std::snprintf(text, sizeof text, "%.2f ms", value * 1e3);
    else if (value >= 1e-6) std::snprintf(text, sizeof text, "%.2f us", value * 1e6);
    else std::snprintf(text, sizeof text, "%.1f ns", value * 1e9);
    return text;
}

void PeerReport::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    char line[256];
    std::snprintf(line, sizeof line, "\n%-78s %12s %12s %8s  %s\n", "Comparison (figure vs peer, same run)", "figure", "peer",
                  "ratio", "target");
    out << line;
    std::vector<std::vector<std::string>> rows;
    for (const Comparison& c : comparisons_) {
        const std::optional<double> figure = valueOf(c.figure);
        std::optional<double> peer = 0.0;
        for (const Figure& part : c.peer) {
            const std::optional<double> value = valueOf(part);
            peer = peer && value ? std::optional<double>(*peer + *value) : std::nullopt;
        }
        if (!figure || !peer || *peer <= 0) continue;
        const double ratio = *figure / *peer;
        char target[64] = "";
        const bool met = (!c.atMost || ratio <= *c.atMost) && (!c.atLeast || ratio >= *c.atLeast);
        if (c.atMost && c.atLeast)
            std::snprintf(target, sizeof target, "%.2fx to %.2fx %s", *c.atLeast, *c.atMost, met ? "met" : "NOT MET");
        else if (c.atMost)
            std::snprintf(target, sizeof target, "<= %.2fx %s", *c.atMost, met ? "met" : "NOT MET");
        char times[16];
        std::snprintf(times, sizeof times, "%.2fx", ratio);
        const std::vector<std::string> row = {c.title, formatted(*figure, c.unit), formatted(*peer, c.unit), times, target};
        std::snprintf(line, sizeof line, "%-78s %12s %12s %8s  %s\n", row[0].c_str(), row[1].c_str(), row[2].c_str(),
                      row[3].c_str(), row[4].c_str());
        out << line;
        rows.push_back(row);
    }
    out.flush();
    appendMarkdown(rows);
}

void PeerReport::appendMarkdown(const std::vector<std::vector<std::string>>& rows) const {
    const char* path = std::getenv("TORVANEL_BENCH_TABLE");
    if (!path || !*path || rows.empty()) return;
    std::ofstream table(path, std::ios::app);
    for (const std::vector<std::string>& row : rows) {
        table << '|';
        for (const std::string& cell : row) table << ' ' << cell << " |";
        table << '\n';
    }
}
