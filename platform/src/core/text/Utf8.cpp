/*
 * Decodes, resynchronizes and encodes UTF-8 one character at a time, keeping no state between
 * calls. A caller walks a text by adding each step's length to its position; the length is at
 * least 1 even for bad bytes, so the walk moves on. To start inside a text, utf8Resync first steps
 * past the rest of a cut character.
 */
#include "core/text/Utf8.hpp"

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Utf8Step decodeUtf8At(std::string_view bytes, std::size_t at) noexcept {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) return {lead, 1};

    // The length, the payload bits of the lead, and the range of the second
    // byte that excludes overlong forms, surrogates and values past U+10FFFF.
    std::size_t length = 0;
    char32_t character = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, character = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, character = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {replacementCharacter, 1};
    }

    for (std::size_t i = 1; i < length; ++i) {
        // The text ends inside the sequence: a final E2 82 gives one U+FFFD of length 2.
        if (at + i >= bytes.size()) return {replacementCharacter, i};
        const auto byte = static_cast<unsigned char>(bytes[at + i]);
        // The byte that breaks the sequence is not consumed: E2 41 gives length 1, and 41 is
        // decoded next.
        if (i == 1 ? byte < low || byte > high : !isContinuation(byte)) return {replacementCharacter, i};
        // Six bits join per byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
        character = character << 6 | (byte & 0x3F);
    }
    return {character, length};
}

std::size_t utf8Resync(std::string_view bytes, std::size_t at) noexcept {
    // No valid sequence has more than three continuation bytes.
    for (int skipped = 0; skipped < 3 && at < bytes.size() && isContinuation(bytes[at]); ++skipped) ++at;
    return at;
}

void appendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | c >> 6);
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | c >> 12);
        text += char(0x80 | (c >> 6 & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | c >> 18);
        text += char(0x80 | (c >> 12 & 0x3F));
        text += char(0x80 | (c >> 6 & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}
