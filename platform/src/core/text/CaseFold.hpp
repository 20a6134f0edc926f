#pragma once

#include <string_view>

// Letters compared without their case, for finding a row by typing the start
// of its text. One letter folds to one letter: ASCII, Latin-1 and Latin
// Extended-A, basic Greek and Cyrillic; every other character stands for
// itself (so 'ß' does not match "ss", nor a dotted capital I an 'i').
char32_t foldCase(char32_t character) noexcept;

// Whether text starts with prefix, letter by letter after foldCase. Both are
// UTF-8; an invalid sequence reads as U+FFFD, as it is drawn.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) noexcept;
