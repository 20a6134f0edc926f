#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A run of bytes made fit for drawing on one line: the same characters as
// valid UTF-8, remembering where each character starts in the bytes it came
// from and in the text made of them.
//
// Invalid bytes become U+FFFD. Characters that would move the pen or end the
// line in a text layout (C0 controls, DEL, NEL, the line and paragraph
// separators) become blanks, so that one call always draws one line.
class DecodedText {
public:
    // Decodes the characters that start in [begin, limit) of bytes; the last
    // one may read on past limit to its end, never past bytes.size().
    DecodedText(std::string_view bytes, std::size_t begin, std::size_t limit);

    // The characters, valid UTF-8.
    const std::string& text() const noexcept { return text_; }
    std::size_t characterCount() const noexcept { return starts_.size() - 1; }
    // Where character i (0 .. characterCount(), the last being the end)
    // starts in the bytes decoded, and in text().
    std::size_t byteOffset(std::size_t i) const noexcept { return starts_[i].byte; }
    std::size_t textOffset(std::size_t i) const noexcept { return starts_[i].text; }
    // The index of the character that starts at byte, or the count of those
    // that start before it when none does.
    std::size_t characterAt(std::size_t byte) const noexcept;

private:
    struct Start {
        std::size_t byte;
        std::size_t text;
    };
    std::string text_;
    std::vector<Start> starts_;
};
