#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

// A text laid out alone on one unbroken line, as the backend would draw it.
class MeasuredLine {
public:
    virtual ~MeasuredLine() = default;
    // How wide the first `units` UTF-16 units of the text are on that line, in pixels.
    virtual double prefixWidth(std::size_t units) const = 0;
};

// Measures texts in one font on one device.
class TextMeasurer {
public:
    virtual std::unique_ptr<MeasuredLine> measure(std::u16string_view text) const = 0;

protected:
    ~TextMeasurer() = default;
};
