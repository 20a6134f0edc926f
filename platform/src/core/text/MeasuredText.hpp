#pragma once

#include "qt/DecodedText.hpp"

#include <QTextLayout>

#include <cstddef>
#include <memory>

class QFont;
class QPaintDevice;

// Decoded text laid out on one unbroken left-to-right line in a font, as a
// painter on device would draw it, to tell how far each character reaches.
class MeasuredText {
public:
    MeasuredText(DecodedText decoded, const QFont& font, QPaintDevice* device);

    const DecodedText& decoded() const noexcept { return decoded_; }
    // The pen position in pixels after the first `characters` characters.
    double advanceTo(std::size_t characters) const;
    double width() const { return advanceTo(decoded_.characterCount()); }
    // The most characters, from the first, whose advance is within width.
    std::size_t charactersWithin(double width) const;

private:
    DecodedText decoded_;
    std::unique_ptr<QTextLayout> layout_;
};
