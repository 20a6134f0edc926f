#pragma once

#include "RowFields.hpp"

#include <platform/Types.hpp>

#include <cstddef>
#include <string>
#include <string_view>

// The zero-terminated text that a column's drawing calls get of one field:
// the field as it is drawn, up to its first zero. A literal field longer than
// WinDrawText can show of it is handed out only in the part that the call
// reads (its start, its end or its middle, by the flags), which draws exactly
// as the whole field: a drawing costs what can be shown, however long the
// field. Pointers are valid until the next call.
class FieldText {
public:
    // reach: WinDrawTextReach of the column's width.
    FieldText(const RowFields& row, std::string_view rowText, const FieldSpan& field, std::size_t reach);

    // The length of the field, past any zero in it.
    std::size_t length() const noexcept { return length_; }
    // For one call under flags that draws the whole field on one line.
    const char* forLine(ULONG flags);
    // For one call of a wrapped field, drawing on from its byte `from`: the
    // empty text from its first zero on.
    const char* from(std::size_t from);

private:
    const char* cut(std::size_t from, std::size_t length);

    std::size_t reach_;
    std::size_t length_;
    bool literal_;
    std::string owned_;       // the field, when it is not its row's bytes
    std::string_view drawn_;  // the field as drawn: into the row or into owned_
    std::string cut_;         // the last part handed out
};
