#pragma once

#include <platform/IString.hpp>

#include <cstddef>
#include <string_view>

// Cuts a row's text into its fields, front to back, one field per call.
//
// A single delimiter ends a field; a pair of delimiters, paired from the left
// of each run, stands for one delimiter inside the field. The reserved byte
// 0x7F is drawn as the delimiter and never separates, unless it is the
// delimiter itself: then a pair is one separator, like a single one. Every
// field loses its white space at both ends.
//
// The text is read once, left to right, and only as far as the fields asked
// for, so the rest of a huge row costs nothing. The text must outlive this.
class RowFields {
public:
    static constexpr char placeholder = 0x7F;

    RowFields(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}

    // The next field; empty once the text is used up.
    IString next();

private:
    std::string_view text_;
    std::size_t position_ = 0;
    char delimiter_;
};
