#pragma once

#include <string_view>
#include <vector>

// Where the characters of bytes start, read as UTF-8: a well-formed sequence
// is one character; an ill-formed one gives one character for each maximal
// start of a well-formed sequence, or for a single byte. The last entry is
// bytes.size().
std::vector<bool> utf8CharacterStarts(std::string_view bytes);
