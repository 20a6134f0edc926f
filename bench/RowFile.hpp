#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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
    // The file at path, made anew with `rows` rows.
    static RowFile generate(const std::string& path, std::size_t rows);
    // About how many bytes a file of `rows` rows takes, before it is made.
    static std::uint64_t expectedBytes(std::size_t rows);

    // Reads the file once, so that every figure starts from the page cache.
    void warmPageCache() const;
};

// A RowFile made in the system's temporary folder ($TMPDIR) for one use and
// removed when the object goes: for sizes too large to keep.
class ScratchRowFile {
public:
    explicit ScratchRowFile(std::size_t rows);
    ~ScratchRowFile();
    ScratchRowFile(const ScratchRowFile&) = delete;
    ScratchRowFile& operator=(const ScratchRowFile&) = delete;

    const RowFile& file() const { return file_; }
    // Bytes free in the folder scratch files are made in.
    static std::uint64_t freeBytes();
    // Why a file of `rows` rows cannot be made and loaded here, or nothing:
    // it and the viewer's copy of it must fit in memory at once, and the
    // file on disk.
    static std::optional<std::string> shortage(std::size_t rows);

private:
    RowFile file_;
};

// The file a peer that is filled at no more than peerMostRows runs at beside
// `file`: file itself while it fits, else the largest of files that does
// (the first of files when none does).
const RowFile& peerFileFor(const RowFile& file, const std::vector<RowFile>& files, std::size_t peerMostRows);

// Files of the given row counts, fewest rows first, and those of them that a
// peer filled at no more than peerMostRows runs at: the first, and the
// largest that it fits, which stands in beside every larger file.
struct FilesWithPeers {
    std::vector<RowFile> files;
    std::vector<const RowFile*> peerFiles;
    const RowFile* largestPeer;

    static FilesWithPeers ofRows(const std::vector<std::size_t>& rows, std::size_t peerMostRows);
    bool hasPeer(const RowFile& file) const;
};
