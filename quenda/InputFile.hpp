#pragma once

#include <cstddef>

// A file opened for reading. Opening never waits: a FIFO that no one writes
// to yet opens at once and then reads as empty. Closed when destroyed.
class InputFile {
public:
    explicit InputFile(const char* path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool isOpen() const noexcept { return descriptor_ >= 0; }
    // errno of the failed opening; 0 when the file is open.
    int openError() const noexcept { return openError_; }

    // read(2) on the file.
    long read(char* into, std::size_t room);

private:
    int descriptor_ = -1;
    int openError_ = 0;
};
