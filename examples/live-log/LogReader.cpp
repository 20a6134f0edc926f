#include "LogReader.hpp"

#include <cerrno>
#include <cstring>
#include <utility>

#include <unistd.h>

LogReader::LogReader(int descriptor, std::function<void(const std::string&)> line, std::function<void(const std::string&)> ended)
    : line_(std::move(line)), ended_(std::move(ended)),
      watch_(descriptor, IFileDescriptorWatch::Direction::reading, [this] { readSome(); }) {}

// One read a call: a command that writes without pause still leaves the
// loop free to paint and to take keys between reads.
void LogReader::readSome() {
    char buffer[65536];
    const ssize_t n = ::read(watch_.descriptor(), buffer, sizeof buffer);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n > 0) {
        for (const std::string& line : lines_.add(std::string_view(buffer, std::size_t(n)))) line_(line);
        return;
    }
    const std::string error = n < 0 ? std::strerror(errno) : "";
    if (std::optional<std::string> last = lines_.finish()) line_(*last);
    watch_.stop();
    ended_(error);
}
