#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

// A text laid out alone on one unbroken left-to-right line, as the backend
// would draw it: characters of right-to-left scripts run right to left within
// it, by the Unicode bidirectional algorithm.
class MeasuredLine {
public:
    virtual ~MeasuredLine() = default;
    // How wide the text's first `bytes` bytes (a whole number of characters)
    // are, in pixels, when laid out alone on a line of their own in the same
    // way: the extent they would cover, whatever their directions. (Where the
    // text runs left to right throughout, the prefix's advance on the whole
    // line serves.)
    virtual double prefixWidth(std::size_t bytes) const = 0;
};

// The metrics of a line of text.
struct LineMetrics {
    double ascent = 0;  // the baseline lies this far below the top of a line
    double height = 0;
};

// Measures texts in one font on one device. Texts are valid UTF-8 that holds
// no character that ends or breaks a line (DecodedText makes them so).
class TextMeasurer {
public:
    virtual std::unique_ptr<MeasuredLine> measure(std::string_view text) const = 0;
    virtual LineMetrics lineMetrics() const = 0;
    // Names the font and device: two measurers with the same key measure alike.
    virtual std::string_view key() const = 0;

protected:
    ~TextMeasurer() = default;
};
