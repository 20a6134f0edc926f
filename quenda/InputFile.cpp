#include "InputFile.hpp"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

InputFile::InputFile(const char* path) {
    // O_NONBLOCK keeps open() from waiting for a FIFO's writer; reads block
    // again as usual, so a writer that is there is read to its end.
    descriptor_ = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor_ < 0) {
        openError_ = errno;
        return;
    }
    const int flags = ::fcntl(descriptor_, F_GETFL);
    if (flags < 0 || ::fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        openError_ = errno;
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

InputFile::~InputFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

long InputFile::read(char* into, std::size_t room) {
    return ::read(descriptor_, into, room);
}
