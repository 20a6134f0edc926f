#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// One figure of a benchmark run, times a weight: its real time per iteration
// (counter empty), its CPU time per iteration (counter cpuTime), or one of
// its counters. Of a repeated run, times are taken from the fastest
// repetition when the benchmark keeps it (PeerReport::keepFastest), else from
// the median; counters always from the median.
struct Figure {
    static constexpr const char* cpuTime = "cpu time";

    std::string benchmark;
    std::string counter;
    double weight = 1;
};

// A figure set against its peer: the sum of one or more weighted figures of
// the same run. The ratio is figure / peer; a target is met by a ratio of at
// most atMost and, when atLeast is given, at least atLeast.
struct Comparison {
    std::string title;
    Figure figure;
    std::vector<Figure> peer;
    std::optional<double> atMost;
    std::string unit;  // of counters; times are printed in s, ms or us
    std::optional<double> atLeast;
};

// How a figure grows with the rows, judged by a least-squares fit of
// log(figure) on log(rows) over several sizes, not by the ratio of two: each
// size counts with its fastest repetition, as in the comparisons. The table
// shows the growth the fit gives from the fewest rows to the most, its 95%
// interval, and the spread: how far the typical (median) repetition lay
// above its size's fastest. A target is met when the whole interval lies
// within atLeast and atMost, missed when the fitted growth lies outside, and
// unclear otherwise.
struct ScalingFit {
    std::string title;
    std::vector<std::pair<std::string, double>> runs;  // a benchmark and the rows it ran at
    std::string counter;                               // empty: real time; Figure::cpuTime: CPU time
    bool perRow = false;                               // fit the figure divided by the rows
    std::optional<double> atMost;
    std::optional<double> atLeast;
};

// The console report of Google Benchmark, followed by a table of every
// comparison and fit whose figures were all measured in this run.
// Repetitions are shown by their aggregates only, but all of them are kept
// for the fits; a repeated benchmark must therefore not be registered with
// ReportAggregatesOnly. When
// $TORVANEL_BENCH_TABLE names a file, the table's rows are also appended to
// it as Markdown.
class PeerReport : public benchmark::ConsoleReporter {
public:
    // In colour only on a terminal.
    PeerReport();

    // Has a repeated benchmark report its fastest repetition too, which its
    // comparisons then use: on a shared machine noise only ever adds time, so
    // the fastest of interleaved repetitions is the least disturbed figure.
    static void keepFastest(benchmark::internal::Benchmark& benchmark);

    void compare(Comparison comparison) { comparisons_.push_back(std::move(comparison)); }
    void fit(ScalingFit fit) { fits_.push_back(std::move(fit)); }
    // A line printed, and kept in the Markdown table, after the figures:
    // why a figure is missing, say.
    void note(std::string text) { notes_.push_back(std::move(text)); }

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    static constexpr const char* fastest = "fastest";

    std::optional<double> valueOf(const Figure& figure) const;
    std::string formatted(double value, const std::string& unit) const;
    std::optional<std::vector<std::string>> fitRow(const ScalingFit& fit) const;
    void appendMarkdown(const std::vector<std::vector<std::string>>& rows) const;

    struct Measured {
        double secondsPerIteration = 0;
        double cpuSecondsPerIteration = 0;
        std::map<std::string, double> counters;
        // Of the runs they came from: 0 a single run, 1 a median, 2 the fastest.
        int timeRank = -1;
        int counterRank = -1;
    };
    struct Repetition {
        double seconds = 0;
        double cpuSeconds = 0;
    };
    std::vector<Comparison> comparisons_;
    std::vector<ScalingFit> fits_;
    std::vector<std::string> notes_;
    std::map<std::string, Measured> measured_;
    std::map<std::string, std::vector<Repetition>> repetitions_;
};
