#pragma once

#include "core/backend/TextMeasurer.hpp"
#include "core/text/DecodedText.hpp"

#include <cstddef>
#include <memory>

// Decoded text laid out on one unbroken line by a measurer, to tell how wide
// its first characters are, as many as asked for, drawn alone.
class MeasuredText {
public:
    MeasuredText(DecodedText decoded, const TextMeasurer& measurer)
        : decoded_(std::move(decoded)), line_(measurer.measure(decoded_.text())) {}

    const DecodedText& decoded() const noexcept { return decoded_; }
    // How wide the first `characters` characters are, drawn alone, in pixels.
    double advanceTo(std::size_t characters) const { return line_->prefixWidth(decoded_.textOffset(characters)); }
    double width() const { return advanceTo(decoded_.characterCount()); }
    // The most characters, from the first, whose advance is within width.
    std::size_t charactersWithin(double width) const;

private:
    DecodedText decoded_;
    std::unique_ptr<MeasuredLine> line_;
};
