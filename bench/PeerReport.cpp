/*
 * Collects benchmark figures as Google Benchmark reports them and, after the last run, prints them
 * against their peers and as growth fits. ReportRuns fills two maps keyed by registered name:
 * measured_ keeps the best-ranked figure of a benchmark, repetitions_ the times of its separate
 * runs. Finalize reads them through valueOf and fitRow, so comparisons and fits can be added
 * before their benchmarks have run, and one whose figures are missing is left out. The finished
 * rows go to the console and then to appendMarkdown.
 */
#include "PeerReport.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>

#include <unistd.h>

// The library calls the lambda with the values of the repetitions and reports the result as one
// more aggregate under this name, by which ReportRuns recognises it.
void PeerReport::keepFastest(benchmark::internal::Benchmark& benchmark) {
    benchmark.ComputeStatistics(fastest, [](const std::vector<double>& values) {
        return *std::min_element(values.begin(), values.end());
    });
}

PeerReport::PeerReport() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

namespace {

// Student's t for a two-sided 95% interval with df degrees of freedom.
double studentT95(std::size_t df) {
    // The entry for df stands at df - 1: a line through five sizes leaves 3 degrees of freedom and
    // takes 3.18. Past 30 the value falls so slowly that three steps cover the rest.
    constexpr double small[] = {12.71, 4.30, 3.18, 2.78, 2.57, 2.45, 2.36, 2.31, 2.26, 2.23, 2.20, 2.18, 2.16, 2.14, 2.13,
                                2.12,  2.11, 2.10, 2.09, 2.09, 2.08, 2.07, 2.07, 2.06, 2.06, 2.06, 2.05, 2.05, 2.05, 2.04};
    if (df == 0) return INFINITY;
    if (df <= std::size(small)) return small[df - 1];
    return df <= 60 ? 2.00 : df <= 120 ? 1.98 : 1.96;
}

}  // namespace

void PeerReport::ReportRuns(const std::vector<Run>& runs) {
    // Each repetition is kept for the fits; only the aggregates are shown.
    std::vector<Run> shown;
    for (const Run& run : runs) {
        const bool repetition = run.run_type == Run::RT_Iteration && run.repetitions > 1;
        if (!repetition) shown.push_back(run);
        if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
            repetitions_[run.run_name.function_name].push_back(
                {run.real_accumulated_time / double(run.iterations), run.cpu_accumulated_time / double(run.iterations)});
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    for (const Run& run : runs) {
        // Repetitions are left to their aggregates here, and a run without iterations would divide
        // by zero below.
        if (run.error_occurred || run.iterations == 0 || (run.run_type == Run::RT_Iteration && run.repetitions > 1)) continue;
        // Of a repeated run, times count with the fastest repetition, else
        // the median; counters (bytes kept, say) with the median.
        const bool aggregate = run.run_type == Run::RT_Aggregate;
        const bool median = aggregate && run.aggregate_name == "median";
        const bool best = aggregate && run.aggregate_name == fastest;
        if (aggregate && !median && !best) continue;
        // Keyed by the name it was registered with, without the run's modifiers.
        Measured& m = measured_[run.run_name.function_name];
        // The higher rank wins whatever order the aggregates arrive in: a median coming after the
        // fastest has rank 1 against 2 and leaves the times alone. Equal ranks let the later run
        // replace the earlier.
        const int timeRank = best ? 2 : median ? 1 : 0;
        if (timeRank >= m.timeRank) {
            m.timeRank = timeRank;
            m.secondsPerIteration = run.real_accumulated_time / double(run.iterations);
            m.cpuSecondsPerIteration = run.cpu_accumulated_time / double(run.iterations);
        }
        // The fastest aggregate takes the minimum of each counter on its own, which says nothing
        // about the fastest run. Its rank of -1 only equals the starting value, so its counters
        // give way to a median and never replace one.
        const int counterRank = best ? -1 : median ? 1 : 0;
        if (counterRank >= m.counterRank) {
            m.counterRank = counterRank;
            for (const auto& [name, counter] : run.counters) m.counters[name] = counter.value;
        }
    }
}

// Gives nothing when the benchmark has not been measured or lacks the counter, which lets callers
// drop the row instead of printing a zero.
std::optional<double> PeerReport::valueOf(const Figure& figure) const {
    const auto found = measured_.find(figure.benchmark);
    if (found == measured_.end()) return std::nullopt;
    if (figure.counter.empty()) return figure.weight * found->second.secondsPerIteration;
    if (figure.counter == Figure::cpuTime) return figure.weight * found->second.cpuSecondsPerIteration;
    const auto counter = found->second.counters.find(figure.counter);
    if (counter == found->second.counters.end()) return std::nullopt;
    return figure.weight * counter->second;
}

// Without a unit the value is taken as seconds and scaled to keep it readable: 0.00025 fails the
// millisecond test, passes the microsecond one and prints as 250.00 us.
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
            // One missing part empties the whole sum, and it stays empty for the parts that
            // follow, so a peer is never understated by a partial total.
            peer = peer && value ? std::optional<double>(*peer + *value) : std::nullopt;
        }
        // An empty peer list sums to 0 and is dropped here too, before the division.
        if (!figure || !peer || *peer <= 0) continue;
        const double ratio = *figure / *peer;
        char target[64] = "";
        // A bound that was not given counts as kept. With 2 ms against 8 ms and atMost a third,
        // the ratio 0.25 is met.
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
    for (const ScalingFit& fit : fits_) {
        const std::optional<std::vector<std::string>> row = fitRow(fit);
        if (!row) continue;
        const std::vector<std::string>& r = *row;
        std::snprintf(line, sizeof line, "%-78s %12s %12s %8s  %s\n", r[0].c_str(), r[1].c_str(), r[2].c_str(), r[3].c_str(),
                      r[4].c_str());
        out << line;
        rows.push_back(r);
    }
    for (const std::string& note : notes_) {
        out << "note: " << note << '\n';
        rows.push_back({"note: " + note, "", "", "", ""});
    }
    out.flush();
    appendMarkdown(rows);
}

std::optional<std::vector<std::string>> PeerReport::fitRow(const ScalingFit& fit) const {
    // Least squares of y = log(figure) on x = log(rows), a point a size. Each
    // size's figure is the one its comparisons use: the fastest repetition.
    std::vector<std::pair<double, double>> points;
    std::vector<double> excess;  // of every repetition over its size's fastest
    double fewest = INFINITY, most = 0;
    for (const auto& [benchmark, rows] : fit.runs) {
        const std::optional<double> value = valueOf(Figure{benchmark, fit.counter});
        // Logarithms need positive numbers, so such a size is left out of the fit.
        if (!value || *value <= 0 || rows <= 0) continue;
        points.emplace_back(std::log(rows), std::log(fit.perRow ? *value / rows : *value));
        fewest = std::min(fewest, rows);
        most = std::max(most, rows);
        if (const auto found = repetitions_.find(benchmark); found != repetitions_.end())
            for (const Repetition& repetition : found->second)
                excess.push_back((fit.counter == Figure::cpuTime ? repetition.cpuSeconds : repetition.seconds) / *value - 1);
    }
    // A line needs two points at different row counts; with equal ones sxx would be zero and the
    // slope undefined.
    if (points.size() < 2 || most <= fewest) return std::nullopt;
    const double n = double(points.size());
    double meanX = 0, meanY = 0;
    for (const auto& [x, y] : points) meanX += x / n, meanY += y / n;
    double sxx = 0, sxy = 0;
    for (const auto& [x, y] : points) sxx += (x - meanX) * (x - meanX), sxy += (x - meanX) * (y - meanY);
    // The slope is the exponent of a power law: 0 means the figure does not depend on the rows, 1
    // that it grows in proportion to them.
    const double slope = sxy / sxx;
    double squares = 0;
    for (const auto& [x, y] : points) {
        const double residual = y - meanY - slope * (x - meanX);
        squares += residual * residual;
    }
    const double range = std::log(most / fewest);
    // Equals (most / fewest) to the power of the slope. From 1000 to 10,000,000 rows range is ln
    // 10000, about 9.21, so a slope of 0.01 gives exp(0.0921), about 1.10x.
    const double growth = std::exp(slope * range);
    // Two sizes fit exactly and leave no interval.
    const bool hasInterval = points.size() > 2;
    // Student's t times the standard error of the slope. The fit has used up two degrees of
    // freedom, one for the mean and one for the slope, hence n - 2.
    const double halfWidth = hasInterval ? studentT95(points.size() - 2) * std::sqrt(squares / (n - 2) / sxx) : 0;
    const double low = std::exp((slope - halfWidth) * range);
    const double high = std::exp((slope + halfWidth) * range);

    auto within = [&](double value) { return (!fit.atMost || value <= *fit.atMost) && (!fit.atLeast || value >= *fit.atLeast); };
    char target[64] = "";
    // The exponential is monotonic, so when both ends are within the bounds the whole interval is.
    // With two sizes low, high and growth coincide, and the verdict is never unclear.
    const char* verdict = within(low) && within(high) ? "met" : within(growth) ? "unclear" : "NOT MET";
    if (fit.atMost && fit.atLeast)
        std::snprintf(target, sizeof target, "%.2fx to %.2fx %s", *fit.atLeast, *fit.atMost, verdict);
    else if (fit.atMost)
        std::snprintf(target, sizeof target, "<= %.2fx %s", *fit.atMost, verdict);
    std::sort(excess.begin(), excess.end());
    // A repetition of 12 us over a fastest of 10 us counts as 0.2, printed as +20%. For an even
    // count this takes the upper of the two middle values.
    const double typicalExcess = excess.empty() ? 0 : excess[excess.size() / 2];
    char title[256], figure[32], interval[48], spread[32];
    std::snprintf(title, sizeof title, "%s (%.0f to %.0f rows, %zu sizes)", fit.title.c_str(), fewest, most, points.size());
    std::snprintf(figure, sizeof figure, "%.2fx", growth);
    if (hasInterval) std::snprintf(interval, sizeof interval, "%.2fx-%.2fx", low, high);
    else std::snprintf(interval, sizeof interval, "-");
    std::snprintf(spread, sizeof spread, "+%.0f%%", 100 * typicalExcess);
    return std::vector<std::string>{title, figure, interval, spread, target};
}

void PeerReport::appendMarkdown(const std::vector<std::vector<std::string>>& rows) const {
    // An empty variable counts as unset.
    const char* path = std::getenv("TORVANEL_BENCH_TABLE");
    if (!path || !*path || rows.empty()) return;
    // Appending lets several benchmark runs gather their rows in one file; no header row is
    // written.
    std::ofstream table(path, std::ios::app);
    for (const std::vector<std::string>& row : rows) {
        table << '|';
        for (const std::string& cell : row) table << ' ' << cell << " |";
        table << '\n';
    }
}
