#include "core/listbox/ReadableText.hpp"

std::string_view readableText(std::string_view text) noexcept {
    if (text.size() <= maxReadableBytes) return text;
    std::size_t end = maxReadableBytes;
    // A sequence is at most four bytes: back off at most three continuation bytes.
    for (int step = 0; step < 3 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++step) --end;
    return text.substr(0, end);
}
