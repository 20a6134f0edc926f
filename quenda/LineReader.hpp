#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

struct LineReaderOptions {
    static constexpr std::size_t defaultBlockSize = std::size_t(256) << 10;
    static constexpr std::size_t automatic = std::size_t(-1);

    // Read from the input at once: a few blocks ahead of the taker are held.
    std::size_t blockSize = defaultBlockSize;
    // Threads that read ahead of the taker; automatic: as many as the machine
    // has cores to spare, at most three. 0: the taker reads in turn, whenever
    // it has no line at hand.
    std::size_t threads = automatic;
    // Makes a read that waits for input give up (InputFile::cancel), once
    // the lines are no longer wanted; called from the taker's thread.
    std::function<void()> cancel;
};

// Cuts a byte stream into lines at '\n', reading in large blocks. A carriage
// return right before '\n' belongs to the line end; any other byte, a NUL
// included, is part of the line. Text after the last '\n' is a last line of
// its own; a final '\n' makes no empty line after it.
//
// The reading and the search for line ends run on threads of the reader's
// own, ahead of the thread that takes the lines. A stream is read in order
// by one thread; a file that can be read at any offset is read a block at a
// time by all of them, and by the taker too while it has no line at hand.
// A line that runs across blocks is put together by the taker. Where no
// thread can be started the taker reads in turn.
class LineReader {
public:
    // read(2)'s contract: the number of bytes put into `into` (at most
    // `room`), 0 at the end of the input, -1 with errno set on failure.
    using ReadFunction = std::function<long(char* into, std::size_t room)>;
    // pread(2)'s: the same, read from `offset` on; called by several threads at once.
    using ReadAtFunction = std::function<long(char* into, std::size_t room, std::uint64_t offset)>;

    // Blocks read and not yet taken, at most: enough for every thread to
    // read one while the taker takes others.
    static constexpr std::size_t blocksAhead = 8;

    // The threads that LineReaderOptions::automatic stands for here: as many
    // as the cores this process may run on, less one for the taker, at most three.
    static std::size_t threadsToSpare();

    // A stream, read in order.
    explicit LineReader(ReadFunction read, LineReaderOptions options = {});
    // A file whose bytes can be read at any offset.
    explicit LineReader(ReadAtFunction readAt, LineReaderOptions options = {});
    // Stops reading: what is read ahead and not taken is dropped.
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line, without its end. Its bytes lie in the reader's buffer,
    // followed by a zero, and stay valid until the next call. False at the
    // end of the input and after a read error; text that a read error cut off
    // before its '\n' is not given out. Memory that runs out for the
    // reading is thrown here, once the lines read before it are taken.
    bool next(std::string_view& line) {
        if (taken_ + 1 < bounds_) {
            const char* start = base_ + starts_[taken_];
            const char* after = base_ + starts_[++taken_];
            line = {start, std::size_t(after - start) - (after[-1] == '\n' ? 2 : 1)};
            return true;
        }
        return nextBlock(line);
    }

    // Once next() has answered false: errno of the read that failed, or 0.
    int error() const noexcept { return error_; }
    // Once next() has answered false: whether the input's last line had no
    // '\n' of its own.
    bool endedWithinALine() const noexcept { return endedWithinALine_; }

private:
    static constexpr std::size_t none = std::size_t(-1);

    // What one read brought. Each line that ends in it had its end made a
    // zero; where a carriage return ended it, the '\n' after that zero stays,
    // which is how a line's length is told from where the next one starts.
    struct Block {
        char* bytes = nullptr;  // blockSize_ of them
        std::size_t size = 0;
        // Where each line that ends in the block starts, the first at 0
        // even when it started in an earlier block; then where the bytes
        // after the last line end start.
        std::vector<std::uint32_t> starts;
        bool last = false;  // the input ends after it
        int error = 0;      // errno of the read that failed after its bytes
        std::exception_ptr failure;
        std::size_t readyAs = none;  // the index it was read as, once read
    };

    LineReader(ReadFunction read, ReadAtFunction readAt, LineReaderOptions options);
    void startThreads(std::size_t threads);

    bool nextBlock(std::string_view& line);
    void finishBlock();
    bool giveUnendedLine(std::string_view& line);
    Block& takeBlock(std::size_t index);

    void readAhead();
    bool mayClaim() const;
    void readBlock(std::size_t index);
    void fill(Block& block, std::size_t index);
    static void findLineEnds(Block& block);

    ReadFunction read_;
    ReadAtFunction readAt_;
    std::function<void()> cancel_;
    const std::size_t blockSize_;
    std::vector<Block> slots_;  // block k in slot k % slots_.size()
    char* blocks_ = nullptr;    // the bytes of all of them
    std::size_t blockBytes_ = 0;

    // Shared by all threads, under mutex_.
    std::mutex mutex_;
    std::condition_variable blockRead_;  // for the taker
    std::condition_variable slotFree_;   // for the reading threads
    std::size_t claimed_ = 0;            // blocks claimed to be read
    std::size_t released_ = 0;           // blocks the taker is done with
    std::size_t endsAt_ = none;          // the block that ends the input, once read
    bool stopping_ = false;

    // The taker's own.
    Block* current_ = nullptr;
    std::size_t taking_ = 0;  // the block after current_
    const char* base_ = nullptr;
    const std::uint32_t* starts_ = nullptr;
    std::size_t bounds_ = 0;  // entries in starts_
    std::size_t taken_ = 0;
    std::vector<char> carried_;  // a line begun in earlier blocks
    bool carriedGiven_ = false;   // carried_ holds a line given out, not one begun
    bool ended_ = false;
    int error_ = 0;
    bool endedWithinALine_ = false;
    bool takerReads_ = false;  // the taker reads blocks while it waits

    std::vector<std::thread> threads_;
};
