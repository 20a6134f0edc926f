#pragma once

#include "core/backend/TextMeasurer.hpp"

#include <platform/Types.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What one WinDrawText call puts on its line.
struct PlacedText {
    LONG taken = 0;         // the bytes the call answers as drawn
    std::string shown;      // the characters to paint, UTF-8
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

// What decides a text's placement on a line `width` pixels wide under
// flags, so that a placement can be kept by it: the bytes placeText reads of
// the text, and the text's whole length where the placement answers it (0
// for a broken line, whose answer does not depend on it). Two texts with the
// same key are placed alike.
struct PlacementKey {
    std::string_view bytes;
    std::size_t size = 0;
};
PlacementKey placementKey(LONG length, const char* text, std::int64_t width, ULONG flags);

// The most bytes placeText reads of a text on a line `width` pixels wide:
// from its start, from its end, and on either side of its middle.
std::size_t placementReach(std::int64_t width);
