#pragma once

#include <platform/IString.hpp>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// Where one field of a row lies in the row's bytes. A literal field is drawn
// as the bytes [begin, end), its white space already stripped, and only up to
// drawnEnd, its first zero or its end. Any other field holds bytes that stand
// for the delimiter (a doubled delimiter, the placeholder), which may be
// white space or zero themselves: it is drawn as RowFields::text() gives it.
// A span with goesOn is only the start of a literal field, which goes on
// past end.
struct FieldSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t drawnEnd = 0;
    bool literal = true;
    bool goesOn = false;
};

// Cuts a row's text into its fields, front to back, one field per call.
//
// A single delimiter ends a field; a pair of delimiters, paired from the left
// of each run, stands for one delimiter inside the field. The reserved byte
// 0x7F is drawn as the delimiter and never separates, unless it is the
// delimiter itself: then a pair is one separator, like a single one. Every
// field loses its white space at both ends.
//
// The text is read once, left to right, by memchr, and only as far as the
// fields asked for, so the rest of a huge row costs nothing; no field is
// copied. The text must outlive this.
class RowFields {
public:
    static constexpr char placeholder = 0x7F;

    RowFields(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}

    // The next field; an empty one once the text is used up.
    FieldSpan nextSpan();
    // The next field as nextSpan() cuts it, read only as far as its first
    // `most` bytes as drawn need: a literal field that goes on past them
    // comes as its start, at least `most` bytes of it and ending in a byte
    // that is no white space, with goesOn; no further field is cut then.
    FieldSpan nextStart(std::size_t most) {
        // Inline, as typing asks it of row after row. Only a plain start is
        // cut short: a field that ends soon, or holds bytes that stand for
        // the delimiter, is cut whole as nextSpan() cuts it.
        const char* bytes = text_.data();
        const std::size_t size = text_.size();
        std::size_t at = position_;
        while (at < size && bytes[at] != delimiter_ && isWhiteSpace(bytes[at])) ++at;
        const std::size_t begin = at;
        const auto plain = [&](char c) { return c != delimiter_ && c != placeholder && c != '\0'; };
        for (const std::size_t enough = begin + std::min(most, size - begin); at < enough && plain(bytes[at]);) ++at;
        // On past white space, which shows only where more than white space follows.
        while (at < size && plain(bytes[at]) && (at == begin || isWhiteSpace(bytes[at - 1]))) ++at;
        std::size_t more = at;
        while (more < size && plain(bytes[more]) && isWhiteSpace(bytes[more])) ++more;
        if (more == size || !plain(bytes[more])) return nextSpan();
        position_ = size;
        return {begin, at, at, true, true};
    }
    // Whether no field follows the ones cut so far: the text is used up, or
    // only a single delimiter at its very end was left.
    bool atEnd() const noexcept { return position_ >= text_.size(); }
    // The next field as it is drawn, whole.
    IString next();
    // A field of this row as it is drawn, whole, up to and past any zero.
    std::string text(const FieldSpan& field) const;
    // The field as it is drawn, up to its first zero, of only as much as its
    // first `most` bytes need: at least that many, ending in a byte that is
    // no white space, and goesOn set when more of it follows.
    std::string drawnStart(const FieldSpan& field, std::size_t most, bool& goesOn) const;

private:
    static bool isWhiteSpace(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

    std::string_view text_;
    std::size_t position_ = 0;
    char delimiter_;
};
