#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One step of UTF-8 decoding: the character that starts at a byte and how
// many bytes it takes.
struct Utf8Step {
    char32_t character;
    std::size_t length;
};

inline constexpr char32_t replacementCharacter = 0xFFFD;

// Decodes the sequence that starts at bytes[at] (at < bytes.size()). An
// invalid or cut-off sequence gives U+FFFD and the length of its longest
// valid-looking start, at least 1, so that decoding resumes at the next
// byte that could begin a character.
Utf8Step decodeUtf8At(std::string_view bytes, std::size_t at) noexcept;

// The first position from at on that a sequence could start at, skipping at
// most three continuation bytes; for starting to decode inside a text.
std::size_t utf8Resync(std::string_view bytes, std::size_t at) noexcept;

// Appends the UTF-8 sequence of character, a Unicode scalar value.
void appendUtf8(std::string& text, char32_t character);
