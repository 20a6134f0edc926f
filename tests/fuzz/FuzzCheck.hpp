#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A property that a fuzz input broke: says which and stops, so that libFuzzer
// keeps the input as a crash.
[[noreturn]] inline void fuzzFailure(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

inline void fuzzCheck(bool holds, const std::string& what) {
    if (!holds) fuzzFailure(what);
}
