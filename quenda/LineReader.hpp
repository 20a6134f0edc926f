#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

// Cuts a byte stream into lines at '\n', reading in large blocks. A carriage
// return right before '\n' belongs to the line end; any other byte, a NUL
// included, is part of the line. Text after the last '\n' is a last line of
// its own; a final '\n' makes no empty line after it.
class LineReader {
public:
    // read(2)'s contract: the number of bytes put into `into` (at most
    // `room`), 0 at the end of the input, -1 with errno set on failure.
    using ReadFunction = std::function<long(char* into, std::size_t room)>;

    static constexpr std::size_t defaultBlockSize = std::size_t(1) << 20;

    explicit LineReader(ReadFunction read, std::size_t blockSize = defaultBlockSize);

    // The next line, without its end. Its bytes lie in the reader's buffer,
    // followed by a zero, and stay valid until the next call. False at the end
    // of the input and after a read error; text that a read error cut off
    // before its '\n' is not given out.
    bool next(std::string_view& line) { return takeBufferedLine(line) || nextAfterFill(line); }

    // errno of the read that failed; 0 while none has.
    int error() const noexcept { return error_; }
    // Once next() has answered false: whether the input's last line had no
    // '\n' of its own.
    bool endedWithinALine() const noexcept { return endedWithinALine_; }

private:
    // Inline for the common case: a whole line already in the buffer.
    bool takeBufferedLine(std::string_view& line) {
        const void* found = std::memchr(buffer_.get() + scanFrom_, '\n', dataEnd_ - scanFrom_);
        if (!found) return false;
        const std::size_t end = static_cast<const char*>(found) - buffer_.get();
        line = take(end, end + 1);
        return true;
    }
    bool nextAfterFill(std::string_view& line);
    void fill();
    // The line from lineStart_ to end (a CR right before a '\n' left out),
    // made zero-terminated in place; the next line starts at next.
    std::string_view take(std::size_t end, std::size_t next) {
        char* bytes = buffer_.get();
        const std::size_t start = lineStart_;
        std::size_t stop = end;
        if (end != next && stop > start && bytes[stop - 1] == '\r') --stop;
        bytes[stop] = '\0';
        lineStart_ = scanFrom_ = next;
        return {bytes + start, stop - start};
    }

    ReadFunction read_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;   // bytes the buffer holds, not counting its guard byte
    std::size_t lineStart_ = 0;
    std::size_t scanFrom_ = 0;  // bytes before it hold no '\n' of the current line
    std::size_t dataEnd_ = 0;
    bool atEnd_ = false;
    bool endedWithinALine_ = false;
    int error_ = 0;
};
