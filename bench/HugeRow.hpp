#pragma once

#include <cstddef>
#include <string>

// A row of some `bytes` bytes in seven TAB-separated fields: the fields of
// one generated row after another, each joined to the same field of the
// rows before by a blank, so that every column gets a field of a seventh of
// the row, of the kind it is made for.
std::string hugeRow(std::size_t bytes);
