#include "core/listbox/ReadableText.hpp"

#include <algorithm>

std::string readableText(std::string_view text, bool goesOn) {
    if (text.size() <= maxReadableBytes && !goesOn) return std::string(text);
    std::size_t end = std::min(text.size(), maxReadableBytes);
    // A sequence is at most four bytes: back off at most three continuation bytes.
    for (int step = 0; step < 3 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++step) --end;
    return std::string(text.substr(0, end)).append(goesOnMark);
}
