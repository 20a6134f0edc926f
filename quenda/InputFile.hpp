#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <sys/types.h>

// A file opened for reading. Opening never waits, not even for a FIFO's
// writer; reading waits as any reader's does: a FIFO for its writer and then
// for its data, until the writer has closed it. Closed when destroyed.
class InputFile {
public:
    explicit InputFile(const char* path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool isOpen() const noexcept { return descriptor_ >= 0; }
    // errno of the failed opening; 0 when the file is open.
    int openError() const noexcept { return openError_; }

    // read(2) on the file. A read that waits, for a FIFO, a pipe or a device,
    // gives up once cancel() is called: -1 with errno ECANCELED.
    long read(char* into, std::size_t room);
    // May be called from any thread, while another one reads.
    void cancel() noexcept;

    // A regular file with a size, whose bytes can be read at any offset and
    // by several threads at once: not a FIFO, nor a file the kernel makes
    // as it is read (those of /proc have no size).
    bool readsAtAnyOffset() const noexcept { return regular_ && openedSize_ > 0; }
    // pread(2) on the file; only where it readsAtAnyOffset().
    long readAt(char* into, std::size_t room, std::uint64_t offset);

    // Once it has been read: whether the file's size or time of change is
    // not what it was when it was opened, so what was read may be neither
    // the old file nor the new one. Always false for what is not a regular
    // file (a FIFO has no size to compare).
    bool changedWhileRead() const noexcept;

private:
    bool waitForData();

    int descriptor_ = -1;
    int openError_ = 0;
    bool regular_ = false;
    int cancelSignal_ = -1;  // an eventfd that a waiting read watches too
    off_t openedSize_ = 0;
    timespec openedChange_{};
};
