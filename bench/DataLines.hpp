#pragma once

#include <InputFile.hpp>
#include <LineReader.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

// Calls take(line) for every data line of a table file (every line after the
// delimiter line), read with the viewer's own line reader, so that the peers
// filled from it differ from the viewer only in their container. Each line is
// followed by a zero in the reader's buffer. Answers how many there were.
template <class Take>
std::size_t forEachDataLine(const char* path, Take take) {
    InputFile file(path);
    if (!file.isOpen()) return 0;
    LineReader reader([&file](char* into, std::size_t room, std::uint64_t offset) { return file.readAt(into, room, offset); });
    std::string_view line;
    if (!reader.next(line)) return 0;
    std::size_t count = 0;
    while (reader.next(line)) {
        take(line);
        ++count;
    }
    return count;
}
