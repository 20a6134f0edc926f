/*
 * Reads a whole file into one buffer, then scans it for line ends.
 */
#include "ReadScan.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <string>

ScannedFile ScannedFile::readAndScan(const char* path) {
    const int descriptor = ::open(path, O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) throw std::runtime_error(std::string("cannot read ") + path);
    ScannedFile file;
    file.size = std::size_t(status.st_size);
    // Left uninitialised, as zeroing memory that read fills anyway would add to the measured time.
    file.bytes = std::make_unique_for_overwrite<char[]>(file.size);
    std::size_t got = 0;
    // One read may deliver less than asked for.
    while (got < file.size) {
        const ssize_t n = ::read(descriptor, file.bytes.get() + got, file.size - got);
        if (n <= 0) break;
        got += std::size_t(n);
    }
    ::close(descriptor);
    file.size = got;

    const char* begin = file.bytes.get();
    const char* end = begin + got;
    for (const char* at = begin; at < end;) {
        const void* hit = std::memchr(at, '\n', std::size_t(end - at));
        if (!hit) break;
        at = static_cast<const char*>(hit) + 1;
        // Records the newline's own offset: "a\nbc\n" gives 1 and 4. A last line without a newline
        // gets no entry.
        file.lineEnds.push_back(std::uint32_t(at - begin - 1));
    }
    return file;
}
