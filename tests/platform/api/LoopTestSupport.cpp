/*
 * Keeps an event loop running for a test under a time limit, gives it a pipe that does not block,
 * and reads the processor time of the calling thread.
 */
#include "LoopTestSupport.hpp"

#include <platform/IApplication.hpp>

#include <cstring>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

RunningLoop::RunningLoop(std::chrono::milliseconds limit)
    : guard_([this] {
          // Set before the loop is ended, so that run() can tell the guard's end from one the test
          // asked for.
          guarded_ = true;
          end();
      }) {
    frame.moveSizeTo(IRectangle(100, 100, 300, 300));
    frame.show();
    guard_.startOnce(limit);
}

bool RunningLoop::run() {
    IApplication::current().run();
    guard_.stop();
    return !guarded_;
}

Pipe::Pipe() {
    if (::pipe2(ends_, O_NONBLOCK | O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
}

Pipe::~Pipe() {
    for (int end : ends_)
        if (end >= 0) ::close(end);
}

void Pipe::write(const char* bytes) {
    if (::write(writeEnd(), bytes, std::strlen(bytes)) != ssize_t(std::strlen(bytes))) throw std::runtime_error("the pipe took less");
}

std::size_t Pipe::fill() {
    static const char block[4096] = {};
    std::size_t written = 0;
    // The ends do not block, so write answers -1 once the pipe has no room, and the loop stops
    // instead of hanging.
    for (ssize_t n; (n = ::write(writeEnd(), block, sizeof block)) > 0;) written += std::size_t(n);
    // Less than a block may still fit.
    for (ssize_t n; (n = ::write(writeEnd(), block, 1)) > 0;) written += std::size_t(n);
    return written;
}

void Pipe::closeWriteEnd() {
    ::close(ends_[1]);
    // Marks the end as closed; otherwise the destructor would close the number again, which may by
    // then belong to another descriptor.
    ends_[1] = -1;
}

std::chrono::nanoseconds threadProcessorTime() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}
