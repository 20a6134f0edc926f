#pragma once

#include <platform/Types.hpp>

#include <QString>

#include <cstddef>
#include <cstdint>

class QFont;
class QPaintDevice;

// What one WinDrawText call puts on its line.
struct PlacedText {
    LONG taken = 0;  // the bytes the call answers as drawn
    QString shown;   // the characters to paint
    double x = 0;    // where they start, in pixels right of the rectangle's left edge
};

// Chooses what a line `width` pixels wide shows of text (length -1: up to its
// zero) under flags' horizontal alignment and DT_WORDBREAK, measured in font
// as a painter on device draws it. Only as much of the text as the width can
// show is decoded and measured, however long the text is.
//
// The placements of short texts (up to four bytes a pixel of the width) are
// kept, for at least the last placementsKept of them, so that repainting the
// same texts places each only once.
inline constexpr std::size_t placementsKept = 2048;
PlacedText placeText(LONG length, const char* text, std::int64_t width, ULONG flags, const QFont& font,
                     QPaintDevice* device);
