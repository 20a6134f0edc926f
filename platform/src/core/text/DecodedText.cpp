/*
 * Walks a range of bytes one character at a time, noting where each starts in the bytes and in the
 * text built from them. One more entry marks the end of both.
 */
#include "core/text/DecodedText.hpp"

#include "core/text/Utf8.hpp"

#include <algorithm>

namespace {

char32_t forOneLine(char32_t c) {
    const bool breaksTheLine = c < 0x20 || c == 0x7F || c == 0x85 || c == 0x2028 || c == 0x2029;
    return breaksTheLine ? U' ' : c;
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
        const char32_t shown = forOneLine(step.character);
        // A valid sequence that stays as it was is copied as it stands.
        if (shown == step.character && step.character != replacementCharacter) text_.append(bytes.substr(at, step.length));
        else appendUtf8(text_, shown);
        at += step.length;
    }
    // Here at lies past limit when the last character straddles it.
    starts_.push_back({at, text_.size()});
}

std::size_t DecodedText::characterAt(std::size_t byte) const noexcept {
    // The end entry is left out of the search, so a byte behind the last start gives
    // characterCount(). With starts 0, 1 and 3, byte 2 gives 2.
    auto hit = std::lower_bound(starts_.begin(), starts_.end() - 1, byte,
                                [](const Start& s, std::size_t b) { return s.byte < b; });
    return std::size_t(hit - starts_.begin());
}
