#pragma once

#include <platform/IString.hpp>

#include <cstddef>
#include <string>
#include <string_view>

// Where one field of a row lies in the row's bytes. A literal field is drawn
// as the bytes [begin, end), its white space already stripped, and only up to
// drawnEnd, its first zero or its end. Any other field holds bytes that stand
// for the delimiter (a doubled delimiter, the placeholder), which may be
// white space or zero themselves: it is drawn as RowFields::text() gives it.
struct FieldSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t drawnEnd = 0;
    bool literal = true;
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
    // The next field as it is drawn, whole.
    IString next();
    // A field of this row as it is drawn, whole, up to and past any zero.
    std::string text(const FieldSpan& field) const;

private:
    std::string_view text_;
    std::size_t position_ = 0;
    char delimiter_;
};
