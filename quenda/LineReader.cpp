#include "LineReader.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>
#include <utility>

#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>

namespace {

constexpr std::size_t mostThreads = 3;

// The cores this process may run on, which may be fewer than the machine has.
std::size_t coresToRunOn() {
    cpu_set_t cores;
    if (::sched_getaffinity(0, sizeof cores, &cores) == 0) return std::size_t(CPU_COUNT(&cores));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

std::size_t LineReader::threadsToSpare() {
    const std::size_t cores = coresToRunOn();
    return std::clamp<std::size_t>(cores > 1 ? cores - 1 : 1, 1, mostThreads);
}

LineReader::LineReader(ReadFunction read, LineReaderOptions options) : LineReader(std::move(read), {}, std::move(options)) {}

LineReader::LineReader(ReadAtFunction readAt, LineReaderOptions options)
    : LineReader({}, std::move(readAt), std::move(options)) {}

LineReader::LineReader(ReadFunction read, ReadAtFunction readAt, LineReaderOptions options)
    : read_(std::move(read)),
      readAt_(std::move(readAt)),
      cancel_(std::move(options.cancel)),
      // Line starts are kept in 32 bits.
      blockSize_(std::clamp<std::size_t>(options.blockSize, 1, std::size_t(1) << 30)),
      slots_(blocksAhead) {
    // Mapped apart from the heap, so that none of it stays the process's once the reader goes.
    blockBytes_ = blockSize_ * slots_.size();
    void* blocks = ::mmap(nullptr, blockBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (blocks == MAP_FAILED) throw std::bad_alloc();
    blocks_ = static_cast<char*>(blocks);
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].bytes = blocks_ + i * blockSize_;
    std::size_t threads = options.threads == LineReaderOptions::automatic ? threadsToSpare() : options.threads;
    // A stream has one order to be read in, so one thread reads it.
    if (read_) threads = std::min<std::size_t>(threads, 1);
    startThreads(threads);
    takerReads_ = readAt_ || threads_.empty();
}

void LineReader::startThreads(std::size_t threads) {
    for (std::size_t i = 0; i < threads; ++i) {
        try {
            threads_.emplace_back(&LineReader::readAhead, this);
        } catch (const std::system_error&) {
            break;  // those that started read; with none, the taker does
        }
    }
}

LineReader::~LineReader() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    slotFree_.notify_all();
    if (cancel_ && !threads_.empty()) cancel_();
    for (std::thread& thread : threads_) thread.join();
    ::munmap(blocks_, blockBytes_);
}

// The lines of the current block are all given out: on to the next block
// that has one, putting together the line that runs across them.
bool LineReader::nextBlock(std::string_view& line) {
    for (;;) {
        if (current_) finishBlock();
        if (ended_) return giveUnendedLine(line);
        current_ = &takeBlock(taking_++);
        base_ = current_->bytes;
        starts_ = current_->starts.data();
        bounds_ = current_->starts.size();
        taken_ = 0;
        if (bounds_ < 2) continue;  // no line ends in it: all of it is carried on
        if (carried_.empty()) return next(line);
        // The block's first line began in an earlier one.
        const std::size_t headLength = starts_[1] - (base_[starts_[1] - 1] == '\n' ? 2 : 1);
        carried_.insert(carried_.end(), base_, base_ + headLength);
        // A '\n' that opens the block may end a line whose carriage return lies before it.
        if (starts_[1] == 1 && carried_.back() == '\r') carried_.pop_back();
        carried_.push_back('\0');
        line = {carried_.data(), carried_.size() - 1};
        carriedGiven_ = true;
        taken_ = 1;
        return true;
    }
}

// Carries the bytes after the current block's last line end on, and gives
// the block back; ends the lines where the input ended after it.
void LineReader::finishBlock() {
    Block& block = *std::exchange(current_, nullptr);
    bounds_ = taken_ = 0;
    if (carriedGiven_) {
        carried_.clear();
        carriedGiven_ = false;
    }
    const std::size_t tail = block.starts.empty() ? 0 : block.starts.back();
    carried_.insert(carried_.end(), block.bytes + tail, block.bytes + block.size);
    const std::exception_ptr failure = block.failure;
    if (block.error != 0 || failure) {
        error_ = block.error;
        carried_.clear();
    }
    ended_ = block.last || block.error != 0 || failure;
    {
        const std::lock_guard lock(mutex_);
        ++released_;
    }
    slotFree_.notify_one();
    if (failure) std::rethrow_exception(failure);
}

bool LineReader::giveUnendedLine(std::string_view& line) {
    if (carried_.empty() || carriedGiven_) return false;
    carried_.push_back('\0');
    line = {carried_.data(), carried_.size() - 1};
    carriedGiven_ = endedWithinALine_ = true;
    return true;
}

// Block `index`, once it is read: read by the taker itself, where it may,
// while it would otherwise wait.
LineReader::Block& LineReader::takeBlock(std::size_t index) {
    std::unique_lock lock(mutex_);
    Block& block = slots_[index % slots_.size()];
    while (block.readyAs != index) {
        if (takerReads_ && mayClaim()) {
            const std::size_t claim = claimed_++;
            lock.unlock();
            readBlock(claim);
            lock.lock();
        } else {
            blockRead_.wait(lock);
        }
    }
    return block;
}

void LineReader::readAhead() {
    ::pthread_setname_np(::pthread_self(), "line-reader");
    for (;;) {
        std::size_t claim;
        {
            std::unique_lock lock(mutex_);
            slotFree_.wait(lock, [this] { return stopping_ || claimed_ > endsAt_ || mayClaim(); });
            if (stopping_ || claimed_ > endsAt_) return;
            claim = claimed_++;
        }
        readBlock(claim);
    }
}

// Under mutex_: whether a slot is free for the next block, and the input may go on there.
bool LineReader::mayClaim() const {
    return !stopping_ && claimed_ < released_ + slots_.size() && claimed_ <= endsAt_;
}

void LineReader::readBlock(std::size_t index) {
    Block& block = slots_[index % slots_.size()];
    fill(block, index);
    const bool endsTheInput = block.last || block.error != 0 || block.failure;
    {
        const std::lock_guard lock(mutex_);
        block.readyAs = index;
        if (endsTheInput) endsAt_ = std::min(endsAt_, index);
    }
    blockRead_.notify_one();
    // The threads that wait for a free slot to read on into may stop waiting.
    if (endsTheInput) slotFree_.notify_all();
}

void LineReader::fill(Block& block, std::size_t index) {
    block.size = 0;
    block.starts.clear();
    block.last = false;
    block.error = 0;
    block.failure = nullptr;
    try {
        char* bytes = block.bytes;
        if (readAt_) {
            // Only a short block ends the input, so a short read is read on.
            const std::uint64_t offset = std::uint64_t(index) * blockSize_;
            while (block.size < blockSize_) {
                const long got = readAt_(bytes + block.size, blockSize_ - block.size, offset + block.size);
                if (got < 0 && errno == EINTR) continue;
                if (got < 0) block.error = errno != 0 ? errno : EIO;
                if (got <= 0) break;
                block.size += std::size_t(got);
            }
            block.last = block.error == 0 && block.size < blockSize_;
        } else {
            long got;
            do {
                got = read_(bytes, blockSize_);
            } while (got < 0 && errno == EINTR);
            if (got < 0) block.error = errno != 0 ? errno : EIO;
            block.size = got > 0 ? std::size_t(got) : 0;
            block.last = got == 0;
        }
        findLineEnds(block);
    } catch (...) {
        block.size = 0;
        block.starts.clear();
        block.failure = std::current_exception();
    }
}

void LineReader::findLineEnds(Block& block) {
    char* bytes = block.bytes;
    std::size_t lineStart = 0;
    block.starts.push_back(0);
    while (const void* found = std::memchr(bytes + lineStart, '\n', block.size - lineStart)) {
        const std::size_t end = std::size_t(static_cast<const char*>(found) - bytes);
        const bool carriageReturn = end > lineStart && bytes[end - 1] == '\r';
        bytes[carriageReturn ? end - 1 : end] = '\0';
        lineStart = end + 1;
        block.starts.push_back(std::uint32_t(lineStart));
    }
}
