#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A benchmark input file: the delimiter line (one TAB), then `rows` rows of
// the RowGenerator, each ended by '\n'. Made once and kept in the data
// directory ($TORVANEL_BENCH_DATA, else the build's bench-data/); later runs
// reuse it.
struct RowFile {
    std::string path;
    std::size_t rows = 0;
    std::uint64_t bytes = 0;      // the whole file
    std::uint64_t lineBytes = 0;  // the rows' bytes, without their '\n'

    static RowFile ofRows(std::size_t rows);

    // Reads the file once, so that every figure starts from the page cache.
    void warmPageCache() const;
};

// The file a peer that is filled at no more than peerMostRows runs at beside
// `file`: file itself while it fits, else the largest of files that does
// (the first of files when none does).
const RowFile& peerFileFor(const RowFile& file, const std::vector<RowFile>& files, std::size_t peerMostRows);
