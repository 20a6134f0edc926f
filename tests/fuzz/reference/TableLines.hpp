#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the viewer must make of a file's bytes, worked out on the whole file
// at once: the delimiter its first line names, and one row per further line.
//
// Lines end at '\n'; a carriage return right before a '\n' belongs to the line
// end; the text after the last '\n' is a line when it is not empty. A row is
// its line up to the first NUL, since rows travel as zero-terminated text.
// The delimiter line counts up to its first NUL, without a UTF-8 byte-order
// mark at its start and a carriage return at its end; its first byte, if it
// has one, is the delimiter.
//
// A first line that starts with a UTF-16 or UTF-32 byte-order mark refuses
// the file: no delimiter, no rows. A file that is one line, without a '\n',
// and holds a carriage return before its last byte has its lines ended by
// CR alone.
struct TableContents {
    std::optional<char> delimiter;
    std::vector<std::string> rows;
    std::string refusedEncoding;  // the one the mark names, "UTF-16LE" say
    bool linesEndInCrAlone = false;
};

// failsAfter: the reading fails once that many bytes (at most the file's size)
// have been read, instead of finding the end of the file. Then a line is read
// only when its '\n' lies within them.
TableContents tableContents(std::string_view file, std::optional<std::size_t> failsAfter = std::nullopt);
