#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The limit of loading a file of lines: one read of the whole file into a
// byte buffer of its size, and a memchr scan that records where each line
// ends, four bytes a line.
struct ScannedFile {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    std::vector<std::uint32_t> lineEnds;

    static ScannedFile readAndScan(const char* path);
};
