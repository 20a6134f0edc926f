#pragma once

#include "LineReader.hpp"

#include <functional>
#include <string_view>

// A table file: a delimiter line, then one data line per row.

// Where a table file's contents go, in the order of the file.
struct TableSink {
    std::function<void(char)> setDelimiter;   // only when the delimiter line names one
    std::function<void(const char*)> addRow;  // once per data line, as zero-terminated text
};

// Why the rows that reading gave are not the rows the file holds, if they
// are not.
struct TableRead {
    enum class Problem {
        none,
        cannotRead,         // it could not be opened, or a read failed
        notUtf8,            // a UTF-16 or UTF-32 byte-order mark: nothing is read
        linesEndInCrAlone,  // no line feed, but carriage returns: all of it is the delimiter line
        changedWhileRead,   // what was read may be neither the old file nor the new one
    };

    Problem problem = Problem::none;
    int error = 0;              // errno, for cannotRead
    std::string_view encoding;  // the one the mark names ("UTF-16LE", say), for notUtf8

    bool complete() const noexcept { return problem == Problem::none; }
};

// What counts of a delimiter line: its text up to a NUL (as for every line,
// which travels as zero-terminated text), without a UTF-8 byte-order mark at
// its start and a carriage return at its end. Its first byte, if any, is the
// delimiter; so a line that starts with a NUL names none and TAB stays.
std::string_view delimiterLineText(std::string_view line);

// The encoding that a UTF-16 or UTF-32 byte-order mark at the start of a
// file's first line names; empty when it has none. Text in those encodings
// is not the bytes of its rows, and converting it would change what the
// table stores.
std::string_view wideEncodingOf(std::string_view firstLine);

// Reads the delimiter line and then every data line of reader into sink,
// unless the first line names a wide encoding.
TableRead readTable(LineReader& reader, const TableSink& sink);

// Opens path and reads it into sink; the rows read before a failure have
// been added.
TableRead readTableFile(const char* path, const TableSink& sink);
