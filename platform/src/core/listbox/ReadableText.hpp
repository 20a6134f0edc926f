#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A text as one message to an assistive tool carries it: a huge item must
// not flood the tool's bus, nor make the list box read all of it. Longer
// text is cut to at most maxReadableBytes, a whole number of UTF-8
// sequences, and ends in a mark that it goes on; so does text that goesOn
// says is only the start of more.
std::string readableText(std::string_view text, bool goesOn = false);
inline constexpr std::size_t maxReadableBytes = 4 * 1024;
inline constexpr std::string_view goesOnMark = "\xE2\x80\xA6";  // U+2026, the ellipsis
