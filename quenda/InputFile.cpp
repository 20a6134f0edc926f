#include "InputFile.hpp"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

InputFile::InputFile(const char* path) {
    // O_NONBLOCK keeps open() from waiting for a FIFO's writer; reads block
    // again as usual, and waitForData() waits for the writer instead.
    descriptor_ = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor_ < 0) {
        openError_ = errno;
        return;
    }
    struct stat status {};
    const int flags = ::fcntl(descriptor_, F_GETFL);
    if (flags < 0 || ::fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK) < 0 || ::fstat(descriptor_, &status) != 0) {
        openError_ = errno;
        ::close(descriptor_);
        descriptor_ = -1;
        return;
    }
    regular_ = S_ISREG(status.st_mode);
    openedSize_ = status.st_size;
    openedChange_ = status.st_mtim;
    if (!regular_) cancelSignal_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

InputFile::~InputFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (cancelSignal_ >= 0) ::close(cancelSignal_);
}

long InputFile::read(char* into, std::size_t room) {
    if (!regular_ && !waitForData()) return -1;
    return ::read(descriptor_, into, room);
}

long InputFile::readAt(char* into, std::size_t room, std::uint64_t offset) {
    return ::pread(descriptor_, into, room, off_t(offset));
}

void InputFile::cancel() noexcept {
    if (cancelSignal_ < 0) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(cancelSignal_, &one, sizeof one);
}

// A FIFO read before its first writer has come answers the end at once; its
// poll waits for that writer's data, or for it to close the FIFO again.
bool InputFile::waitForData() {
    pollfd watched[2] = {{descriptor_, POLLIN, 0}, {cancelSignal_, POLLIN, 0}};
    for (;;) {
        if (::poll(watched, cancelSignal_ >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (watched[1].revents != 0) {
            errno = ECANCELED;
            return false;
        }
        if (watched[0].revents != 0) return true;
    }
}

bool InputFile::changedWhileRead() const noexcept {
    struct stat status {};
    if (!regular_ || ::fstat(descriptor_, &status) != 0) return false;
    return status.st_size != openedSize_ || !sameTime(status.st_mtim, openedChange_);
}
