#include "LineReader.hpp"

#include <cerrno>
#include <cstring>
#include <utility>

LineReader::LineReader(ReadFunction read, std::size_t blockSize)
    : read_(std::move(read)), buffer_(std::make_unique_for_overwrite<char[]>(blockSize + 1)), capacity_(blockSize) {}

// The buffer holds no whole line after scanFrom_.
bool LineReader::nextAfterFill(std::string_view& line) {
    for (;;) {
        scanFrom_ = dataEnd_;
        if (error_ != 0) return false;
        if (atEnd_) {
            if (lineStart_ == dataEnd_) return false;
            endedWithinALine_ = true;
            line = take(dataEnd_, dataEnd_);
            return true;
        }
        fill();
        if (takeBufferedLine(line)) return true;
    }
}

void LineReader::fill() {
    // Keep the unfinished line at the front; when it fills half the buffer,
    // double the buffer so that a long line costs only a few copies.
    const std::size_t kept = dataEnd_ - lineStart_;
    if (kept * 2 > capacity_) {
        const std::size_t grown = capacity_ * 2;
        auto bigger = std::make_unique_for_overwrite<char[]>(grown + 1);
        std::memcpy(bigger.get(), buffer_.get() + lineStart_, kept);
        buffer_ = std::move(bigger);
        capacity_ = grown;
    } else if (lineStart_ != 0) {
        std::memmove(buffer_.get(), buffer_.get() + lineStart_, kept);
    }
    scanFrom_ -= lineStart_;
    lineStart_ = 0;
    dataEnd_ = kept;

    long got;
    do {
        got = read_(buffer_.get() + dataEnd_, capacity_ - dataEnd_);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        error_ = errno != 0 ? errno : EIO;
    } else if (got == 0) {
        atEnd_ = true;
    } else {
        dataEnd_ += static_cast<std::size_t>(got);
    }
}
