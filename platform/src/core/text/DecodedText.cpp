#include "core/text/DecodedText.hpp"

#include "core/text/Utf8.hpp"

#include <algorithm>

namespace {

char32_t forOneLine(char32_t c) {
    const bool breaksTheLine = c < 0x20 || c == 0x7F || c == 0x85 || c == 0x2028 || c == 0x2029;
    return breaksTheLine ? U' ' : c;
}

void appendUtf16(std::u16string& text, char32_t c) {
    if (c >= 0x10000) {
        c -= 0x10000;
        text.push_back(char16_t(0xD800 + (c >> 10)));
        text.push_back(char16_t(0xDC00 + (c & 0x3FF)));
    } else {
        text.push_back(char16_t(c));
    }
}

}  // namespace

DecodedText::DecodedText(std::string_view bytes, std::size_t begin, std::size_t limit) {
    limit = std::min(limit, bytes.size());
    starts_.reserve(limit > begin ? limit - begin + 1 : 1);
    text_.reserve(limit > begin ? limit - begin : 0);
    std::size_t at = begin;
    while (at < limit) {
        starts_.push_back({at, text_.size()});
        const Utf8Step step = decodeUtf8At(bytes, at);
        appendUtf16(text_, forOneLine(step.character));
        at += step.length;
    }
    starts_.push_back({at, text_.size()});
}

std::size_t DecodedText::characterAt(std::size_t byte) const noexcept {
    auto hit = std::lower_bound(starts_.begin(), starts_.end() - 1, byte,
                                [](const Start& s, std::size_t b) { return s.byte < b; });
    return std::size_t(hit - starts_.begin());
}
