#pragma once

#include "PeerReport.hpp"

#include <cstddef>
#include <string>
#include <vector>

// What every benchmark program takes besides Google Benchmark's own flags.
struct BenchOptions {
    std::vector<std::size_t> rows;  // --rows=N,N...: the file sizes to run at

    // Hands defaultFlags and then argv to Google Benchmark, then reads what it
    // left; exits with a message on an argument that neither knows.
    static BenchOptions parse(int argc, char** argv, std::vector<std::size_t> defaultRows,
                              std::vector<std::string> defaultFlags = {});
};

// Runs the registered benchmarks into report; the program's exit status.
int runBenchmarks(PeerReport& report);
