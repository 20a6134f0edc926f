#pragma once

#include "RowFile.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

// Times one load per iteration and takes the resident bytes it keeps: the
// freed heap is given back before the load and the resident set is read
// before and after it. Sets the counters the load comparisons use, per row:
// ns_per_row, kept_per_row (the most that any iteration of the run kept), file_per_row,
// budget_per_row (line bytes + 16), once finish() is called.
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
    std::size_t loads_ = 0;
};
