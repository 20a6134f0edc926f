#pragma once

#include "RowFile.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

// Times one load per iteration and takes the resident bytes it keeps and the
// most it held at once: memory the machine holds is made ready
// (holdFreeMemory), the freed heap is given back and the peak started over
// before the load, and both are read right after it. Sets the counters
// the load comparisons use, per row, once finish() is called: ns_per_row,
// kept_per_row and peak_per_row (the most that any iteration of the run
// kept, and held at its peak), file_per_row and budget_per_row (the line
// bytes + 8).
class LoadFigures {
public:
    LoadFigures(benchmark::State& state, const RowFile& file) : state_(state), file_(file) {}
    // After the last iteration: sets the counters.
    void finish();

    // Right before the load.
    void start();
    // Right after it, while everything it made is still alive; rows is how
    // many rows it holds.
    void stop(std::size_t rows);

private:
    benchmark::State& state_;
    const RowFile& file_;
    std::size_t residentBefore_ = 0;
    std::chrono::steady_clock::time_point startedAt_;
    double seconds_ = 0;
    double mostKept_ = 0;
    double mostPeak_ = 0;
    std::size_t loads_ = 0;
};
