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

// What counts of a delimiter line: its text up to a NUL (as for every line,
// which travels as zero-terminated text), without a UTF-8 byte-order mark at
// its start and a carriage return at its end. Its first byte, if any, is the
// delimiter; so a line that starts with a NUL names none and TAB stays.
std::string_view delimiterLineText(std::string_view line);

// Reads the delimiter line and then every data line of reader into sink.
void readTable(LineReader& reader, const TableSink& sink);

// Opens path and reads it into sink. Answers 0, or errno of the opening or
// read that failed; the rows read before a failed read have been added.
int readTableFile(const char* path, const TableSink& sink);
