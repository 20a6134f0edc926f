#pragma once

#include <cstddef>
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
    bool next(std::string_view& line);

    // errno of the read that failed; 0 while none has.
    int error() const noexcept { return error_; }

private:
    void fill();
    std::string_view take(std::size_t end, std::size_t next);

    ReadFunction read_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;   // bytes the buffer holds, not counting its guard byte
    std::size_t lineStart_ = 0;
    std::size_t scanFrom_ = 0;  // bytes before it hold no '\n' of the current line
    std::size_t dataEnd_ = 0;
    bool atEnd_ = false;
    int error_ = 0;
};
