#pragma once

#include "core/backend/TextMeasurer.hpp"

#include <platform/Types.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What one WinDrawText call puts on its line.
struct PlacedText {
    LONG taken = 0;         // the bytes the call answers as drawn
    std::u16string shown;   // the characters to paint
    double x = 0;           // where they start, in pixels right of the rectangle's left edge
};

// Chooses what a line `width` pixels wide shows of text (length -1: up to its
// zero) under flags' horizontal alignment and DT_WORDBREAK, as measurer
// measures it. Only as much of the text as the width can show is decoded and
// measured, however long the text is.
//
// Broken lines end after the last whole word that fits, or inside a word
// that alone is too wide (at least one character is taken); the blanks at the
// break and a line end right behind them are taken with the line.
PlacedText placeText(LONG length, const char* text, std::int64_t width, ULONG flags, const TextMeasurer& measurer);

// The flags that placeText reads.
ULONG placingFlags(ULONG flags);

// The bytes of text that decide its placement on a line `width` pixels wide,
// when the whole text is short enough to be told by them (and so a placement
// can be kept by them); nothing for a longer text.
std::optional<std::string_view> placementBytes(LONG length, const char* text, std::int64_t width);
