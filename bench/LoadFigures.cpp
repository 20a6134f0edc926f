/*
 * Measures a load between start and stop as wall-clock time and growth of resident memory, and
 * gathers the iterations for finish to turn into per-row counters. Time is averaged, while memory
 * keeps the largest growth seen. Each stop relies on the baseline taken by the start before it.
 */
#include "LoadFigures.hpp"

#include "ResidentMemory.hpp"

#include <algorithm>
#include <string>

namespace {

// The unsigned difference would wrap if memory shrank during a load, so that counts as no growth.
double grownBy(std::size_t after, std::size_t before) { return after > before ? double(after - before) : 0; }

}  // namespace

void LoadFigures::start() {
    // Every load starts from memory the machine holds, as much as the viewer keeps and more.
    holdFreeMemory(std::size_t(double(file_.bytes) * 1.25));
    releaseFreedMemory();
    residentBefore_ = residentBytes();
    resetPeakResident();
    startedAt_ = std::chrono::steady_clock::now();
}

void LoadFigures::stop(std::size_t rows) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count();
    const std::size_t residentAfter = residentBytes();
    const std::size_t peak = peakResidentBytes();
    state_.SetIterationTime(seconds);
    if (rows != file_.rows) {
        state_.SkipWithError(("loaded " + std::to_string(rows) + " rows of " + std::to_string(file_.rows)).c_str());
        return;
    }
    seconds_ += seconds;
    mostKept_ = std::max(mostKept_, grownBy(residentAfter, residentBefore_));
    mostPeak_ = std::max(mostPeak_, grownBy(std::max(peak, residentAfter), residentBefore_));
    ++loads_;
}

void LoadFigures::finish() {
    if (loads_ == 0) return;
    const double rows = double(file_.rows);
    state_.counters["rows"] = rows;
    // Two loads taking 0.5 s together over 1,000,000 rows give 250 ns a row.
    state_.counters["ns_per_row"] = seconds_ / double(loads_) / rows * 1e9;
    state_.counters["kept_per_row"] = mostKept_ / rows;
    state_.counters["peak_per_row"] = mostPeak_ / rows;
    state_.counters["file_per_row"] = double(file_.bytes) / rows;
    state_.counters["budget_per_row"] = double(file_.lineBytes) / rows + 8;
}
