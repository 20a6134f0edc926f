/*
 * Makes, describes and picks the input files of the benchmarks. Kept and scratch files both go
 * through generate, which writes the rows and then derives the byte counts from the finished
 * file's size; ofRows skips the writing when the named file exists. FilesWithPeers builds on
 * ofRows and holds pointers into its own vector, so that vector must stay unchanged once it is
 * filled.
 */
#include "RowFile.hpp"

#include "ResidentMemory.hpp"
#include "RowGenerator.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <unistd.h>

namespace {

// Bumped whenever the generator changes, so no stale file is reused.
constexpr int formatVersion = 1;

std::filesystem::path dataDirectory() {
    const char* chosen = std::getenv("TORVANEL_BENCH_DATA");
    return chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::path(TORVANEL_BENCH_DEFAULT_DATA);
}

void write(const std::filesystem::path& path, std::size_t rows) {
    std::filesystem::create_directories(path.parent_path());
    // ofRows takes a file's existence as proof that it is complete, so rows go to a ".part" name
    // first and an interrupted run leaves nothing under the final one.
    const std::filesystem::path partial = path.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + partial.string());
        out << "\t\n";
        RowGenerator generator;
        std::string line;
        for (std::size_t i = 0; i < rows; ++i) {
            generator.next(line);
            line += '\n';
            out.write(line.data(), std::streamsize(line.size()));
        }
        // Flushing here brings a full disk to light before the rename; the closing brace then
        // closes the stream.
        if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, path);
}

std::string fileName(std::size_t rows) { return "rows-v" + std::to_string(formatVersion) + "-" + std::to_string(rows) + ".tsv"; }

std::filesystem::path scratchDirectory() {
    const char* chosen = std::getenv("TMPDIR");
    return chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path();
}

RowFile described(const std::filesystem::path& path, std::size_t rows) {
    RowFile file;
    file.path = path.string();
    file.rows = rows;
    // Three rows of 75 bytes make 2 + 3 * 76 = 230 bytes, of which 225 are lineBytes. The row
    // count is the caller's word, not counted here.
    file.bytes = std::filesystem::file_size(path);
    // Less the delimiter line and every row's '\n'.
    file.lineBytes = file.bytes - 2 - rows;
    return file;
}

}  // namespace

RowFile RowFile::ofRows(std::size_t rows) {
    const std::filesystem::path path = dataDirectory() / fileName(rows);
    // The name alone decides on reuse, which is why it carries formatVersion and the row count.
    if (std::filesystem::exists(path)) return described(path, rows);
    return generate(path.string(), rows);
}

RowFile RowFile::generate(const std::string& path, std::size_t rows) {
    std::fprintf(stderr, "generating %s\n", path.c_str());
    write(path, rows);
    return described(path, rows);
}

std::uint64_t RowFile::expectedBytes(std::size_t rows) {
    // The delimiter line, and rows of 75 bytes on average and their '\n'.
    return 2 + std::uint64_t(rows) * ((RowGenerator::shortestLine + RowGenerator::longestLine) / 2 + 1);
}

ScratchRowFile::ScratchRowFile(std::size_t rows)
    : file_(RowFile::generate((scratchDirectory() / ("torvanel-bench-" + std::to_string(::getpid()) + "-" + fileName(rows))).string(),
                              rows)) {}

ScratchRowFile::~ScratchRowFile() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, as a destructor must not throw.
    std::filesystem::remove(file_.path, ignored);
}

std::uint64_t ScratchRowFile::freeBytes() {
    std::error_code unknown;
    const std::filesystem::space_info space = std::filesystem::space(scratchDirectory(), unknown);
    return unknown ? 0 : space.available;
}

std::optional<std::string> ScratchRowFile::shortage(std::size_t rows) {
    constexpr double gibibyte = double(std::uint64_t(1) << 30);
    const double bytes = double(RowFile::expectedBytes(rows));
    // Ten million rows are about 0.76 GB, so this asks for 0.76 * 2.15 + 1.07 = 2.7 GB of memory
    // and 1.8 GB of disk. An unknown amount arrives as 0 and counts as a shortage.
    const double memoryNeeded = bytes * 2.15 + gibibyte;
    const double diskNeeded = bytes + gibibyte;
    char why[160];
    if (const double available = double(availableMemory()); available < memoryNeeded) {
        std::snprintf(why, sizeof why, "needs %.1f GB of available memory, %.1f GB are", memoryNeeded / 1e9, available / 1e9);
        return why;
    }
    if (const double free = double(freeBytes()); free < diskNeeded) {
        std::snprintf(why, sizeof why, "needs %.1f GB of free disk, %.1f GB are", diskNeeded / 1e9, free / 1e9);
        return why;
    }
    return std::nullopt;
}

void RowFile::warmPageCache() const {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) throw std::runtime_error("cannot read " + path);
    auto block = std::make_unique<char[]>(1 << 20);
    while (std::fread(block.get(), 1, 1 << 20, in) > 0) {
    }
    std::fclose(in);
}

const RowFile& peerFileFor(const RowFile& file, const std::vector<RowFile>& files, std::size_t peerMostRows) {
    if (file.rows <= peerMostRows) return file;
    // Starting from the front needs files sorted by rows, fewest first. With 1000, 100000 and
    // 10000000 rows and a limit of 1000000, the last file gets the 100000 one. The result refers
    // into the arguments, which must outlive it.
    const RowFile* peer = &files.front();
    for (const RowFile& candidate : files)
        if (candidate.rows <= peerMostRows && candidate.rows >= peer->rows) peer = &candidate;
    return *peer;
}

FilesWithPeers FilesWithPeers::ofRows(const std::vector<std::size_t>& rows, std::size_t peerMostRows) {
    FilesWithPeers sized;
    for (std::size_t count : rows) sized.files.push_back(RowFile::ofRows(count));
    // Sorting comes before any address is taken, since it moves elements; front() and back() need
    // at least one row count.
    std::sort(sized.files.begin(), sized.files.end(), [](const RowFile& a, const RowFile& b) { return a.rows < b.rows; });
    sized.largestPeer = &peerFileFor(sized.files.back(), sized.files, peerMostRows);
    sized.peerFiles = {&sized.files.front()};
    if (sized.largestPeer != &sized.files.front()) sized.peerFiles.push_back(sized.largestPeer);
    return sized;
}

bool FilesWithPeers::hasPeer(const RowFile& file) const {
    // Compares addresses, so file must be an element of files itself; a copy with equal fields is
    // not found.
    return std::find(peerFiles.begin(), peerFiles.end(), &file) != peerFiles.end();
}
