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
    // How wide the first `units` UTF-16 units of the text are, in pixels, when
    // laid out alone on a line of their own in the same way: the extent they
    // would cover, whatever their directions. (Where the text runs left to
    // right throughout, the prefix's advance on the whole line serves.)
    virtual double prefixWidth(std::size_t units) const = 0;
};

// Measures texts in one font on one device.
class TextMeasurer {
public:
    virtual std::unique_ptr<MeasuredLine> measure(std::u16string_view text) const = 0;

protected:
    ~TextMeasurer() = default;
};
