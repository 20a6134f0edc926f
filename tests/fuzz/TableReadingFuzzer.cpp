// Reads arbitrary file bytes as the viewer does, delivered in arbitrary pieces
// by a read that may be interrupted or fail, and holds the delimiter and the
// rows against the reference line split.
//
// Input: the reader's block size (1, mod 64, plus 1), the count of piece sizes
// (1, mod 8, plus 1) and the sizes (1 each; 0 is a read interrupted by a
// signal), where reading fails (2: 0 never, else after that many bytes less
// one), how it is read (1, mod 4: in order or at offsets, by the taker in
// turn or by threads of the reader's own); the rest is the file.
#include "FuzzCheck.hpp"
#include "FuzzInput.hpp"
#include "reference/TableLines.hpp"

#include "TableFile.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <vector>

namespace {

// The file, served as read(2) or pread(2) would, in the pieces the input
// asks for; reads from the point of failure on fail.
class ScriptedFile {
public:
    ScriptedFile(std::string_view bytes, std::vector<std::uint8_t> pieces, std::optional<std::size_t> failsAfter)
        : bytes_(bytes), pieces_(std::move(pieces)), failsAfter_(failsAfter) {}

    long read(char* into, std::size_t room) {
        const long n = readAt(into, room, at_);
        if (n > 0) at_ += std::size_t(n);
        return n;
    }

    long readAt(char* into, std::size_t room, std::uint64_t offset) {
        const std::uint8_t piece = pieces_[next_++ % pieces_.size()];
        if (piece == 0) {
            errno = EINTR;
            return -1;
        }
        const std::size_t end = failsAfter_ ? *failsAfter_ : bytes_.size();
        const std::size_t at = std::size_t(std::min<std::uint64_t>(offset, end));
        if (failsAfter_ && at == end) {
            errno = EIO;
            return -1;
        }
        const std::size_t n = std::min({room, std::size_t(piece), end - at});
        std::copy_n(bytes_.begin() + at, n, into);
        return long(n);
    }

private:
    std::string_view bytes_;
    std::vector<std::uint8_t> pieces_;
    std::optional<std::size_t> failsAfter_;
    std::size_t at_ = 0;
    std::atomic<std::size_t> next_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::size_t blockSize = input.take<std::uint8_t>() % 64 + 1;
    std::vector<std::uint8_t> pieces(input.take<std::uint8_t>() % 8 + 1);
    for (std::uint8_t& piece : pieces) piece = input.take<std::uint8_t>();
    // A read that is always interrupted would never end; one real piece keeps it going.
    if (std::ranges::all_of(pieces, [](std::uint8_t p) { return p == 0; })) pieces.back() = 1;
    const auto failure = input.take<std::uint16_t>();
    const std::uint8_t reading = input.take<std::uint8_t>() % 4;
    const std::string_view file = input.rest();
    const std::optional<std::size_t> failsAfter =
        failure == 0 ? std::nullopt : std::optional(std::min<std::size_t>(failure - 1, file.size()));

    ScriptedFile scripted(file, pieces, failsAfter);
    const LineReaderOptions options{.blockSize = blockSize, .threads = reading % 2 == 0 ? 0u : 2u};
    std::optional<LineReader> reader;
    if (reading < 2)
        reader.emplace([&scripted](char* into, std::size_t room) { return scripted.read(into, room); }, options);
    else
        reader.emplace([&scripted](char* into, std::size_t room, std::uint64_t offset) { return scripted.readAt(into, room, offset); },
                       options);
    TableContents read;
    int delimiterCalls = 0;
    const TableRead outcome = readTable(*reader, {[&](char d) { read.delimiter = d, ++delimiterCalls; },
                                                 [&](const char* row) { read.rows.emplace_back(row); }});

    const TableContents expected = tableContents(file, failsAfter);
    fuzzCheck(delimiterCalls <= 1, "the delimiter was set more than once");
    fuzzCheck(read.delimiter == expected.delimiter, "wrong delimiter");
    fuzzCheck(read.rows.size() == expected.rows.size(),
              "read " + std::to_string(read.rows.size()) + " rows, expected " + std::to_string(expected.rows.size()));
    for (std::size_t i = 0; i < read.rows.size(); ++i)
        fuzzCheck(read.rows[i] == expected.rows[i], "row " + std::to_string(i) + " differs");
    using Problem = TableRead::Problem;
    if (!expected.refusedEncoding.empty()) {
        // Refused at its first line, the rest is never read, nor its failure met.
        fuzzCheck(outcome.problem == Problem::notUtf8 && outcome.encoding == expected.refusedEncoding,
                  "a file in " + expected.refusedEncoding + " was not refused as such");
        return 0;
    }
    fuzzCheck(reader->error() == (failsAfter ? EIO : 0), "wrong read error: " + std::to_string(reader->error()));
    const Problem problem = failsAfter ? Problem::cannotRead : expected.linesEndInCrAlone ? Problem::linesEndInCrAlone : Problem::none;
    fuzzCheck(outcome.problem == problem, "wrong problem: " + std::to_string(int(outcome.problem)));
    fuzzCheck(outcome.error == (failsAfter ? EIO : 0), "wrong error in the outcome");
    return 0;
}
