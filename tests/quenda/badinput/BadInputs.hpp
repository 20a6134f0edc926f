#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// What the viewer must make of one bad input.
struct Expectation {
    bool readInProcess = true;     // false when this test process cannot read it as the viewer would
    std::size_t rows = 0;
    char delimiter = '\t';
    std::vector<std::pair<std::size_t, std::string>> spotRows;  // index and text of rows to look at
    int status = 0;
    std::string message;           // in the viewer's standard error; empty: the viewer says nothing
};

struct PreparedInput {
    std::string argument;          // what the viewer is given, relative to the folder
    Expectation expected;
    bool runAsAnotherUser = false;  // for a file only its owner may read, when the test runs as root
    std::function<void()> feed;     // runs beside every reading of it: a FIFO's writer
};

// One kind of input that people hand a viewer, made in a folder of its own.
struct BadInput {
    const char* name;
    PreparedInput (*prepare)(const std::filesystem::path& folder);
};

extern const std::vector<BadInput> badInputs;

// Names the input in test output.
inline void PrintTo(const BadInput& input, std::ostream* out) { *out << input.name; }
